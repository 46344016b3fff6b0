#include "lessons/PeriodicAnswerLists.h"

const QStringList &PeriodicRegionAnswers()
{
    static const QStringList answers = {
        QStringLiteral("サ・シ"),
        QStringLiteral("ケ・コ"),
        QStringLiteral("イ・ウ"),
        QStringLiteral("オ"),
        QStringLiteral("エ・オ"),
        QStringLiteral("ア・イ・ウ"),
        QStringLiteral("カ"),
        QStringLiteral("ウ"),
        QStringLiteral("ケ"),
        QStringLiteral("サ"),
        QStringLiteral("ｱ･ｲ･ｳ･ｴ･ｵ･ｷ･ｸ･ｹ･ｺ･ｻ･ｼ"),
        QStringLiteral("ア･ク･ケ･コ･サ･シ"),
        QStringLiteral("イ･ウ･エ･オ･カ･キ"),
    };
    return answers;
}

const QStringList &PeriodicSymbolAnswers()
{
    static const QStringList answers = {
        QStringLiteral("Ｈ"),  QStringLiteral("Ｈｅ"), QStringLiteral("Ｌｉ"), QStringLiteral("Ｂｅ"),
        QStringLiteral("Ｂ"),  QStringLiteral("Ｃ"),  QStringLiteral("Ｎ"),  QStringLiteral("Ｏ"),
        QStringLiteral("Ｆ"),  QStringLiteral("Ｎｅ"), QStringLiteral("Ｎａ"), QStringLiteral("Ｍｇ"),
        QStringLiteral("Ａｌ"), QStringLiteral("Ｓｉ"), QStringLiteral("Ｐ"),  QStringLiteral("Ｓ"),
        QStringLiteral("Ｃｌ"), QStringLiteral("Ａｒ"), QStringLiteral("Ｋ"),  QStringLiteral("Ｃａ"),
        QStringLiteral("Ｃｒ"), QStringLiteral("Ｍｎ"), QStringLiteral("Ｆｅ"), QStringLiteral("Ｎｉ"),
        QStringLiteral("Ｃｕ"), QStringLiteral("Ｚｎ"), QStringLiteral("Ｂｒ"), QStringLiteral("Ａｇ"),
        QStringLiteral("Ｓｎ"), QStringLiteral("Ｉ"),  QStringLiteral("Ｂａ"), QStringLiteral("Ｐｔ"),
        QStringLiteral("Ａｕ"), QStringLiteral("Ｈｇ"), QStringLiteral("Ｐｂ"),
    };
    return answers;
}
