/*
 * Builds the atomic-structure window from a control table, draws one atom row per set through the
 * Data1 data-source control, and marks ten typed numbers against values worked out from that row.
 * The constructor builds the controls, fixes Kai1..Kai10 as the answer items and wires the proton
 * and shell boxes to the Bohr model. Data1 is given its database and table in prepareLesson,
 * during load, and is only refreshed after the base load has run. readQuestions fills m_ansNumber,
 * which markItem compares item by item. Every change to the model goes through changeBohrModel, so
 * the picture is repainted only when the model really changes.
 */
#include "lessons/FrmPro1.h"

#include "common/AppState.h"
#include "common/QuestionRows.h"
#include "lessons/AnswerReading.h"
#include "lessons/BohrModelPicture.h"
#include "platform/DataControl.h"
#include "platform/EventGuard.h"
#include "platform/PaintedPicture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace lessons {

namespace {

using platform::Align;
using platform::ControlKind;
using platform::Look;

const QColor kWhite(255, 255, 255);

const platform::FontLook kMincho{"ＭＳ 明朝", 12, true};
const platform::FontLook kMinchoItalic{"ＭＳ 明朝", 12, true, true};
const platform::FontLook kNumberFont{"ＭＳ Ｐゴシック", 9.75, true};
const platform::FontLook kGothic{"ＭＳ ゴシック", 12, true};
const platform::FontLook kPGothic{"ＭＳ Ｐゴシック", 12, true};

const Look kClear{.transparent = true};
const Look kNuclideNumber{.foreColor = QColor(0, 0, 192), .transparent = true, .align = Align::Right};
// The answer boxes start disabled and take at most three characters; making a set enables and
// empties them.
const Look kAnswerBox{.backColor = kWhite, .align = Align::Center, .enabled = false, .maxLength = 3};
// The check boxes are never shown; they only hold each item's Scored mark for showScoredMarks.
const Look kMark{.visible = false};

// The sentence shown at opening and after each reset; readQuestions puts the element's name in
// front of the same words.
const char *const kQuestionSentence = "で表される原子について、次の各数を求めよ。";

// The constructor builds these rows in this order, and the rest of the file finds each control by
// the name in its first field.
const std::vector<platform::ControlRow> kControls = {
    {"Data1", ControlKind::DataControl, 1980, 180, 1695, 375, "", {}, nullptr, {.visible = false}},
    {"Shape2", ControlKind::Shape, 285, 660, 7830, 675, "", {}, nullptr,
     {.shape = platform::ShapeWidget::Kind::RoundedRectangle, .fill = QColor(255, 255, 128),
      .outline = QColor(0, 0, 0), .outlineWidth = 3}},
    {"Atom1", ControlKind::Label, 465, 780, 255, 255, "0", kNumberFont, nullptr, kNuclideNumber},
    {"Atom2", ControlKind::Label, 465, 960, 255, 255, "0", kNumberFont, nullptr, kNuclideNumber},
    // The symbol's box holds two full-width letters ("Ｓｉ"), and the sentence reads on after it.
    {"Atom", ControlKind::Label, 705, 720, 870, 495, "A", {"ＭＳ ゴシック", 21.75, true}, nullptr,
     {.foreColor = QColor(128, 0, 0), .transparent = true, .wordWrap = false}},
    {"Aname", ControlKind::Label, 1575, 870, 6495, 315, kQuestionSentence, kMinchoItalic, nullptr, kClear},
    {"Picture1", ControlKind::PictureBox, 330, 1590, 4740, 4935},
    {"Label3", ControlKind::Label, 375, 6555, 2295, 345, "ボーアの原子模型", kMinchoItalic, nullptr, kClear},
    {"Label4", ControlKind::Label, 5580, 1680, 1575, 255, "陽 子 の 数", kMincho, nullptr, kClear},
    {"Label5", ControlKind::Label, 5580, 2160, 1515, 255, "原 子 番 号", kMincho, nullptr, kClear},
    {"Label6", ControlKind::Label, 5580, 2640, 1575, 255, "中 性 子 数", kMincho, nullptr, kClear},
    {"Label7", ControlKind::Label, 5580, 3120, 1515, 255, "質  量  数", kMincho, nullptr, kClear},
    {"Label8", ControlKind::Label, 5580, 3600, 1575, 255, "電 子 の 数", kMincho, nullptr, kClear},
    {"Label9", ControlKind::Label, 5580, 4080, 1635, 255, "Ｋ殻の電子数", kMincho, nullptr, kClear},
    {"Label10", ControlKind::Label, 5580, 4560, 1635, 255, "Ｌ殻の電子数", kMincho, nullptr, kClear},
    {"Label11", ControlKind::Label, 5580, 5040, 1635, 255, "Ｍ殻の電子数", kMincho, nullptr, kClear},
    {"Label12", ControlKind::Label, 5580, 5520, 1635, 255, "Ｎ殻の電子数", kMincho, nullptr, kClear},
    {"Label13", ControlKind::Label, 5580, 6000, 1635, 255, "価　電　子", kMincho, nullptr, kClear},
    {"Kai1", ControlKind::TextBox, 7260, 1635, 795, 360, "0", kPGothic, nullptr, kAnswerBox},
    {"Kai2", ControlKind::TextBox, 7260, 2100, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai3", ControlKind::TextBox, 7260, 2580, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai4", ControlKind::TextBox, 7260, 3060, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai5", ControlKind::TextBox, 7260, 3540, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai6", ControlKind::TextBox, 7275, 4020, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai7", ControlKind::TextBox, 7260, 4500, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai8", ControlKind::TextBox, 7260, 4980, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai9", ControlKind::TextBox, 7260, 5460, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Kai10", ControlKind::TextBox, 7260, 5940, 800, 360, "0", kGothic, nullptr, kAnswerBox},
    {"Check1", ControlKind::CheckBox, 8160, 1680, 195, 195, "", {}, nullptr, kMark},
    {"Check2", ControlKind::CheckBox, 8160, 2160, 195, 195, "", {}, nullptr, kMark},
    {"Check3", ControlKind::CheckBox, 8160, 2640, 195, 195, "", {}, nullptr, kMark},
    {"Check4", ControlKind::CheckBox, 8160, 3120, 195, 195, "", {}, nullptr, kMark},
    {"Check5", ControlKind::CheckBox, 8160, 3600, 195, 195, "", {}, nullptr, kMark},
    {"Check6", ControlKind::CheckBox, 8160, 4080, 195, 195, "", {}, nullptr, kMark},
    {"Check7", ControlKind::CheckBox, 8160, 4560, 195, 195, "", {}, nullptr, kMark},
    {"Check8", ControlKind::CheckBox, 8160, 5040, 195, 195, "", {}, nullptr, kMark},
    {"Check9", ControlKind::CheckBox, 8160, 5520, 195, 195, "", {}, nullptr, kMark},
    {"Check10", ControlKind::CheckBox, 8160, 6000, 195, 195, "", {}, nullptr, kMark},
};

// The boxes whose typing the Bohr model follows: the protons, then the K, L, M and N shells.
constexpr int kProtonsBox = 1;
// Shell s (0 for K) is typed in box kai(kFirstShellBox + s); for example, the M shell (s = 2) is
// Kai8.
constexpr int kFirstShellBox = 6;

// Name of answer box k, 1-based: kai(3) is "Kai3"; answer item i (0-based) is kai(i + 1).
QString kai(int k)
{
    return QStringLiteral("Kai%1").arg(k);
}

} // namespace

FrmPro1::FrmPro1(const LessonWindowInfo &lesson) : ExerciseWindow(lesson)
{
    // The controls must be built before any of the lookups below, each of which finds a control by
    // name.
    controls().build(client(), kControls);
    std::vector<QWidget *> boxes;
    // Boxes and check boxes are collected in the same order, so item i is both Kai(i+1) and
    // Check(i+1).
    for (int k = 1; k <= kItems; ++k) {
        boxes.push_back(controls().widget(kai(k)));
        m_marks.push_back(controls().get<QCheckBox>(QStringLiteral("Check%1").arg(k)));
    }
    setAnswerItems(std::move(boxes));
    // The painter reads m_bohr each time it paints, so an update() after a change draws the
    // current model.
    controls().get<platform::PaintedPicture>(QStringLiteral("Picture1"))
        ->setPainter([this](QPainter &painter, const QSizeF &size) { paintBohrModel(painter, size, m_bohr); });
    // Each keystroke in the proton box changes what the nucleus shows, through changeBohrModel.
    connect(controls().get<QLineEdit>(kai(kProtonsBox)), &QLineEdit::textChanged, this, [this](const QString &text) {
        changeBohrModel([&text](BohrModel &model) { model.showProtons(text); });
    });
    // One connection per shell box; each lambda keeps its own shell index and turns it into a
    // Shell.
    for (int shell = 0; shell < kShellCount; ++shell) {
        connect(controls().get<QLineEdit>(kai(kFirstShellBox + shell)), &QLineEdit::textChanged, this,
                [this, shell](const QString &text) {
                    changeBohrModel([&](BohrModel &model) { model.showShell(Shell(shell), text); });
                });
    }
}

platform::DataControl *FrmPro1::data1() const
{
    return controls().get<platform::DataControl>(QStringLiteral("Data1"));
}

// Copies the model, applies the change, then compares the two, so BohrModel must be copyable and
// comparable with ==.
void FrmPro1::changeBohrModel(const std::function<void(BohrModel &)> &change)
{
    const BohrModel before = m_bohr;
    change(m_bohr);
    // A model that shows what it showed already leaves the picture as it is painted.
    if (!(m_bohr == before))
        controls().widget(QStringLiteral("Picture1"))->update();
}

// Runs during load, before the common steps: Data1 is pointed at the question database and at the
// lesson's first question table.
void FrmPro1::prepareLesson()
{
    data1()->setDatabaseName(common::appState().QuestionDbPath);
    data1()->setRecordSource(questionTable(0));
}

void FrmPro1::load()
{
    // The base load runs first; it calls prepareLesson, which sets Data1 up before the refresh
    // below opens the table.
    ExerciseWindow::load();
    // The data-source control opens its table once the window has loaded.
    platform::runGuarded([this] { data1()->refresh(); });
}

void FrmPro1::resetLesson()
{
    // After the emptied boxes have redrawn their shells: back to the bare nucleus.
    label(QStringLiteral("Aname"))->setText(QString::fromUtf8(kQuestionSentence));
    // This goes through changeBohrModel as well, so the picture is repainted only if the emptied
    // boxes left something in the model.
    changeBohrModel([](BohrModel &model) { model.clear(); });
}

// Draws one row from Data1's recordset, limited by the lesson's drawLimit, and shows its symbol
// and its two numbers beside the symbol.
void FrmPro1::readQuestions()
{
    common::QuestionRows table(data1()->recordset());
    common::QuestionRow atom = table.draw(lesson().drawLimit);
    showSymbol(atom.text("元素記号"));
    // Atom2 sits below Atom1, so the atomic number is written below the mass number.
    label(QStringLiteral("Atom2"))->setText(atom.text("原子番号"));
    label(QStringLiteral("Atom1"))->setText(atom.text("質量数"));

    const short atomicNumber = atom.number("原子番号");
    const short massNumber = atom.number("質量数");
    // Protons, atomic number and electrons (items 0, 1 and 4) are all given the row's atomic
    // number.
    m_ansNumber[0] = atomicNumber;
    m_ansNumber[1] = atomicNumber;
    // Neutrons are mass number minus atomic number: a row with 28 and 14 expects 14.
    m_ansNumber[2] = short(massNumber - atomicNumber);
    m_ansNumber[3] = massNumber;
    m_ansNumber[4] = atomicNumber;
    m_ansNumber[5] = atom.number("Ｋ殻");
    m_ansNumber[6] = atom.number("Ｌ殻");
    m_ansNumber[7] = atom.number("Ｍ殻");
    m_ansNumber[8] = atom.number("Ｎ殻");
    m_ansNumber[9] = atom.number("価電子");
    label(QStringLiteral("Aname"))->setText(QStringLiteral("で表される") + atom.text("元素")
                                           + QStringLiteral("原子について、次の各数を求めよ。"));
}

void FrmPro1::showSymbol(const QString &symbol)
{
    QLabel *atom = label(QStringLiteral("Atom"));
    atom->setText(symbol);
    // The sentence reads on a short way after the symbol's ink, one letter or two, whatever room
    // the letters leave at their right; its right edge stays where it is.
    constexpr int kGapPixels = 4;
    QLabel *sentence = label(QStringLiteral("Aname"));
    const QRect place = sentence->geometry();
    // boundingRect's right() is the last column of ink, so +1 is the first column past it; with
    // atom x = 47 and right() = 30, the sentence starts at 47 + 30 + 1 + 4 = 82.
    const int left = atom->x() + atom->fontMetrics().boundingRect(symbol).right() + 1 + kGapPixels;
    // Only the left edge moves: the top and the bottom-right corner stay, so the width grows or
    // shrinks with the symbol.
    sentence->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
}

MarkResult FrmPro1::markItem(int item)
{
    // Item is 0-based: item 2 reads Kai3 and compares it with m_ansNumber[2]; at() throws for an
    // item outside 0..9.
    return markNumericAnswer(controls().get<QLineEdit>(kai(item + 1))->text(), m_ansNumber.at(std::size_t(item)));
}

void FrmPro1::showScoredMarks()
{
    // Each Scored mark in the progress is copied into its check box, in item order.
    for (int item = 0; item < kItems; ++item)
        m_marks[std::size_t(item)]->setChecked(progress().isScored(item));
}

} // namespace lessons
