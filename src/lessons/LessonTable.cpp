/*
 * Holds the lesson windows' table as compile-time data and hands out its rows by index. Each row
 * ties a catalogue lesson to the window class that makeLessonWindow builds for it, and gives that
 * window's caption, size, question tables and frame layout. Any field a row leaves out takes the
 * default written in LessonWindowInfo. Two static_asserts check the table against
 * common::kLessons, so a table whose length or order differs from the catalogue stops the build.
 * lessonWindowInfo is the only way out, and it checks its index.
 */
#include "lessons/LessonTable.h"

#include "lessons/FrmPro1.h"
#include "lessons/FrmPro2.h"
#include "lessons/FrmPro3.h"
#include "lessons/FrmPro4.h"
#include "lessons/FrmPro5.h"

#include <string_view>

namespace lessons {

namespace {

// One row per lesson of the catalogue, in its order; each names the window class that shows it
// (its header is included above). Parts left out keep the defaults of LessonWindowInfo.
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
     .frame = {.label14 = {6390, 240}, .scor = {7230, 180}, .kr = {345, 6960}, .cmd1 = {5580, 6960},
               .cmd2 = {6900, 6960}, .label2Width = 8535}},
    {.lesson = common::kLessons[1],
     .makeWindow = &makeLessonWindow<FrmPro2>,
     .windowName = "FrmPro2",
     .caption = "ポルデナ Vol ２ （組成式の決定）",
     .widthTwips = 8640,
     .heightTwips = 7695,
     .questionTables = {"T_陽イオン", "T_陰イオン"},
     .drawLimit = 0,
     .krAfterSet = "TABｷｰでｶｰｿﾙ移動",
     .focusWhenNotAllRight = FocusWhenNotAllRight::FirstNotScored,
     .focusAfterFailure = FocusAfterFailure::FirstAnswer,
     .frame = {.label14 = {6390, 240}, .scor = {7230, 180}, .kr = {480, 6360}, .cmd1 = {5460, 6360},
               .cmd2 = {6780, 6360}, .label2Width = 8535}},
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
     .focusAfterSet = FocusAfterSet::Unchanged,
     .pointsPerItem = 2,
     .focusWhenNotAllRight = FocusWhenNotAllRight::ChosenByLesson,
     .focusAfterFailure = FocusAfterFailure::Unchanged,
     .allRightText = " 正解です！次にチャレンジしよう。",
     .fixItText = " 間違っています。もう一度考えて！",
     .frame = {.label14 = {6990, 240}, .scor = {7830, 180}, .kr = {240, 5940}, .krWidth = 4740,
               .cmd1 = {5880, 5940}, .cmd2 = {7500, 5940}, .label2Width = 9030}},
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
     .nonNumberTitle = kNonNumberInputTitle,
     .cmd1LeavesTabOrder = true,
     .frame = {.label14 = {6390, 240}, .scor = {7230, 180}, .kr = {405, 6000}, .cmd1 = {5460, 6000},
               .cmd2 = {6960, 6000}, .label2Width = 8535}},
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
     .pointsPerItem = 2,
     .focusWhenNotAllRight = FocusWhenNotAllRight::FirstNotScored,
     .nonNumberTitle = kNonNumberInputTitle,
     .cmd1LeavesTabOrder = true,
     .frame = {.label14 = {6930, 240}, .scor = {7770, 180}, .kr = {360, 6600}, .cmd1 = {6000, 6600},
               .cmd2 = {7500, 6600}, .label2Width = 9060}},
});

// Row i stands for lesson i of the catalogue: a row added, left out or moved is found here.
constexpr bool rowsFollowTheCatalogue()
{
    // Runs at compile time, inside the static_assert below. kLessonCount bounds the loop, and the
    // size assert checks the table against kLessons.size().
    for (int i = 0; i < common::kLessonCount; ++i) {
        const common::Lesson &row = kLessonWindows[std::size_t(i)].lesson;
        const common::Lesson &lesson = common::kLessons[std::size_t(i)];
        // A row counts as matching only if both its number and its name agree. Wrapping the name
        // in std::string_view makes this a comparison of text, not of pointers.
        if (row.number != lesson.number || std::string_view(row.name) != lesson.name)
            return false;
    }
    return true;
}

// With five rows here, a lesson added to or removed from the catalogue without the same change
// here stops the build.
static_assert(kLessonWindows.size() == common::kLessons.size(), "one lesson window per lesson of the catalogue");
static_assert(rowsFollowTheCatalogue(), "the lesson windows stand in the catalogue's order");

} // namespace

const LessonWindowInfo &lessonWindowInfo(int index)
{
    // at() throws std::out_of_range for an index outside the table. A negative int becomes a huge
    // size_t after the cast and is caught the same way: -1 wraps to the largest size_t and throws
    // rather than reading before the table.
    return kLessonWindows.at(static_cast<std::size_t>(index));
}

} // namespace lessons
