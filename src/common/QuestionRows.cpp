#include "common/QuestionRows.h"

#include "common/QuestionDraw.h"
#include "engine/Database.h"
#include "engine/FieldValue.h"

#include <QByteArray>

#include <iterator>

namespace common {

namespace {

// A field's name as the engine takes it. The lessons ask for the same few names set after set:
// each is made once and the very same text given again, which the engine knows without hashing.
const QString &fieldName(const char *field)
{
    struct Made
    {
        const char *at = nullptr;
        QByteArray utf8;
        QString name;
    };
    thread_local Made made[32];
    thread_local int next = 0;
    for (const Made &known : made) {
        if (known.at == field && known.utf8 == field)
            return known.name;
    }
    Made &slot = made[next];
    next = (next + 1) % int(std::size(made));
    slot = {field, QByteArray(field), QString::fromUtf8(field)};
    return slot.name;
}

} // namespace

QString QuestionRow::text(const char *field)
{
    return engine::toText(m_row.field(fieldName(field)));
}

short QuestionRow::number(const char *field)
{
    return engine::toInt16(m_row.field(fieldName(field)));
}

QuestionRows::QuestionRows(engine::Database &db, const QString &name)
    : m_own(db.openRecordset(name, engine::RecordsetType::Dynaset)), m_records(&*m_own)
{
}

short QuestionRows::countRows()
{
    m_records->moveLast();
    return engine::toInt16(m_records->recordCount());
}

QuestionRow QuestionRows::row(short number)
{
    m_records->setFilter(QStringLiteral("[問題No] = ") + QString::number(number));
    engine::Recordset question = m_records->openRecordset();
    question.moveFirst();
    return QuestionRow(std::move(question));
}

QuestionRow QuestionRows::draw(short count, short limit)
{
    return row(PickQuestionNo(count, limit));
}

} // namespace common
