#include "common/QuestionRows.h"

#include "common/QuestionDraw.h"
#include "engine/Database.h"
#include "engine/FieldValue.h"

namespace common {

QString QuestionRow::text(const char *field)
{
    return engine::toText(m_row.field(QString::fromUtf8(field)));
}

short QuestionRow::number(const char *field)
{
    return engine::toInt16(m_row.field(QString::fromUtf8(field)));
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
