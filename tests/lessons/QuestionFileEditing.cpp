/*
 * Fills and reads tables in a test's question database before the program opens it. Writes build
 * one SQL text of a DELETE followed by INSERTs and hand it to runSql; reads walk a table recordset
 * from first row to end. The crystals helpers form a set: writeCrystalsTable puts each question's
 * number into its text, crystalsQuestionNoIn reads that number back from a shown question, and
 * crystalsAnswerFor gives the answer expected for it.
 */
#include "QuestionFileEditing.h"

#include "engine/Database.h"
#include "engine/FieldValue.h"
#include "support/SqlFile.h"

#include <QRegularExpression>

short crystalsAnswerFor(int questionNo)
{
    // Answers cycle through 1 to 4: question 1 gets 2, question 3 gets 4, and question 4 wraps to
    // 1.
    return static_cast<short>(questionNo % 4 + 1);
}

void writeCrystalsTable(const QString &databasePath, int rows)
{
    QString sql = QStringLiteral("DELETE FROM \"結晶の種類と性質\";");
    for (int n = 1; n <= rows; ++n) {
        // arg replaces every %1 with n, so the question text and the choice line both carry the
        // number; %2 takes the answer.
        sql += QStringLiteral("INSERT INTO \"結晶の種類と性質\" VALUES (%1, '問%1：この結晶はどれか。', "
                              "'選択%1　1.イオン結晶　2.共有結晶　3.分子結晶　4.金属結晶', %2);")
                   .arg(n)
                   .arg(crystalsAnswerFor(n));
    }
    runSql(databasePath, sql);
}

int crystalsQuestionNoIn(const QString &questionText)
{
    static const QRegularExpression number(QStringLiteral("^問(\\d+)："));
    const QRegularExpressionMatch match = number.match(questionText);
    // A text that does not start with the pattern gives 0, which no written question has, since
    // numbering starts at 1.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::vector<IonRow> readIonTable(const QString &databasePath, const QString &table)
{
    auto db = engine::Database::open(databasePath);
    engine::Recordset rows = db->openRecordset(table, engine::RecordsetType::Table);
    const auto text = [&](const char *field) { return engine::toText(rows.field(QString::fromUtf8(field))); };
    const auto number = [&](const char *field) { return int(engine::toInt16(rows.field(QString::fromUtf8(field)))); };
    std::vector<IonRow> ions;
    // One IonRow per record, in the order the table recordset walks them.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        ions.push_back({text("ｲｵﾝ式1"), text("ｲｵﾝ式2"), number("ｲｵﾝ価"), text("ｲｵﾝ名"), number("ｲｵﾝﾀｲﾌﾟ1"), number("ｲｵﾝﾀｲﾌﾟ2")});
    return ions;
}

void writeIonTable(const QString &databasePath, const QString &table, const std::vector<IonRow> &rows)
{
    QString sql = QStringLiteral("DELETE FROM \"%1\";").arg(table);
    int number = 0;
    for (const IonRow &row : rows) {
        // After %1 takes the table and %2 the pre-incremented row number (1 for the first row),
        // the two-argument arg fills %3 and %4 with formula and mark together.
        sql += QStringLiteral("INSERT INTO \"%1\" VALUES (%2, '%3', '%4', %5, '%6', %7, %8);")
                   .arg(table)
                   .arg(++number)
                   .arg(row.formula, row.mark)
                   .arg(row.charge)
                   .arg(row.name)
                   .arg(row.type1)
                   .arg(row.type2);
    }
    runSql(databasePath, sql);
}
