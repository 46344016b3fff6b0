#include "QuestionFileEditing.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <gtest/gtest.h>

void runSql(const QString &databasePath, const QString &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const QString error = message ? QString::fromUtf8(message) : QString();
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error.toStdString();
}

short crystalsAnswerFor(int questionNo)
{
    return static_cast<short>(questionNo % 4 + 1);
}

void writeCrystalsTable(const QString &databasePath, int rows)
{
    QString sql = QStringLiteral("BEGIN; DELETE FROM \"結晶の種類と性質\";");
    for (int n = 1; n <= rows; ++n) {
        sql += QStringLiteral("INSERT INTO \"結晶の種類と性質\" VALUES (%1, '問%1：この結晶はどれか。', "
                              "'選択%1　1.イオン結晶　2.共有結晶　3.分子結晶　4.金属結晶', %2);")
                   .arg(n)
                   .arg(crystalsAnswerFor(n));
    }
    sql += QStringLiteral("COMMIT;");
    runSql(databasePath, sql);
}

int crystalsQuestionNoIn(const QString &questionText)
{
    static const QRegularExpression number(QStringLiteral("^問(\\d+)："));
    const QRegularExpressionMatch match = number.match(questionText);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void writeIonTable(const QString &databasePath, const QString &table, const std::vector<IonRow> &rows)
{
    QString sql = QStringLiteral("BEGIN; DELETE FROM \"%1\";").arg(table);
    int number = 0;
    for (const IonRow &row : rows) {
        sql += QStringLiteral("INSERT INTO \"%1\" VALUES (%2, '%3', '%4', %5, '%6', %7, %8);")
                   .arg(table)
                   .arg(++number)
                   .arg(row.formula, row.mark)
                   .arg(row.charge)
                   .arg(row.name)
                   .arg(row.type1)
                   .arg(row.type2);
    }
    sql += QStringLiteral("COMMIT;");
    runSql(databasePath, sql);
}
