#include "lessons/IonTableReading.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "platform/Random.h"

#include <algorithm>

std::array<short, kIonQuestions> DrawSixIonNumbers(short rows)
{
    std::array<short, kIonQuestions> drawn{}; // 0 where nothing is drawn yet, which no draw gives
    platform::Random::reseedFromClock();
    for (auto slot = drawn.begin(); slot != drawn.end(); ++slot) {
        do {
            *slot = short(int(rows * platform::Random::next()) + 1);
        } while (std::find(drawn.begin(), slot, *slot) != slot);
    }
    return drawn;
}

SixIons ReadSixIons(engine::Database &db, const QString &table)
{
    engine::Recordset ions = db.openRecordset(table, engine::RecordsetType::Dynaset);
    short rows = 0;
    try {
        ions.moveLast(); // counts by row ids alone: the rows' fields are read only when drawn
        rows = engine::toInt16(ions.recordCount());
    } catch (const engine::EngineError &error) {
        if (error.number() != engine::ErrorNo::NoCurrentRecord)
            throw;
        // An empty table has no last row: it is short like any other.
    }
    if (rows < kIonQuestions)
        throw platform::Failure(QStringLiteral("イオンの表「%1」には%2行しかないため、%3問の問題を作れません。")
                                    .arg(table)
                                    .arg(rows)
                                    .arg(kIonQuestions));
    SixIons read;
    const std::array<short, kIonQuestions> numbers = DrawSixIonNumbers(rows);
    for (int i = 0; i < kIonQuestions; ++i) {
        ions.setFilter(QStringLiteral("[問題No] = ") + QString::number(numbers[std::size_t(i)]));
        engine::Recordset row = ions.openRecordset();
        row.moveFirst();
        Ion &ion = read[std::size_t(i)];
        ion.formula = engine::toText(row.field(QStringLiteral("ｲｵﾝ式1")));
        ion.mark = engine::toText(row.field(QStringLiteral("ｲｵﾝ式2")));
        ion.charge = engine::toInt16(row.field(QStringLiteral("ｲｵﾝ価")));
        ion.name = engine::toText(row.field(QStringLiteral("ｲｵﾝ名")));
        ion.type1 = engine::toInt16(row.field(QStringLiteral("ｲｵﾝﾀｲﾌﾟ1")));
        ion.type2 = engine::toInt16(row.field(QStringLiteral("ｲｵﾝﾀｲﾌﾟ2")));
        row.close();
    }
    ions.close();
    return read;
}
