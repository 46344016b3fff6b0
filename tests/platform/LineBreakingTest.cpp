// Running Japanese text broken into the lines of a box: at its padding, its line breaks and its
// sentences, never between a number and its counter.
#include "platform/FontMap.h"
#include "platform/LineBreaking.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(LineBreaking, BreaksWhereTheTextMeansAndNeverInsideANumberWithItsCounter)
{
    const QFontMetrics metrics(platform::FontMap::font(QStringLiteral("ＭＳ 明朝"), 12, false, true));
    // A box 18 full-width characters wide.
    const int width = 18 * metrics.horizontalAdvance(QStringLiteral("あ"));
    const QString a17(17, QChar(0x3042));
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
    for (const Case &c : cases) {
        const QStringList lines = platform::breakIntoLines(c.text, metrics, width);
        EXPECT_EQ(lines, c.lines) << c.what << ": " << lines.join(QLatin1Char('|')).toStdString();
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << c.what;
    }
}
