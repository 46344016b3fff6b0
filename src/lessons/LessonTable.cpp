#include "lessons/LessonTable.h"

#include "lessons/FrmPro1.h"
#include "lessons/FrmPro2.h"
#include "lessons/FrmPro3.h"
#include "lessons/FrmPro4.h"
#include "lessons/FrmPro5.h"

#include <string_view>

namespace lessons {

namespace {

constexpr const char *kAllRight = " 全問正解です！良く頑張りましたね。";
constexpr const char *kFixIt = " 間違った箇所を訂正しましょう！";
constexpr const char *kNonNumberError = "エラーメッセージ";
constexpr const char *kNonNumberInput = "入力エラー";

// One row per lesson of the catalogue, in its order.
constexpr auto kLessonWindows = std::to_array<LessonWindowInfo>({
    {.lesson = common::kLessons[0],
     .makeWindow = &makeLessonWindow<FrmPro1>,
     .windowName = "FrmPro1",
     .caption = "ポルデナ Vol ２ （原子の構造と電子配置）",
     .widthTwips = 8625,
     .heightTwips = 8250,
     .questionTables = {"原子の構造"},
     .drawLimit = 40,
     .hintWindow = "FrmHint1",
     .hintWindowsClosed = {"FrmHint1"},
     .krAfterSet = "",
     .focusAfterSet = FocusAfterSet::FirstAnswer,
     .pointsPerItem = 1,
     .focusWhenNotAllRight = FocusWhenNotAllRight::FirstAnswer,
     .focusAfterFailure = FocusAfterFailure::ItemInHand,
     .nonNumberTitle = kNonNumberError,
     .cmd1LeavesTabOrder = false,
     .allRightText = kAllRight,
     .fixItText = kFixIt,
     .frame = {240, 240, 960, 180, 6390, 240, 7230, 180, 345, 6960, 4770, 5580, 6960, 6900, 6960, 8535}},
    {.lesson = common::kLessons[1],
     .makeWindow = &makeLessonWindow<FrmPro2>,
     .windowName = "FrmPro2",
     .caption = "ポルデナ Vol ２ （組成式の決定）",
     .widthTwips = 8640,
     .heightTwips = 7695,
     .questionTables = {"T_陽イオン", "T_陰イオン"},
     .drawLimit = 0,
     .hintWindow = nullptr,
     .hintWindowsClosed = {},
     .krAfterSet = "TABｷｰでｶｰｿﾙ移動",
     .focusAfterSet = FocusAfterSet::FirstAnswer,
     .pointsPerItem = 1,
     .focusWhenNotAllRight = FocusWhenNotAllRight::FirstNotScored,
     .focusAfterFailure = FocusAfterFailure::FirstAnswer,
     .nonNumberTitle = kNonNumberError,
     .cmd1LeavesTabOrder = false,
     .allRightText = kAllRight,
     .fixItText = kFixIt,
     .frame = {240, 240, 960, 180, 6390, 240, 7230, 180, 480, 6360, 4770, 5460, 6360, 6780, 6360, 8535}},
    {.lesson = common::kLessons[2],
     .makeWindow = &makeLessonWindow<FrmPro3>,
     .windowName = "FrmPro3",
     .caption = "ポルデナ Vol ２ （元素の周期表）",
     .widthTwips = 9150,
     .heightTwips = 7215,
     .questionTables = {"元素の周期表"},
     .drawLimit = 50,
     .hintWindow = "FrmHint2",
     .hintWindowsClosed = {"FrmHint2"},
     .krAfterSet = "",
     .focusAfterSet = FocusAfterSet::Unchanged,
     .pointsPerItem = 2,
     .focusWhenNotAllRight = FocusWhenNotAllRight::ChosenByLesson,
     .focusAfterFailure = FocusAfterFailure::Unchanged,
     .nonNumberTitle = kNonNumberError,
     .cmd1LeavesTabOrder = false,
     .allRightText = " 正解です！次にチャレンジしよう。",
     .fixItText = " 間違っています。もう一度考えて！",
     .frame = {240, 240, 960, 180, 6990, 240, 7830, 180, 240, 5940, 4740, 5880, 5940, 7500, 5940, 9030}},
    {.lesson = common::kLessons[3],
     .makeWindow = &makeLessonWindow<FrmPro4>,
     .windowName = "FrmPro4",
     .caption = "ポルデナ Vol ２ （分子の構造と共有結合）",
     .widthTwips = 8715,
     .heightTwips = 7335,
     .questionTables = {"分子の構造"},
     .drawLimit = 20,
     .hintWindow = "FrmHint4",
     .hintWindowsClosed = {"FrmHint4"},
     .krAfterSet = "",
     .focusAfterSet = FocusAfterSet::FirstAnswer,
     .pointsPerItem = 1,
     .focusWhenNotAllRight = FocusWhenNotAllRight::FirstAnswer,
     .focusAfterFailure = FocusAfterFailure::ItemInHand,
     .nonNumberTitle = kNonNumberInput,
     .cmd1LeavesTabOrder = true,
     .allRightText = kAllRight,
     .fixItText = kFixIt,
     .frame = {240, 240, 960, 180, 6390, 240, 7230, 180, 405, 6000, 4770, 5460, 6000, 6960, 6000, 8535}},
    {.lesson = common::kLessons[4],
     .makeWindow = &makeLessonWindow<FrmPro5>,
     .windowName = "FrmPro5",
     .caption = "ポルデナ Vol ２ （結晶の種類と性質）",
     .widthTwips = 9180,
     .heightTwips = 7995,
     .questionTables = {"結晶の種類と性質"},
     .drawLimit = 20,
     .hintWindow = "FrmHint5",
     .hintWindowsClosed = {"FrmHint5", "FrmHint52"},
     .krAfterSet = "",
     .focusAfterSet = FocusAfterSet::FirstAnswer,
     .pointsPerItem = 2,
     .focusWhenNotAllRight = FocusWhenNotAllRight::FirstNotScored,
     .focusAfterFailure = FocusAfterFailure::ItemInHand,
     .nonNumberTitle = kNonNumberInput,
     .cmd1LeavesTabOrder = true,
     .allRightText = kAllRight,
     .fixItText = kFixIt,
     .frame = {240, 240, 960, 180, 6930, 240, 7770, 180, 360, 6600, 4770, 6000, 6600, 7500, 6600, 9060}},
});

// Row i stands for lesson i of the catalogue: a row added, left out or moved is found here.
constexpr bool rowsFollowTheCatalogue()
{
    for (int i = 0; i < common::kLessonCount; ++i) {
        const common::Lesson &row = kLessonWindows[std::size_t(i)].lesson;
        const common::Lesson &lesson = common::kLessons[std::size_t(i)];
        if (row.number != lesson.number || std::string_view(row.name) != lesson.name)
            return false;
    }
    return true;
}

static_assert(kLessonWindows.size() == common::kLessons.size(), "one lesson window per lesson of the catalogue");
static_assert(rowsFollowTheCatalogue(), "the lesson windows stand in the catalogue's order");

} // namespace

const LessonWindowInfo &lessonWindowInfo(int index)
{
    return kLessonWindows.at(static_cast<std::size_t>(index));
}

} // namespace lessons
