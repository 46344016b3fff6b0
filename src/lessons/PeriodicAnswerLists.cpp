/*
 * Gives the periodic-table lesson's two answer lists as function-local statics, built on the first
 * call and returned by reference.
 */
#include "lessons/PeriodicAnswerLists.h"

namespace lessons {

const std::vector<const char *> &periodicRegionAnswers()
{
    // Thirteen entries, in listing order; the header explains their mixed dot widths.
    static const std::vector<const char *> answers = {
        "サ・シ",
        "ケ・コ",
        "イ・ウ",
        "オ",
        "エ・オ",
        "ア・イ・ウ",
        "カ",
        "ウ",
        "ケ",
        "サ",
        "ｱ･ｲ･ｳ･ｴ･ｵ･ｷ･ｸ･ｹ･ｺ･ｻ･ｼ",
        "ア･ク･ケ･コ･サ･シ",
        "イ･ウ･エ･オ･カ･キ",
    };
    return answers;
}

const std::vector<const char *> &periodicSymbolAnswers()
{
    // 35 symbols, set four to a line only for reading.
    static const std::vector<const char *> answers = {
        "Ｈ",  "Ｈｅ", "Ｌｉ", "Ｂｅ",
        "Ｂ",  "Ｃ",  "Ｎ",  "Ｏ",
        "Ｆ",  "Ｎｅ", "Ｎａ", "Ｍｇ",
        "Ａｌ", "Ｓｉ", "Ｐ",  "Ｓ",
        "Ｃｌ", "Ａｒ", "Ｋ",  "Ｃａ",
        "Ｃｒ", "Ｍｎ", "Ｆｅ", "Ｎｉ",
        "Ｃｕ", "Ｚｎ", "Ｂｒ", "Ａｇ",
        "Ｓｎ", "Ｉ",  "Ｂａ", "Ｐｔ",
        "Ａｕ", "Ｈｇ", "Ｐｂ",
    };
    return answers;
}

} // namespace lessons
