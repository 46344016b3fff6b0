#include "lessons/IonTableReading.h"

#include "common/QuestionRows.h"
#include "engine/EngineError.h"
#include "platform/Random.h"

#include <algorithm>

namespace lessons {

std::array<short, kIonQuestions> drawSixIonNumbers(short rows)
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

SixIons readSixIons(engine::Database &db, const QString &table)
{
    common::QuestionRows ions(db, table);
    short rows = 0;
    try {
        rows = ions.countRows(); // counts by row ids alone: the rows' fields are read only when drawn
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
    const std::array<short, kIonQuestions> numbers = drawSixIonNumbers(rows);
    for (int i = 0; i < kIonQuestions; ++i) {
        common::QuestionRow row = ions.row(numbers[std::size_t(i)]);
        Ion &ion = read[std::size_t(i)];
        ion.formula = row.text("ｲｵﾝ式1");
        ion.mark = row.text("ｲｵﾝ式2");
        ion.charge = row.number("ｲｵﾝ価");
        ion.name = row.text("ｲｵﾝ名");
        ion.type1 = row.number("ｲｵﾝﾀｲﾌﾟ1");
        ion.type2 = row.number("ｲｵﾝﾀｲﾌﾟ2");
    }
    return read;
}

} // namespace lessons
