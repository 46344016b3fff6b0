/*
 * Runs the six-question formulas lesson: each question pairs the i-th cation with the i-th anion,
 * and its answer is the formula made from the two. A set is made in two stages. prepareSet reads
 * both ion tables into the m_next buffers before anything is reset, and readQuestions, after the
 * reset, only copies those buffers into the shown set. The compound names appear in
 * afterSetCounted, once the set has been counted. markItem normalises what was typed, writes it
 * back into the box and compares it exactly. The ion hint panel shows the pair of the answer box
 * that last had the focus, which answerBoxFocused records in CurrentField.
 */
#include "lessons/FrmPro2.h"

#include "common/AnswerNormalizer.h"
#include "common/AppState.h"
#include "lessons/AnswerText.h"
#include "lessons/IonHintText.h"

#include <QLabel>

namespace lessons {

namespace {

using platform::Align;
using platform::ControlKind;

const QColor kGreen(0, 128, 0);
const QColor kDarkBlue(0, 0, 192);
const QColor kBlue(0, 0, 255);

const platform::FontLook kInstructionFont{"ＭＳ 明朝", 12, true, true};
const platform::FontLook kNameFont{"ＭＳ 明朝", 12, true};
const platform::FontLook kAnswerFont{"ＭＳ ゴシック", 15.75};
const platform::FontLook kSentenceFont{"ＭＳ Ｐゴシック", 11.25, true};
const platform::FontLook kIonFont{"ＭＳ Ｐゴシック", 15.75, true};
const platform::FontLook kMarkFont{"ＭＳ Ｐゴシック", 9, true};

// The green outline of each of the six question frames.
const platform::Look kFrame{.outline = kGreen, .outlineWidth = 2};
const platform::Look kName{.foreColor = QColor(0, 0, 0), .transparent = true, .align = Align::Center};
// The answer boxes get only a white background; marking and resets take care of their contents.
const platform::Look kAnswerBox{.backColor = QColor(255, 255, 255)};
const platform::Look kIon{.foreColor = kDarkBlue, .transparent = true, .align = Align::Right, .wordWrap = false};
const platform::Look kMark{.foreColor = kDarkBlue, .transparent = true, .wordWrap = false};
const platform::Look kRatio{.foreColor = kBlue, .transparent = true, .wordWrap = false};

// Questions 1 to 6 stand in two columns of three rows: 1 top left, 2 top right ...
const std::vector<platform::ControlRow> kControls = {
    {"Label3", ControlKind::Label, 480, 720, 7455, 495,
     "次の各物質の化学式を示せ。但し、元素記号は大文字・小文字を明確に入力すること！", kInstructionFont, nullptr,
     {.transparent = true}},
    {"Shape1(0)", ControlKind::Shape, 480, 1440, 3795, 1215, "", {}, nullptr, kFrame},
    {"Shape1(1)", ControlKind::Shape, 4260, 1440, 3795, 1215, "", {}, nullptr, kFrame},
    {"Shape1(2)", ControlKind::Shape, 480, 2640, 3795, 1215, "", {}, nullptr, kFrame},
    {"Shape1(3)", ControlKind::Shape, 4260, 2640, 3795, 1215, "", {}, nullptr, kFrame},
    {"Shape1(4)", ControlKind::Shape, 480, 3840, 3795, 1215, "", {}, nullptr, kFrame},
    {"Shape1(5)", ControlKind::Shape, 4260, 3840, 3795, 1215, "", {}, nullptr, kFrame},
    {"shikiname(0)", ControlKind::Label, 540, 1620, 3675, 375, "問１", kNameFont, nullptr, kName},
    {"shikiname(1)", ControlKind::Label, 4320, 1620, 3675, 375, "問２", kNameFont, nullptr, kName},
    {"shikiname(2)", ControlKind::Label, 540, 2820, 3675, 375, "問３", kNameFont, nullptr, kName},
    {"shikiname(3)", ControlKind::Label, 4320, 2820, 3675, 375, "問４", kNameFont, nullptr, kName},
    {"shikiname(4)", ControlKind::Label, 540, 4020, 3675, 375, "問５", kNameFont, nullptr, kName},
    {"shikiname(5)", ControlKind::Label, 4320, 4020, 3675, 375, "問６", kNameFont, nullptr, kName},
    {"ans(0)", ControlKind::TextBox, 780, 2040, 3195, 450, "", kAnswerFont, nullptr, kAnswerBox},
    {"ans(1)", ControlKind::TextBox, 4560, 2040, 3195, 450, "", kAnswerFont, nullptr, kAnswerBox},
    {"ans(2)", ControlKind::TextBox, 780, 3240, 3195, 450, "", kAnswerFont, nullptr, kAnswerBox},
    {"ans(3)", ControlKind::TextBox, 4560, 3240, 3195, 450, "", kAnswerFont, nullptr, kAnswerBox},
    {"ans(4)", ControlKind::TextBox, 780, 4440, 3195, 450, "", kAnswerFont, nullptr, kAnswerBox},
    {"ans(5)", ControlKind::TextBox, 4560, 4440, 3195, 450, "", kAnswerFont, nullptr, kAnswerBox},
    // The ion hint: a bordered panel, a sentence on top, below it the two ions and the ratio.
    {"hint_back", ControlKind::Label, 480, 5160, 7575, 975, "", {}, nullptr, {.border = true}},
    {"ionname(0)", ControlKind::Label, 780, 5280, 6975, 315, "", kSentenceFont, nullptr,
     {.foreColor = kDarkBlue, .transparent = true, .align = Align::Center, .wordWrap = false}},
    {"ionini1(0)", ControlKind::Label, 720, 5640, 1575, 375, "", kIonFont, nullptr, kIon},
    {"ionini2(0)", ControlKind::Label, 2280, 5580, 375, 255, "", kMarkFont, nullptr, kMark},
    {"hintLabel(0)", ControlKind::Label, 2880, 5640, 315, 315, "と", kIonFont, nullptr,
     {.foreColor = kBlue, .transparent = true, .visible = false, .wordWrap = false}},
    {"ionini1(1)", ControlKind::Label, 3180, 5640, 1575, 375, "", kIonFont, nullptr, kIon},
    {"ionini2(1)", ControlKind::Label, 4740, 5580, 375, 255, "", kMarkFont, nullptr, kMark},
    {"hintLabel(1)", ControlKind::Label, 5220, 5640, 2655, 315, "", kIonFont, nullptr, kRatio},
};

// The hint labels that a new set hides and the hint shows.
const char *const kHintLabels[] = {"ionname(0)", "ionini1(0)",  "ionini1(1)",  "ionini2(0)",
                                   "ionini2(1)", "hintLabel(0)", "hintLabel(1)"};

} // namespace

// group("ans") gives ans(0)..ans(5), and that order is the marking order: item k is answered in
// box k and uses m_cations[k] and m_anions[k].
FrmPro2::FrmPro2(const LessonWindowInfo &lesson) : ExerciseWindow(lesson)
{
    controls().build(client(), kControls);
    setAnswerItems(controls().group(QStringLiteral("ans")));
}

// Hides every label of the hint; hint_back is not in kHintLabels, so the empty panel stays
// visible.
void FrmPro2::resetLesson()
{
    for (const char *name : kHintLabels)
        controls().widget(QString::fromUtf8(name))->setVisible(false);
}

void FrmPro2::prepareSet()
{
    // Both tables are read before anything is cleared: a table too short or a row that cannot be
    // read leaves the set on show, its answers and its marks as they were, so that it cannot be
    // scored a second time.
    engine::Database &db = common::appState().questionDb();
    // If either read throws, m_cations and m_anions still hold the set on show, and nothing has
    // been reset yet.
    m_nextCations = readSixIons(db, questionTable(0));
    m_nextAnions = readSixIons(db, questionTable(1));
}

void FrmPro2::readQuestions()
{
    // A plain copy of what prepareSet already read, so this step cannot fail after the answers
    // have been reset.
    m_cations = m_nextCations;
    m_anions = m_nextAnions;
}

void FrmPro2::afterSetCounted()
{
    // The question names are written only once the set is counted; question i gets the name made
    // from cation i and anion i.
    for (int i = 0; i < kIonQuestions; ++i)
        label(platform::indexedName(QStringLiteral("shikiname"), i))
            ->setText(compoundName(m_cations[std::size_t(i)], m_anions[std::size_t(i)]));
}

MarkResult FrmPro2::markItem(int item)
{
    // The expected formula is built from the two ions of this question; at() throws for an item
    // outside 0..5.
    const QString expected = compoundFormula(m_cations.at(std::size_t(item)), m_anions.at(std::size_t(item)));
    QWidget *box = answerItems().at(std::size_t(item));
    const QString typed = common::NormalizeAnswer(answerText(box));
    // The normalised text is written back into the box whether the answer is right or wrong, so
    // the learner sees the form that was compared.
    setAnswerText(box, typed);
    // The comparison is exact, so any difference left after normalising (letter case, for example)
    // makes the answer wrong.
    return typed == expected ? MarkResult::Right : MarkResult::Wrong;
}

void FrmPro2::showHint()
{
    // Shows the hint of the box that last had the focus; before any box has had it, CurrentField
    // is 0, the first question.
    hint_show(CurrentField);
}

void FrmPro2::answerBoxFocused(int ringIndex)
{
    // The ring boxes default to the answer items, so ring place k is question k.
    CurrentField = short(ringIndex);
}

void FrmPro2::hint_show(short flag)
{
    // Every hint label is made visible, including the "と" between the two ions, which starts
    // hidden.
    for (const char *name : kHintLabels)
        controls().widget(QString::fromUtf8(name))->setVisible(true);
    // flag must be 0..5, since at() throws otherwise; before the first set the ions are still
    // empty, with all numbers 0.
    const IonHintText hint = ionHintText(m_cations.at(std::size_t(flag)), m_anions.at(std::size_t(flag)));
    label(QStringLiteral("ionname(0)"))->setText(hint.sentence);
    label(QStringLiteral("ionini1(0)"))->setText(hint.cationFormula);
    label(QStringLiteral("ionini2(0)"))->setText(hint.cationMark);
    label(QStringLiteral("ionini1(1)"))->setText(hint.anionFormula);
    label(QStringLiteral("ionini2(1)"))->setText(hint.anionMark);
    label(QStringLiteral("hintLabel(1)"))->setText(hint.ratio);
}

} // namespace lessons
