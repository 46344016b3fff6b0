// Japanese text broken into the lines of a box: running text at its padding, its line breaks and
// its sentences; every text between phrases, never inside a word.
#include "platform/FontMap.h"
#include "platform/LineBreaking.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

// The box is 18 full-width characters wide and a17 fills 17 of them, leaving room for one more.
// For example, "１２個" after a17 would need 3 more, so all three go down together. a17 + "いう" is 19
// characters, so the first line takes 18 and "う" goes alone.
TEST(LineBreaking, BreaksWhereTheTextMeansAndNeverInsideANumberWithItsCounter)
{
    const QFontMetrics metrics(platform::FontMap::font(QStringLiteral("ＭＳ 明朝"), 12, false, true));
    // A box 18 full-width characters wide.
    const int width = 18 * metrics.horizontalAdvance(QStringLiteral("あ"));
    // Seventeen hiragana characters, one short of the box width.
    const QString a17(17, QChar(0x3042));
    // Twelve characters plus "。" make 13. The 9-character sentence after them does not fit in the
    // 5 left, so it starts a new line.
    const QString a12(12, QChar(0x3042));
    struct Case
    {
        const char *what;
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"an ideographic space is padding: the rest starts a line",
         QStringLiteral("単位格子中の粒子数は、1/8個×４＋\u3000１個"),
         {QStringLiteral("単位格子中の粒子数は、1/8個×４＋"), QStringLiteral("１個")}},
        {"a run of padding ends its line",
         QStringLiteral("で合計４個分となる。\u3000\u3000\u3000理解できましたか？"),
         {QStringLiteral("で合計４個分となる。"), QStringLiteral("理解できましたか？")}},
        {"a sentence that no longer fits starts a line",
         a12 + QStringLiteral("。理解できましたか。"),
         {a12 + QStringLiteral("。"), QStringLiteral("理解できましたか。")}},
        {"a number keeps its counter", a17 + QStringLiteral("１２個"), {a17, QStringLiteral("１２個")}},
        {"a fraction keeps its counter", a17 + QStringLiteral("1/2個"), {a17, QStringLiteral("1/2個")}},
        {"no line starts with closing punctuation", a17 + QStringLiteral("あ、い"),
         {a17, QStringLiteral("あ、い")}},
        {"a line break ends a line", QStringLiteral("あ\r\nい\nう"),
         {QStringLiteral("あ"), QStringLiteral("い"), QStringLiteral("う")}},
        {"padding at the end is dropped; a text that fits is one line", QStringLiteral("説明文\u3000"),
         {QStringLiteral("説明文")}},
        {"otherwise a line is filled up", a17 + QStringLiteral("いう"), {a17 + QStringLiteral("い"), QStringLiteral("う")}},
    };
    // Besides the exact lines, no line may be wider than the box.
    for (const Case &c : cases) {
        const QStringList lines = platform::breakIntoLines(c.text, metrics, width);
        EXPECT_EQ(lines, c.lines) << c.what << ": " << lines.join(QLatin1Char('|')).toStdString();
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << c.what;
    }
}

// A label's text wraps between phrases: a word ("金属結合", "ありません。", "書き込み", "1/8個")
// is never broken; a line breaks after a blank or closing punctuation, before an opening bracket,
// or where a particle meets the next word. Only a phrase wider than the whole box is broken, between characters.
TEST(LineBreaking, WrapsBetweenPhrasesNeverInsideAWord)
{
    // In this test the box width is given per case in full-width characters of this bold font.
    const QFont font = platform::FontMap::font(QStringLiteral("ＭＳ ゴシック"), 11.25, true);
    const QFontMetrics metrics(font);
    const int fullWidth = metrics.horizontalAdvance(QStringLiteral("あ"));
    struct Case
    {
        const char *what;
        QString text;
        int width; // in full-width characters
        QStringList lines;
    };
    const Case cases[] = {
        {"a choice line breaks between its choices", QStringLiteral("1.イオン結合　2.共有結合　3.分子間力　4.金属結合"), 22,
         {QStringLiteral("1.イオン結合　2.共有結合　3.分子間力"), QStringLiteral("4.金属結合")}},
        {"hiragana stay with the word they end", QStringLiteral("データは、ほかのユーザーによって変更されました。"), 12,
         {QStringLiteral("データは、ほかの"), QStringLiteral("ユーザーによって"), QStringLiteral("変更されました。")}},
        {"a name in quotes stays whole", QStringLiteral("ファイル 'seiseki.dat' が見つかりません。"), 14,
         {QStringLiteral("ファイル 'seiseki.dat' が"), QStringLiteral("見つかりません。")}},
        {"a line breaks before an opening bracket", QStringLiteral("二酸化ケイ素ＳｉＯ2（水晶・石英）は"), 12,
         {QStringLiteral("二酸化ケイ素ＳｉＯ2"), QStringLiteral("（水晶・石英）は")}},
        {"a line break ends a line", QStringLiteral("終了しました。\r\nよろしいですか？"), 30,
         {QStringLiteral("終了しました。"), QStringLiteral("よろしいですか？")}},
        {"a phrase wider than the box is broken between characters", QString(10, QChar(0x3042)), 4,
         {QString(4, QChar(0x3042)), QString(4, QChar(0x3042)), QString(2, QChar(0x3042))}},
        {"and no line starts with closing punctuation", QStringLiteral("あああ。"), 3,
         {QStringLiteral("ああ"), QStringLiteral("あ。")}},
    };
    // Worked case: ten characters in a box four wide have no phrase boundary, so they split 4, 4,
    // 2. "あああ。" in a box three wide would fill "あああ" and leave "。" alone, so one "あ" moves down
    // with it: "ああ" and "あ。".
    for (const Case &c : cases) {
        // Converts the case's full-width character count into pixels.
        const int width = c.width * fullWidth;
        const QStringList lines = platform::wrapIntoLines(c.text, metrics, width);
        EXPECT_EQ(lines, c.lines) << c.what << ": " << lines.join(QLatin1Char('|')).toStdString();
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << c.what;
    }
    // Words that no line breaks inside, wherever it falls.
    for (const QString &word : {QStringLiteral("4.金属結合"), QStringLiteral("ありません。"), QStringLiteral("1/8個"),
                                QStringLiteral("ＮＨ4Ｃｌ"), QStringLiteral("確認ウィンドウ"), QStringLiteral("ユーザーによって"), QStringLiteral("'/tmp/seiseki.dat'"),
                                QStringLiteral("書き込みできません。"), QStringLiteral("空き領域"), QStringLiteral("読み込んでいます。")}) {
        // Every inner position of the word is checked, from 1 to size − 1; mayBreakBefore must
        // refuse a break before each of them.
        for (int i = 1; i < word.size(); ++i)
            EXPECT_FALSE(platform::mayBreakBefore(word, i)) << word.toStdString() << " " << i;
    }
}
