// Filter and query texts as SQLite reads them: names quoted, literal values lifted out as
// parameters, one text after another as the program translates them.
#include "engine/EngineTestSupport.h"
#include "engine/SqlTranslator.h"

namespace {

QString described(const engine::TranslatedSql &translated)
{
    QStringList values;
    for (const QVariant &value : translated.parameters)
        values.append(QStringLiteral("%1:%2").arg(QString::fromLatin1(value.typeName()), value.toString()));
    return translated.sql + QStringLiteral(" | ") + values.join(QLatin1Char(','));
}

} // namespace

// Texts that differ from the one before only in a whole number, and texts that differ in
// anything else (a name, a text, a fraction, a number too long), each give their own translation.
TEST(SqlTranslator, EachTextGivesItsOwnTranslationWhateverCameBefore)
{
    const struct
    {
        const char *text;
        const char *expected; // empty: a syntax error
    } cases[] = {
        {"[問題No] = 5", "\"問題No\" = ? | qlonglong:5"},
        {"[問題No] = 17", "\"問題No\" = ? | qlonglong:17"},
        {"[問題No] = 017", "\"問題No\" = ? | qlonglong:17"},
        {"[問題No] = 17.5", "\"問題No\" = ? | double:17.5"},
        {"[問題No] = 18.5", "\"問題No\" = ? | double:18.5"},
        {"[問題No] = 1", "\"問題No\" = ? | qlonglong:1"},
        {"[問題No] = 1 ", "\"問題No\" = ?  | qlonglong:1"},
        {"[問題No2] = 1", "\"問題No2\" = ? | qlonglong:1"},
        {"[問題No3] = 1", "\"問題No3\" = ? | qlonglong:1"},
        {"[ProNo] = 21 AND [氏名] = 'a1'", "\"ProNo\" = ? AND \"氏名\" = ? | qlonglong:21,QString:a1"},
        {"[ProNo] = 22 AND [氏名] = 'a1'", "\"ProNo\" = ? AND \"氏名\" = ? | qlonglong:22,QString:a1"},
        {"[ProNo] = 22 AND [氏名] = 'a2'", "\"ProNo\" = ? AND \"氏名\" = ? | qlonglong:22,QString:a2"},
        {"[ProNo] = 22 AND [日付] = #3/5/2007#", "\"ProNo\" = ? AND \"日付\" = ? | qlonglong:22,QString:2007-03-05"},
        {"[ProNo] = 23 AND [日付] = #3/6/2007#", "\"ProNo\" = ? AND \"日付\" = ? | qlonglong:23,QString:2007-03-06"},
        {"[問題No] = 7x", "\"問題No\" = ?x | qlonglong:7"},
        {"[問題No] = 8x", "\"問題No\" = ?x | qlonglong:8"},
        {"[問題No] = 8", "\"問題No\" = ? | qlonglong:8"},
        {"[問題No] = 99999999999999999999", ""},
        {"[問題No] = 9", "\"問題No\" = ? | qlonglong:9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        if (*c.expected == '\0') {
            EXPECT_ENGINE_ERROR(engine::SqlTranslator::translate(text), engine::ErrorNo::SyntaxError);
            continue;
        }
        EXPECT_EQ(described(engine::SqlTranslator::translate(text)), QString::fromUtf8(c.expected));
    }
}
