#pragma once

#include "lessons/ExerciseWindow.h"
#include "lessons/IonTableReading.h"

namespace lessons {

// The formulas lesson (lesson 22): six questions a set, each pairing a cation drawn from
// T_陽イオン with an anion drawn from T_陰イオン. The compound's name is the question, its
// composition formula the answer, typed in either width. Study item 2 shows, in the window's
// own panel, how the compound of the question last in hand splits into its ions.
class FrmPro2 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit FrmPro2(const LessonWindowInfo &lesson);

    // Shows the ion hint of question `flag` (0..5).
    void hint_show(short flag);

protected:
    void prepareSet() override;
    void resetLesson() override;
    void readQuestions() override;
    void afterSetCounted() override;
    MarkResult markItem(int item) override;
    void showHint() override;
    void answerBoxFocused(int ringIndex) override;

private:
    // The ions of questions 1 to 6 of the set shown; empty, with all numbers 0, before the first set.
    SixIons m_cations;
    SixIons m_anions;
    // The ions of the set being made, read in full before the set on show is cleared.
    SixIons m_nextCations;
    SixIons m_nextAnions;
    // The answer box that last had the focus: whose hint the Study menu shows.
    short CurrentField = 0;
};

} // namespace lessons
