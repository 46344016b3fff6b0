/*
 * Runs the molecule lesson: nine fields per set, the formula, six counts, the polarity and the
 * shape, all answered from one row drawn from the lesson's table. Besides the answers, the row
 * gives two cell numbers into the electron-dot and ball-and-stick strips. Both strips are built
 * once, in the constructor. The two picture buttons start disabled and are enabled once a set is
 * counted. Each button paints its cell into Pict1 and sends the focus back to the field the
 * learner was in, which answerBoxFocused records.
 */
#include "lessons/FrmPro4.h"

#include "common/AnswerNormalizer.h"
#include "common/AppState.h"
#include "common/QuestionRows.h"
#include "lessons/AnswerReading.h"
#include "lessons/AnswerText.h"
#include "lessons/BallAndStickStrip.h"
#include "lessons/ElectronDotStrip.h"
#include "platform/EventGuard.h"
#include "platform/PaintedPicture.h"

#include <QLabel>
#include <QPushButton>

namespace lessons {

namespace {

using platform::Align;
using platform::ControlKind;
using platform::Look;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

const platform::FontLook kMincho{"ＭＳ 明朝", 12, true};
const platform::FontLook kMinchoItalic{"ＭＳ 明朝", 12, true, true};
const platform::FontLook kGothic{"ＭＳ ゴシック", 12, true};
const platform::FontLook kButtonFont{nullptr, 9, true};

const Look kCaption{.transparent = true};
// The formula box takes up to 20 characters and each count box up to 3; all of them start disabled
// until a set is made.
const Look kFormulaBox{.backColor = kWhite, .align = Align::Center, .enabled = false, .maxLength = 20};
const Look kCountBox{.backColor = kWhite, .align = Align::Center, .enabled = false, .maxLength = 3};
// The lists can also be typed into; markItem compares their text exactly, so typed text must match
// an answer word for word.
const Look kPolarityList{.foreColor = kBlack, .backColor = kWhite, .editable = true, .items = {"ある", "なし"}};
const Look kShapeList{.foreColor = kBlack,
                      .backColor = kWhite,
                      .editable = true,
                      .items = {"直線形", "Ｖ字形", "三角錐形", "正四面体形", "平面構造", "その他"}};
const Look kQuestionPanel{.shape = platform::ShapeWidget::Kind::RoundedRectangle,
                          .fill = QColor(255, 255, 128),
                          .outlineWidth = 3};
// Both picture buttons start disabled, since no cells are known before the first set.
const Look kDisabled{.enabled = false};

// The controls are built in this order, and the rest of the file finds each one by name.
const std::vector<platform::ControlRow> kControls = {
    {"Shape2", ControlKind::Shape, 285, 660, 7830, 675, "", {}, nullptr, kQuestionPanel},
    {"Aname", ControlKind::Label, 480, 840, 6900, 315, "分子について、次の各問いに答えよ。", kMinchoItalic, nullptr, kCaption},
    {"Label4", ControlKind::Label, 360, 1560, 2295, 375, "(1) 分　子　式", kMincho, nullptr, kCaption},
    {"Label5", ControlKind::Label, 360, 2040, 2595, 375, "(2) 共有電子対の数", kMincho, nullptr, kCaption},
    {"Label6", ControlKind::Label, 360, 2520, 2715, 375, "(3) 非共有電子対の数", kMincho, nullptr, kCaption},
    {"Label3", ControlKind::Label, 360, 3000, 2295, 375, "(4) 価標の数", kMincho, nullptr, kCaption},
    {"Label7", ControlKind::Label, 360, 3480, 2295, 375, "(5) 単結合の数", kMincho, nullptr, kCaption},
    {"Label8", ControlKind::Label, 360, 3960, 2415, 375, "(6) 二重結合の数", kMincho, nullptr, kCaption},
    {"Label9", ControlKind::Label, 360, 4440, 2415, 375, "(7) 三重結合の数", kMincho, nullptr, kCaption},
    {"Label10", ControlKind::Label, 360, 4920, 2295, 375, "(8) 極性の有無", kMincho, nullptr, kCaption},
    {"Label11", ControlKind::Label, 360, 5400, 2595, 375, "(9) 分子の立体構造", kMincho, nullptr, kCaption},
    {"Kai1", ControlKind::TextBox, 3120, 1515, 1935, 360, "0", kMincho, nullptr, kFormulaBox},
    {"Kai2", ControlKind::TextBox, 3120, 1980, 800, 360, "0", kGothic, nullptr, kCountBox},
    {"Kai3", ControlKind::TextBox, 3120, 2460, 800, 360, "0", kGothic, nullptr, kCountBox},
    {"Kai4", ControlKind::TextBox, 3120, 2940, 800, 360, "0", kGothic, nullptr, kCountBox},
    {"Kai5", ControlKind::TextBox, 3120, 3420, 800, 360, "0", kGothic, nullptr, kCountBox},
    {"Kai6", ControlKind::TextBox, 3120, 3900, 800, 360, "0", kGothic, nullptr, kCountBox},
    {"Kai7", ControlKind::TextBox, 3135, 4380, 800, 360, "0", kGothic, nullptr, kCountBox},
    {"kai8", ControlKind::ComboBox, 3120, 4860, 1095, 360, "", kMincho, nullptr, kPolarityList},
    {"kai9", ControlKind::ComboBox, 3120, 5340, 2175, 360, "", kMincho, nullptr, kShapeList},
    {"Pict1", ControlKind::PictureBox, 5400, 1860, 2835, 2775},
    {"Cmd4", ControlKind::Button, 5460, 4740, 1275, 375, "立体構造", kButtonFont, nullptr, kDisabled},
    {"Cmd3", ControlKind::Button, 6960, 4740, 1275, 375, "電子式", kButtonFont, nullptr, kDisabled},
};

// The fields of items 2 to 7, in the order they are read.
const char *const kCountFields[] = {"共有電子対", "非共有電子対", "価標数", "単結合", "二重結合", "三重結合"};

// The nine answer controls in marking order; "kai8" and "kai9" are lower case because that is how
// the two lists are named above.
const char *const kAnswerFields[] = {"Kai1", "Kai2", "Kai3", "Kai4", "Kai5", "Kai6", "Kai7", "kai8", "kai9"};

// The question sentence for a row's name. An ion (アンモニウムイオン) is no molecule, so its
// name is not followed by "分子".
QString questionSentence(const QString &name)
{
    // "アンモニウムイオン" gives "アンモニウムイオンについて、…", while a name such as "水" gives "水分子について、…".
    const QString kind = name.endsWith(QStringLiteral("イオン")) ? QString() : QStringLiteral("分子");
    return name + kind + QStringLiteral("について、次の各問いに答えよ。");
}

} // namespace

FrmPro4::FrmPro4(const LessonWindowInfo &lesson)
    : ExerciseWindow(lesson), m_pictureClip1(electronDotStrip()), m_pictureClip2(ballAndStickStrip())
{
    controls().build(client(), kControls);
    std::vector<QWidget *> fields;
    for (const char *name : kAnswerFields)
        fields.push_back(controls().widget(QString::fromLatin1(name)));
    setAnswerItems(std::move(fields));
    // The cell numbers are read when the button is clicked, so each click shows the cell of the
    // set on show.
    connect(controls().get<QPushButton>(QStringLiteral("Cmd3")), &QPushButton::clicked, this,
            platform::guarded([this] { showPicture(m_pictureClip1, m_denshiCell); }));
    connect(controls().get<QPushButton>(QStringLiteral("Cmd4")), &QPushButton::clicked, this,
            platform::guarded([this] { showPicture(m_pictureClip2, m_rittaiCell); }));
}

void FrmPro4::prepareLesson()
{
    // Tab goes from the last answer field to the two picture buttons, in reading order, and then
    // on to the frame's buttons.
    setTabOrder(controls().widget(QStringLiteral("kai9")), controls().widget(QStringLiteral("Cmd4")));
    setTabOrder(controls().widget(QStringLiteral("Cmd4")), controls().widget(QStringLiteral("Cmd3")));
    setTabOrder(controls().widget(QStringLiteral("Cmd3")), controls().widget(QStringLiteral("Cmd1")));
}

void FrmPro4::resetLesson()
{
    // A new set removes the previous molecule's picture.
    controls().get<platform::PaintedPicture>(QStringLiteral("Pict1"))->clear();
}

void FrmPro4::readQuestions()
{
    common::QuestionRows table(common::appState().questionDb(), questionTable(0));
    common::QuestionRow row = table.draw(lesson().drawLimit);
    label(QStringLiteral("Aname"))->setText(questionSentence(row.text("分子名")));
    m_ansFormula = row.text("分子式");
    // Count i of the row fills m_ansCounts[i], in the order of kCountFields; that array must have
    // at least m_ansCounts.size() entries.
    for (std::size_t i = 0; i < m_ansCounts.size(); ++i)
        m_ansCounts[i] = row.number(kCountFields[i]);
    m_ansPolarity = row.text("極性");
    m_ansShape = row.text("立体構造");
    // The two cell numbers are the molecule's places in the electron-dot and ball-and-stick
    // strips.
    m_denshiCell = row.number("ｲﾒｰｼﾞNo");
    m_rittaiCell = row.number("ｲﾒｰｼﾞNo2");
}

void FrmPro4::afterSetCounted()
{
    // Only a counted set enables the buttons, and from then on they stay enabled.
    controls().widget(QStringLiteral("Cmd3"))->setEnabled(true);
    controls().widget(QStringLiteral("Cmd4"))->setEnabled(true);
}

MarkResult FrmPro4::markItem(int item)
{
    QWidget *answer = answerItems().at(std::size_t(item));
    // The formula is normalised before it is compared, but it is written back into the box only
    // when it is right; a wrong answer keeps what was typed.
    if (item == 0) {
        const QString normalised = common::NormalizeAnswer(answerText(answer));
        if (normalised != m_ansFormula)
            return MarkResult::Wrong;
        setAnswerText(answer, normalised);
        return MarkResult::Right;
    }
    // Items 1 through kCounts are the counts: item 3 is compared with m_ansCounts[2].
    if (item <= kCounts)
        return markNumericAnswer(answerText(answer), m_ansCounts.at(std::size_t(item - 1)));
    // The item after the counts is the polarity and the last one is the shape; both are compared
    // exactly as written.
    const QString &expected = item == kCounts + 1 ? m_ansPolarity : m_ansShape;
    return answerText(answer) == expected ? MarkResult::Right : MarkResult::Wrong;
}

void FrmPro4::answerBoxFocused(int ringIndex)
{
    // Stored 1-based, so ring place 3 becomes field 4, and showPicture can tell 0 apart as no
    // field recorded yet.
    m_currentField = short(ringIndex + 1);
}

void FrmPro4::showPicture(const platform::PictureStrip &strip, short cell)
{
    auto *pict1 = controls().get<platform::PaintedPicture>(QStringLiteral("Pict1"));
    // The cell is rendered at the size of Pict1's content area and at its device pixel ratio, so
    // it fills the picture sharply.
    pict1->setPixmap(strip.cell(cell, pict1->contentsArea().size(), pict1->devicePixelRatioF()));
    const std::vector<QWidget *> fields = answerItems();
    // The focus goes back only when a field has been recorded and is within range: field 4 is
    // fields[3], Kai4.
    if (m_currentField >= 1 && m_currentField <= int(fields.size()))
        fields.at(std::size_t(m_currentField - 1))->setFocus(Qt::OtherFocusReason);
}

} // namespace lessons
