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

// Where the frame's controls stand in one lesson window (twips, inner area).
struct FrameLayout
{
    int label1Left, label1Top;
    int qNoLeft, qNoTop;
    int label14Left, label14Top;
    int scorLeft, scorTop;
    int krLeft, krTop, krWidth;
    int cmd1Left, cmd1Top;
    int cmd2Left, cmd2Top;
    int label2Width;
};

// Where the focus goes after a step of the frame.
enum class FocusAfterSet { FirstAnswer, Unchanged };
enum class FocusWhenNotAllRight { FirstAnswer, FirstNotScored, ChosenByLesson };
enum class FocusAfterFailure { ItemInHand, FirstAnswer, Unchanged };

// One lesson window: what the frame needs to know of it. The rows differ only in data; each
// window's own comparisons live in its class.
struct LessonWindowInfo
{
    common::Lesson lesson;            // its row of the lesson catalogue: number and name
    ExerciseWindow *(*makeWindow)(const LessonWindowInfo &lesson); // makeLessonWindow<its window class>
    const char *windowName;   // FrmPro1 .. FrmPro5
    const char *caption;
    int widthTwips;           // outer size when opened
    int heightTwips;
    std::array<const char *, 2> questionTables; // the question file's tables it draws from; null when unused
    short drawLimit;          // PickQuestionNo's limit; 0 where the lesson draws by itself
    const char *hintWindow;   // opened by Study item 2; null where the hint lives in the window
    std::array<const char *, 2> hintWindowsClosed; // closed, in this order, when the window closes; null when unused
    const char *krAfterSet;
    FocusAfterSet focusAfterSet;
    int pointsPerItem;
    FocusWhenNotAllRight focusWhenNotAllRight;
    FocusAfterFailure focusAfterFailure;
    const char *nonNumberTitle;
    bool cmd1LeavesTabOrder;
    const char *allRightText;
    const char *fixItText;
    FrameLayout frame;
};

// The window of lesson index 0 .. kLessonCount - 1, in the order of the lesson catalogue.
const LessonWindowInfo &lessonWindowInfo(int index);

} // namespace lessons
