#pragma once

#include "lessons/LessonProgress.h"
#include "lessons/LessonTable.h"
#include "lessons/MarkResult.h"
#include "platform/ControlTable.h"
#include "platform/Form.h"

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace platform {
class BoxRing;
}

namespace lessons {

struct LessonFileMenuTarget;

// What the five lesson windows share: the set counter Q_No, the score Scor, the feedback line
// KR, the buttons "問題作成" and "採　点", the File, Study and Help menus, opening, the focus
// colours and Enter ring of the answer boxes, and closing with the lesson's hint windows.
//
// A lesson plugs in through the hooks below: its answer items, how a set is read and how one
// item is compared. The frame runs the steps around them: the question before a new set, the
// resets, the counter, the points once per item and set, the feedback and where the focus goes.
class ExerciseWindow : public platform::Form
{
    Q_OBJECT

public:
    ~ExerciseWindow() override;

    const LessonWindowInfo &lesson() const { return m_lesson; }
    const platform::ControlSet &controls() const { return m_controls; }
    // The sets made, the score and the marks of this stay; Q_No and Scor show them.
    const LessonProgress &progress() const { return m_progress; }

    // Runs when the window closes, by its close box or by "戻る(&C)": the opener comes back.
    void setClosedStep(std::function<void()> step) { m_closedStep = std::move(step); }

    // The window's opening steps; run once, before it is first shown.
    void load() override;
    // "問題作成" and Study item 0.
    void makeSet();
    // "採　点" and Study item 1.
    void markAnswers();

protected:
    explicit ExerciseWindow(const LessonWindowInfo &lesson);

    platform::ControlSet &controls() { return m_controls; }
    QLabel *label(const QString &name) const;
    // The lesson's question table `index` (most lessons have one).
    QString questionTable(int index) const;
    QAction *studyItem(int index) const { return m_studyItems.at(std::size_t(index)); }

    // The lesson's preparations at opening: before the common steps, and after LessonStart.
    virtual void prepareLesson() {}
    virtual void prepareAfterStart() {}
    // The answer items in marking order; one Scored mark each. Those set by setAnswerItems unless
    // the lesson's items change from set to set.
    virtual std::vector<QWidget *> answerItems() const { return m_answerItems; }
    // A lesson whose answer items stay the same names them once, when its controls are made.
    void setAnswerItems(std::vector<QWidget *> items) { m_answerItems = std::move(items); }
    // The boxes with focus colours and the Enter ring; the answer items unless the lesson says otherwise.
    virtual std::vector<QWidget *> ringBoxes() const { return answerItems(); }
    // Making a set, before anything of the set on show is reset: reads what the new set needs, so
    // that a set that cannot be made (a failure is thrown) leaves the set on show as it was.
    virtual void prepareSet() {}
    // Making a set: the answers enabled, emptied and black; then the lesson's own resets.
    virtual void resetAnswers();
    virtual void resetLesson() {}
    // Draws and reads the questions of a set and shows them; a failure is thrown.
    virtual void readQuestions() {}
    // A step of the lesson once the set is counted and marking enabled, before the focus moves.
    virtual void afterSetCounted() {}
    // Compares answer item k (0-based) with its expected answer.
    virtual MarkResult markItem(int /*item*/) { return MarkResult::NotMarked; }
    virtual int pointsFor(int /*item*/) const { return m_lesson.pointsPerItem; }
    // Where the focus goes when not all is right, for lessons that choose it themselves.
    virtual QWidget *lessonFocusWhenNotAllRight() const { return nullptr; }
    // Study item 2: the lesson's hint window by default.
    virtual void showHint();
    // A ring box (by its place in the ring) gained the focus.
    virtual void answerBoxFocused(int /*ringIndex*/) {}
    // The Scored marks changed; lessons that show them somewhere show them anew.
    virtual void showScoredMarks() {}

    void onUnload() override;

private:
    void buildMenus();
    void buildFrameControls();
    void showProgress();
    void focusAfterFailure(int item);
    void focusWhenNotAllRight();
    LessonFileMenuTarget fileMenuTarget();

    const LessonWindowInfo &m_lesson;
    platform::ControlSet m_controls;
    std::vector<QAction *> m_studyItems;
    std::vector<QWidget *> m_answerItems;
    LessonProgress m_progress;
    platform::BoxRing *m_ring = nullptr;
    std::function<void()> m_closedStep;
};

} // namespace lessons
