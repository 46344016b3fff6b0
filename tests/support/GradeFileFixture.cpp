/*
 * Writes grade rows into T_成績記録 through the engine, each with a fixed time and date, and counts
 * the rows of one lesson through a filtered dynaset.
 */
#include "support/GradeFileFixture.h"

#include "engine/Recordset.h"

void appendGrade(engine::Database &db, const GradeRow &row)
{
    // Each row gets a recordset of its own, so each row is stored by its own update.
    auto records = db.openRecordset(QStringLiteral("T_成績記録"));
    records.addNew();
    records.setField(QStringLiteral("ProNo"), row.lesson);
    records.setField(QStringLiteral("年"), row.year);
    records.setField(QStringLiteral("組"), row.klass);
    records.setField(QStringLiteral("番"), row.number);
    records.setField(QStringLiteral("氏名"), row.name);
    records.setField(QStringLiteral("得点"), row.score);
    records.setField(QStringLiteral("時間"), QStringLiteral("5分"));
    records.setField(QStringLiteral("日付"), QStringLiteral("26/12/14"));
    // For example, lesson 21 gets the table name "レッスン21".
    records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("レッスン%1").arg(row.lesson));
    records.update();
}

void appendGrades(engine::Database &db, std::initializer_list<GradeRow> rows)
{
    for (const GradeRow &row : rows)
        appendGrade(db, row);
}

int countGrades(engine::Database &db, int lesson)
{
    auto all = db.openRecordset(QStringLiteral("T_成績記録"), engine::RecordsetType::Dynaset);
    all.setFilter(QStringLiteral("[ProNo] = %1").arg(lesson));
    auto records = all.openRecordset();
    // An empty result returns 0 before any move is asked of the set.
    if (records.eof())
        return 0;
    records.moveLast();
    return records.recordCount();
}
