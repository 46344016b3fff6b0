// The pop-up texts of the periodic-table hint's element places, code point for code point.
#include "hints/PeriodicHintTexts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString NL = QStringLiteral("\r\n");

QString T(const char *text)
{
    return QString::fromUtf8(text);
}

QString lines(std::initializer_list<const char *> parts)
{
    QString text;
    for (const char *part : parts)
        text += T(part) + NL;
    return text;
}

} // namespace

TEST(PeriodicHintTexts, ElementTextsAreTheLineBreakNameEmptyLineAndFactsEachEnded)
{
    // \u2192 the arrow, \uFF1A the full-width colon, \u3000 the ideographic space.
    const std::pair<int, QString> cases[] = {
        {1, NL + lines({"水素", "", "原子番号＝陽子数＝電子数＝１", "電子配置 \u2192 Ｋ殻\uFF1A１個",
                        "価電子 \u2192 １", "イオン \u2192 １価の陽イオン ", "不対電子 \u2192 １個",
                        "性質 \u2192 最も軽い元素"})},
        {2, NL + lines({"ヘリウム", "", "原子番号＝陽子数＝電子数＝２", "電子配置\u2192Ｋ殻\uFF1A２個",
                        "価電子 \u2192 ０", "不対電子 \u2192 ０個"})},
        {3, NL + lines({"リチウム", "", "原子番号＝陽子数＝電子数＝３", "電子配置 \u2192 Ｋ殻:２個 Ｌ殻:１個",
                        "価電子 \u2192 １", "イオン \u2192 １価の陽イオン", " （Ｈｅと同じ電子配置）",
                        "不対電子 \u2192 １個"})},
        {20, NL + lines({"カルシウム", "", "原子番号＝陽子数＝電子数＝２０",
                         "電子配置 \u2192 Ｋ殻:２個 Ｌ殻:８個",
                         "\u3000\u3000\u3000\u3000\u3000\u3000Ｍ殻:８個 Ｎ殻:２個", "価電子 \u2192 ２",
                         "イオン \u2192 ２価の陽イオン", " （Ａｒと同じ電子配置）", "不対電子 \u2192 ２個"})},
        {0, NL}, // the pop-up itself
    };
    for (const auto &[index, expected] : cases)
        EXPECT_EQ(hints::elementFactsText(index), expected) << index;

    // The names and valence electrons of all twenty, in order: only helium and the other noble
    // gases have none.
    const char *names[] = {"水素", "ヘリウム", "リチウム", "ベリリウム", "ホウ素", "炭素", "窒素",
                               "酸素", "フッ素", "ネオン", "ナトリウム", "マグネシウム", "アルミニウム",
                               "ケイ素", "リン", "硫黄", "塩素", "アルゴン", "カリウム", "カルシウム"};
    const QString valence = QStringLiteral("１０１２３４５６７０１２３４５６７０１２");
    for (int index = 1; index <= 20; ++index) {
        const QStringList shown = hints::elementFactsText(index).split(NL);
        EXPECT_EQ(shown.at(1), T(names[index - 1])) << index;
        EXPECT_TRUE(shown.at(2).isEmpty() && shown.constLast().isEmpty()) << index;
                EXPECT_TRUE(shown.contains(QStringLiteral("価電子 \u2192 ") + valence.at(index - 1))) << index;
        // The longest pop-up: an empty line, the name, an empty line, seven facts, a line break.
        EXPECT_LE(shown.size(), 11) << index;
    }
}
