#pragma once

#include "common/Lessons.h"

#include <array>

namespace lessons {

class ExerciseWindow;
struct LessonWindowInfo;

// Makes a lesson's window, handing it its row of the table.
template <typename Window>
ExerciseWindow *makeLessonWindow(const LessonWindowInfo &lesson)
{
    return new Window(lesson);
}

// A control's top left corner, in twips of the window's inner area.
struct TwipsPlace
{
    int left;
    int top;
};

// Where the frame's controls stand in one lesson window. The counter and its caption stand at
// the top left in every window; the score, the feedback line and the two buttons where the
// window's own controls leave room.
struct FrameLayout
{
    TwipsPlace label1 = {240, 240}; // "問 題"
    TwipsPlace qNo = {960, 180};    // the set counter, right of Label1
    TwipsPlace label14;             // "得　点", top right
    TwipsPlace scor;                // the score, right of Label14
    TwipsPlace kr;                  // the feedback line, bottom left
    int krWidth = 4770;
    TwipsPlace cmd1;                // "問題作成", bottom right, left of Cmd2
    TwipsPlace cmd2;                // "採　点", bottom right
    int label2Width;                // the rule under the menu bar, across the window
};

// Where the focus goes after a step of the frame.
enum class FocusAfterSet { FirstAnswer, Unchanged };
enum class FocusWhenNotAllRight { FirstAnswer, FirstNotScored, ChosenByLesson };
enum class FocusAfterFailure { ItemInHand, FirstAnswer, Unchanged };

// The frame's own texts, which a lesson may replace.
inline constexpr const char *kAllRightText = " 全問正解です！良く頑張りましたね。";
inline constexpr const char *kFixItText = " 間違った箇所を訂正しましょう！";
inline constexpr const char *kNonNumberErrorTitle = "エラーメッセージ";
inline constexpr const char *kNonNumberInputTitle = "入力エラー";

// One lesson window: what the frame needs to know of it. The rows differ only in data; each
// window's own comparisons live in its class. The parts without a value here are the lesson's
// to give; the others hold what most lessons do and are given only where a lesson differs.
struct LessonWindowInfo
{
    common::Lesson lesson;            // its row of the lesson catalogue: number and name
    ExerciseWindow *(*makeWindow)(const LessonWindowInfo &lesson); // makeLessonWindow<its window class>
    const char *windowName;   // FrmPro1 .. FrmPro5
    const char *caption;
    int widthTwips;           // outer size when opened
    int heightTwips;
    std::array<const char *, 2> questionTables; // the question file's tables it draws from; null when unused
    short drawLimit;          // PickQuestionNo's limit; 0 where the lesson draws by itself. Each table
                              // drawn from holds at least this many questions.
    const char *hintWindow = nullptr; // opened by Study item 2; null where the hint lives in the window
    std::array<const char *, 2> hintWindowsClosed = {}; // closed, in this order, when the window closes
    const char *krAfterSet = "";      // the feedback line after a new set
    FocusAfterSet focusAfterSet = FocusAfterSet::FirstAnswer;
    int pointsPerItem = 1;
    FocusWhenNotAllRight focusWhenNotAllRight = FocusWhenNotAllRight::FirstAnswer;
    FocusAfterFailure focusAfterFailure = FocusAfterFailure::ItemInHand;
    const char *nonNumberTitle = kNonNumberErrorTitle; // title of the box for an answer that is no number
    bool cmd1LeavesTabOrder = false;  // Tab stops on 問題作成 no more once a set is made
    const char *allRightText = kAllRightText;
    const char *fixItText = kFixItText;
    FrameLayout frame;
};

// The window of lesson index 0 .. kLessonCount - 1, in the order of the lesson catalogue.
const LessonWindowInfo &lessonWindowInfo(int index);

} // namespace lessons
