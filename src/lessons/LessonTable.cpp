#include "lessons/LessonTable.h"

#include <array>

namespace {

constexpr const char *kAllRight = " 全問正解です！良く頑張りましたね。";
constexpr const char *kFixIt = " 間違った箇所を訂正しましょう！";
constexpr const char *kNonNumberError = "エラーメッセージ";
constexpr const char *kNonNumberInput = "入力エラー";

const std::array<LessonWindowInfo, kLessonCount> &lessons()
{
    static const std::array<LessonWindowInfo, kLessonCount> table = {{
        {kLessons[0].windowName, "ポルデナ Vol ２ （原子の構造と電子配置）", 8625, 8250, kLessons[0].number, kLessons[0].name, 40,
         "FrmHint1", {"FrmHint1"}, "", FocusAfterSet::FirstAnswer, 1, FocusWhenNotAllRight::FirstAnswer,
         FocusAfterFailure::ItemInHand, kNonNumberError, false, kAllRight, kFixIt,
         {240, 240, 960, 180, 6390, 240, 7230, 180, 345, 6960, 4770, 5580, 6960, 6900, 6960, 8535}},
        {kLessons[1].windowName, "ポルデナ Vol ２ （組成式の決定）", 8640, 7695, kLessons[1].number, kLessons[1].name, 0,
         nullptr, {}, "TABｷｰでｶｰｿﾙ移動", FocusAfterSet::FirstAnswer, 1, FocusWhenNotAllRight::FirstNotScored,
         FocusAfterFailure::FirstAnswer, kNonNumberError, false, kAllRight, kFixIt,
         {240, 240, 960, 180, 6390, 240, 7230, 180, 480, 6360, 4770, 5460, 6360, 6780, 6360, 8535}},
        {kLessons[2].windowName, "ポルデナ Vol ２ （元素の周期表）", 9150, 7215, kLessons[2].number, kLessons[2].name, 50,
         "FrmHint2", {"FrmHint2"}, "", FocusAfterSet::Unchanged, 2, FocusWhenNotAllRight::ChosenByLesson,
         FocusAfterFailure::Unchanged, kNonNumberError, false, " 正解です！次にチャレンジしよう。",
         " 間違っています。もう一度考えて！",
         {240, 240, 960, 180, 6990, 240, 7830, 180, 240, 5940, 4740, 5880, 5940, 7500, 5940, 9030}},
        {kLessons[3].windowName, "ポルデナ Vol ２ （分子の構造と共有結合）", 8715, 7335, kLessons[3].number, kLessons[3].name, 20,
         "FrmHint4", {"FrmHint4"}, "", FocusAfterSet::FirstAnswer, 1, FocusWhenNotAllRight::FirstAnswer,
         FocusAfterFailure::ItemInHand, kNonNumberInput, true, kAllRight, kFixIt,
         {240, 240, 960, 180, 6390, 240, 7230, 180, 405, 6000, 4770, 5460, 6000, 6960, 6000, 8535}},
        {kLessons[4].windowName, "ポルデナ Vol ２ （結晶の種類と性質）", 9180, 7995, kLessons[4].number, kLessons[4].name, 20,
         "FrmHint5", {"FrmHint5", "FrmHint52"}, "", FocusAfterSet::FirstAnswer, 2,
         FocusWhenNotAllRight::FirstNotScored, FocusAfterFailure::ItemInHand, kNonNumberInput, true, kAllRight,
         kFixIt, {240, 240, 960, 180, 6930, 240, 7770, 180, 360, 6600, 4770, 6000, 6600, 7500, 6600, 9060}},
    }};
    return table;
}

} // namespace

const LessonWindowInfo &lessonWindowInfo(int index)
{
    return lessons().at(static_cast<std::size_t>(index));
}
