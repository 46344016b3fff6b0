/*
 * Helpers that read grade records back through a connection of their own and append numbered
 * records for tests.
 */
#include "GradeTestSupport.h"

#include "support/GradeFileFixture.h"

QVector<QVariantMap> storedGrades(const QString &gradeFile, int lesson)
{
    auto db = engine::Database::open(gradeFile);
    auto records = db->openRecordset(QStringLiteral("T_成績記録"));
    QVector<QVariantMap> grades;
    const QStringList fields = records.fieldNames();
    for (; !records.eof(); records.moveNext()) {
        // Lessons are compared as integers. Every field is copied, so a 順位 with no value reaches
        // the caller as a null entry.
        if (records.field(QStringLiteral("ProNo")).toInt() != lesson)
            continue;
        QVariantMap grade;
        for (const QString &field : fields)
            grade.insert(field, records.field(field));
        grades.append(grade);
    }
    return grades;
}

int storedGradeCount(const QString &gradeFile)
{
    auto db = engine::Database::open(gradeFile);
    return db->openRecordset(QStringLiteral("T_成績記録")).recordCount();
}

void appendNumberedGrades(engine::Database &db, int lesson, int count)
{
    // One transaction, so the records reach the file as a single write. 番 and 得点 both run
    // 1..count.
    db.beginTransaction();
    for (int i = 1; i <= count; ++i)
        appendGrade(db, {lesson, 1, 1, i, QStringLiteral("生徒%1").arg(i, 3, 10, QLatin1Char('0')), i});
    db.commit();
}
