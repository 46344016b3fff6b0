#pragma once

#include "lessons/ExerciseWindow.h"

#include <array>

namespace lessons {

// The crystals lesson (lesson 25): four questions a set, drawn from the table
// 結晶の種類と性質, each answered by the number of its choice; 2 points a question.
class FrmPro5 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit FrmPro5(const LessonWindowInfo &lesson);

protected:
    void readQuestions() override;
    MarkResult markItem(int item) override;

private:
    static constexpr int kQuestionsPerSet = 4;
    // The 解答 of questions 1 to 4 of the set shown.
    std::array<short, kQuestionsPerSet> m_ansNumber{};
};

} // namespace lessons
