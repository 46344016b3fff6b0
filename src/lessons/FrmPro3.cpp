/*
 * Runs the periodic-table lesson, one question per press. The region and symbol pictures sit on
 * the same spot, as do their two answer lists, and only the pair of the question's kind is shown.
 * readQuestions draws a row; its Image number sets m_questionKind, and that kind then picks the
 * answer list, the way of marking and the points. A kind other than 1 or 2 leaves the display as
 * it was, and markItem gives NotMarked for it.
 */
#include "lessons/FrmPro3.h"

#include "common/AnswerNormalizer.h"
#include "common/AppState.h"
#include "common/QuestionRows.h"
#include "lessons/PeriodicAnswerLists.h"
#include "lessons/PeriodicRegionPicture.h"
#include "lessons/PeriodicSymbolPicture.h"
#include "platform/ControlStyle.h"
#include "platform/EventGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace lessons {

namespace {

using platform::ControlKind;

// Values of the row's Image field: which picture, list and marking rule a question uses.
constexpr short kRegionQuestion = 1;
constexpr short kSymbolQuestion = 2;

const QColor kNavy(0, 0, 128);
const QColor kBlack(0, 0, 0);

const platform::FontLook kMinchoBold{"ＭＳ 明朝", 12, true};
const platform::FontLook kListFont{"ＭＳ Ｐ明朝", 12};

std::vector<platform::ControlRow> controlTable()
{
    // protext and K_Label name Frame1 as their parent, so their positions are taken inside the
    // frame.
    return {
        {"Label3", ControlKind::Label, 240, 660, 7935, 375,
         "下の周期表の中で、問題文に該当する元素記号または記号を答えなさい。", {"ＭＳ Ｐ明朝", 12, true}, nullptr,
         {.transparent = true}},
        {"Image1(0)", ControlKind::Image, 240, 960, 8565, 3615, "", {}, nullptr,
         {.visible = false, .picture = paintPeriodicRegionPicture}},
        {"Image1(1)", ControlKind::Image, 240, 960, 8565, 3615, "", {}, nullptr,
         {.visible = false, .picture = paintPeriodicSymbolPicture}},
        {"Cmd3", ControlKind::Button, 7440, 4260, 1335, 375, "ヒント", kMinchoBold},
        {"Frame1", ControlKind::Frame, 270, 4680, 8520, 1155, "問 題 文", {"ＭＳ 明朝", 11.25, true, true}, nullptr,
         {.foreColor = kNavy}},
        {"protext", ControlKind::Label, 195, 240, 4710, 645, "", {"ＭＳ 明朝", 12, true, true}, "Frame1",
         {.foreColor = kBlack}},
        {"K_Label", ControlKind::Label, 5100, 180, 2235, 255, "解答選択", {"ＭＳ 明朝", 11.25, false, true}, "Frame1",
         {.foreColor = kBlack, .transparent = true}},
        {"kai_Combo(0)", ControlKind::ComboBox, 5325, 5160, 3150, 360, "", kListFont, nullptr,
         {.visible = false, .editable = true, .items = periodicRegionAnswers()}},
        {"kai_Combo(1)", ControlKind::ComboBox, 5340, 5160, 2175, 360, "", kListFont, nullptr,
         {.visible = false, .editable = true, .items = periodicSymbolAnswers()}},
    };
}

} // namespace

FrmPro3::FrmPro3(const LessonWindowInfo &lesson) : ExerciseWindow(lesson)
{
    controls().build(client(), controlTable());
    m_answerLists = controls().group(QStringLiteral("kai_Combo"));
    // The hint button calls the same showHint as Study item 2.
    connect(controls().get<QPushButton>(QStringLiteral("Cmd3")), &QPushButton::clicked, this,
            platform::guarded([this] { showHint(); }));
}

QComboBox *FrmPro3::answerList() const
{
    // A kind other than the two known ones gives null, and each caller below handles that.
    switch (m_questionKind) {
    case kRegionQuestion:
        return controls().get<QComboBox>(QStringLiteral("kai_Combo(0)"));
    case kSymbolQuestion:
        return controls().get<QComboBox>(QStringLiteral("kai_Combo(1)"));
    default:
        return nullptr;
    }
}

std::vector<QWidget *> FrmPro3::answerItems() const
{
    QComboBox *list = answerList();
    // There is always exactly one answer item; for an unknown kind the region list takes the
    // place, though markItem gives it NotMarked.
    return {list ? list : controls().widget(QStringLiteral("kai_Combo(0)"))};
}

void FrmPro3::resetAnswers()
{
    // Unlike the base resetAnswers, nothing is enabled or emptied here; only the text colour goes
    // back to black.
    for (QWidget *list : m_answerLists)
        platform::setForeColor(list, kBlack);
}

void FrmPro3::readQuestions()
{
    // The row is read straight from the question database, without a data-source control, and
    // drawn within the lesson's drawLimit.
    common::QuestionRows table(common::appState().questionDb(), questionTable(0));
    common::QuestionRow question = table.draw(lesson().drawLimit);
    label(QStringLiteral("protext"))->setText(question.text("問題文"));
    m_ansText = question.text("解");
    // The kind is stored even when showKind ignores it, so marking follows the new row while the
    // screen may still show the old kind.
    m_questionKind = question.number("Image");
    showKind(m_questionKind);
}

void FrmPro3::showKind(short kind)
{
    // Any other kind returns here and leaves the previous label, picture and list on show.
    if (kind != kRegionQuestion && kind != kSymbolQuestion)
        return;
    const bool region = kind == kRegionQuestion;
    label(QStringLiteral("K_Label"))->setText(region ? QStringLiteral("記号の入力") : QStringLiteral("元素記号の入力"));
    controls().widget(QStringLiteral("Image1(0)"))->setVisible(region);
    controls().widget(QStringLiteral("Image1(1)"))->setVisible(!region);
    controls().widget(QStringLiteral("kai_Combo(0)"))->setVisible(region);
    controls().widget(QStringLiteral("kai_Combo(1)"))->setVisible(!region);
}

// The item index is not used: there is only one item, the list of the current kind.
MarkResult FrmPro3::markItem(int)
{
    switch (m_questionKind) {
    case kRegionQuestion:
        // Region answers are compared as written: "サ･シ" is not "サ・シ".
        return answerList()->currentText() == m_ansText ? MarkResult::Right : MarkResult::Wrong;
    case kSymbolQuestion:
        // The list keeps the text as typed; only the comparison sees it normalised.
        return common::NormalizeAnswer(answerList()->currentText()) == m_ansText ? MarkResult::Right : MarkResult::Wrong;
    default:
        return MarkResult::NotMarked;
    }
}

// A region question scores 2 and a symbol question 1; an unknown kind also gives 1, but its
// NotMarked result never scores.
int FrmPro3::pointsFor(int) const
{
    return m_questionKind == kRegionQuestion ? 2 : 1;
}

QWidget *FrmPro3::lessonFocusWhenNotAllRight() const
{
    // Null for an unknown kind, like answerList.
    return answerList();
}

} // namespace lessons
