/*
 * Builds the crystals lesson window from a control table of four numbered questions, each with a
 * question label, a choice label and a small numeric answer box. The constructor makes the
 * controls and registers boxes Kai1 to Kai4 as answer items 0 to 3. readQuestions fills the labels
 * from four drawn rows and keeps each row's 解答. markItem then compares the text typed in an item's
 * box with the 解答 kept at the same index, so the answer boxes, the labels and m_ansNumber must
 * stay in step.
 */
#include "lessons/FrmPro5.h"

#include "common/AppState.h"
#include "common/QuestionRows.h"
#include "lessons/AnswerReading.h"

#include <QLabel>
#include <QLineEdit>

namespace lessons {

namespace {

using platform::ControlKind;

const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);

const platform::FontLook kQuestionFont{"ＭＳ 明朝", 12, true, true};
const platform::FontLook kChoiceFont{"ＭＳ ゴシック", 11.25, true};
const platform::FontLook kAnswerFont{"ＭＳ ゴシック", 12, true};

const platform::Look kNavyText{.foreColor = kNavy, .transparent = true};
// Answer boxes start disabled, centred and limited to three characters, so nothing can be typed
// before a set is shown.
const platform::Look kAnswerBox{.backColor = kWhite, .align = platform::Align::Center, .enabled = false, .maxLength = 3};

const std::vector<platform::ControlRow> kControls = {
    {"Label12", ControlKind::Label, 1980, 240, 3315, 375, "次の各問いに数字で答えよ。", kQuestionFont, nullptr,
     {.transparent = true}},
    {"Label3(0)", ControlKind::Label, 300, 780, 495, 375, "(1).", kQuestionFont, nullptr, kNavyText},
    {"Label3(1)", ControlKind::Label, 300, 2220, 495, 375, "(2).", kQuestionFont, nullptr, kNavyText},
    {"Label3(2)", ControlKind::Label, 300, 3660, 495, 375, "(3).", kQuestionFont, nullptr, kNavyText},
    {"Label3(3)", ControlKind::Label, 300, 5100, 495, 375, "(4).", kQuestionFont, nullptr, kNavyText},
    {"Protext1(1)", ControlKind::Label, 840, 780, 7875, 555, "", kQuestionFont, nullptr, {.foreColor = kNavy}},
    {"Protext1(2)", ControlKind::Label, 840, 2220, 7875, 555, "", kQuestionFont, nullptr, {.foreColor = kNavy}},
    {"Protext1(3)", ControlKind::Label, 840, 3660, 7875, 555, "", kQuestionFont, nullptr, {.foreColor = kNavy}},
    {"Protext1(4)", ControlKind::Label, 840, 5100, 7875, 555, "", kQuestionFont, nullptr, {.foreColor = kNavy}},
    {"Protext2(1)", ControlKind::Label, 840, 1440, 6915, 555, "　　", kChoiceFont},
    {"Protext2(2)", ControlKind::Label, 840, 2880, 6915, 555, "　　", kChoiceFont},
    {"Protext2(3)", ControlKind::Label, 840, 4320, 6915, 555, "　　", kChoiceFont},
    {"Protext2(4)", ControlKind::Label, 840, 5760, 6915, 555, "　　", kChoiceFont},
    {"Kai1", ControlKind::TextBox, 7920, 1620, 800, 375, "0", kAnswerFont, nullptr, kAnswerBox},
    {"Kai2", ControlKind::TextBox, 7920, 3060, 800, 375, "0", kAnswerFont, nullptr, kAnswerBox},
    {"Kai3", ControlKind::TextBox, 7920, 4500, 800, 375, "0", kAnswerFont, nullptr, kAnswerBox},
    {"Kai4", ControlKind::TextBox, 7920, 5760, 800, 375, "0", kAnswerFont, nullptr, kAnswerBox},
};


} // namespace

FrmPro5::FrmPro5(const LessonWindowInfo &lesson) : ExerciseWindow(lesson)
{
    // Controls must be built before the loop below, which looks up the Kai boxes by name.
    controls().build(client(), kControls);
    std::vector<QWidget *> boxes;
    for (int k = 1; k <= kQuestionsPerSet; ++k)
        boxes.push_back(controls().widget(QStringLiteral("Kai%1").arg(k)));
    // The order of this vector fixes item numbering: item 0 is Kai1, item 3 is Kai4, matching
    // m_ansNumber and the Protext labels.
    setAnswerItems(std::move(boxes));
}

void FrmPro5::readQuestions()
{
    common::QuestionRows table(common::appState().questionDb(), questionTable(0));
    // The row count is read once and reused as the range of all four draws.
    const short count = table.countRows();
    for (int i = 0; i < kQuestionsPerSet; ++i) {
        common::QuestionRow question = table.draw(count, lesson().drawLimit);
        // Each expected answer is stored at the same index as its labels, so markItem(i) checks
        // question i + 1.
        m_ansNumber[std::size_t(i)] = question.number("解答");
        label(platform::indexedName(QStringLiteral("Protext1"), i + 1))->setText(question.text("問題文"));
        label(platform::indexedName(QStringLiteral("Protext2"), i + 1))->setText(question.text("選択文"));
    }
}

MarkResult FrmPro5::markItem(int item)
{
    // The answer items are the Kai text boxes, so each is read as a line edit; at() throws for an
    // item outside 0 to 3.
    const QString typed = static_cast<QLineEdit *>(answerItems().at(std::size_t(item)))->text();
    return markNumericAnswer(typed, m_ansNumber.at(std::size_t(item)));
}

} // namespace lessons
