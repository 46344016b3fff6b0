#pragma once

#include "lessons/ExerciseWindow.h"

class QComboBox;

namespace lessons {

// The periodic-table lesson (lesson 23): one question a press, drawn from the table 元素の周期表.
// A region question is answered with the letters of regions of the region picture, a symbol
// question with an element symbol of the symbol picture, each chosen from its list or typed;
// 2 points for a region question, 1 for a symbol question, once per question.
class FrmPro3 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit FrmPro3(const LessonWindowInfo &lesson);

protected:
    // The answer list of the question's kind; the region list stands in for a question of
    // another kind, which nothing marks.
    std::vector<QWidget *> answerItems() const override;
    // The two lists have no focus colours and no Enter handling.
    std::vector<QWidget *> ringBoxes() const override { return {}; }
    // A new question only turns the lists' texts black: what they show stays.
    void resetAnswers() override;
    void readQuestions() override;
    MarkResult markItem(int item) override;
    int pointsFor(int item) const override;
    QWidget *lessonFocusWhenNotAllRight() const override;

private:
    // The list the question's kind is answered in; null for another kind.
    QComboBox *answerList() const;
    // Shows the label, picture and list of a question's kind; another kind leaves them as they are.
    void showKind(short kind);

    std::vector<QWidget *> m_answerLists; // kai_Combo(0) and (1)
    QString m_ansText;       // 解 of the question shown
    short m_questionKind = 0; // its Image: 1 region question, 2 symbol question
};

} // namespace lessons
