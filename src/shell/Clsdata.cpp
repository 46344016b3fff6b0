#include "shell/Clsdata.h"

#include "common/GradeClearing.h"
#include "common/Lessons.h"
#include "common/NewLine.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QPushButton>

#include <vector>

namespace shell {

namespace {

using platform::ControlKind;

constexpr platform::FontLook kLabelFont{"ＭＳ Ｐゴシック", 11.25};
constexpr platform::FontLook kButtonFont{"ＭＳ Ｐゴシック", 12};
const platform::Look kClear{.transparent = true};

// The window's design holds five lessons: a tick box for each, with the lesson's name in a label
// beside it, 60 twips lower. The first box stands at 300 and the second 360 below it; from there
// on the boxes stand 420 apart. Each lesson beyond five makes the frame, the window and the
// place of the buttons below the frame lower by that step of 420 twips.
constexpr int kBoxStep = 420;
constexpr int kExtraHeight = (common::kLessonCount - 5) * kBoxStep;

int boxTop(int index)
{
    return index == 0 ? 300 : 660 + (index - 1) * kBoxStep;
}

// The box of lesson i is "Checkdata(i)"; its label is "Label1(0)" for the first lesson and
// "Label1(i + 1)" after it (the window has no "Label1(1)").
QString boxName(int index)
{
    return QStringLiteral("Checkdata(%1)").arg(index);
}

QString labelName(int index)
{
    return QStringLiteral("Label1(%1)").arg(index == 0 ? 0 : index + 1);
}

std::vector<platform::ControlRow> controlRows()
{
    std::vector<platform::ControlRow> rows = {
        {"Frame1", ControlKind::Frame, 360, 240, 3345, 2415 + kExtraHeight, "初期化する成績データ"}};
    for (int i = 0; i < common::kLessonCount; ++i)
        rows.push_back({boxName(i), ControlKind::CheckBox, 240, boxTop(i), 300, 375, "", {}, "Frame1"});
    for (int i = 0; i < common::kLessonCount; ++i)
        rows.push_back({labelName(i), ControlKind::Label, 540, boxTop(i) + 60, 2535, 315,
                        common::kLessons[std::size_t(i)].name, kLabelFont, "Frame1", kClear});
    rows.push_back({"Command1", ControlKind::Button, 540, 2760 + kExtraHeight, 1395, 435, "ｷｬﾝｾﾙ", kButtonFont});
    rows.push_back({"Cmd1", ControlKind::Button, 2280, 2760 + kExtraHeight, 1395, 450, "初期化", kButtonFont});
    return rows;
}

} // namespace

Clsdata::Clsdata()
    : Form(QStringLiteral("Clsdata"), QStringLiteral("成績データの初期化"), platform::BorderStyle::FixedDialog)
{
    m_controls.build(client(), controlRows());
    connect(m_controls.get<QPushButton>(QStringLiteral("Cmd1")), &QPushButton::clicked, this, &Clsdata::clearTicked);
    connect(m_controls.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &QWidget::close);
    setShowInTaskbar(false);
    // The design size and place, every time.
    setClientSizeTwips(4065, 3390 + kExtraHeight);
    placeAtTwips(3525, 2145);
}

void Clsdata::clearTicked()
{
    const platform::MsgAnswer answer = platform::MessageBox::show(
        QStringLiteral("全成績データを消去します。") + common::kNewLine + QStringLiteral("よろしいですか？"),
        QStringLiteral("確認ウィンドウ"),
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes)
        return;
    std::vector<short> ticked;
    for (int i = 0; i < common::kLessonCount; ++i) {
        if (m_controls.get<QCheckBox>(boxName(i))->isChecked())
            ticked.push_back(common::kLessons[std::size_t(i)].number);
    }
    // A clearing that stopped has said so in its own message: nothing has ended well to report.
    if (common::clearLessons(ticked))
        platform::MessageBox::show(QStringLiteral("終了しました。"), QStringLiteral("確認ウィンド"),
                                   platform::MsgIcon::Information);
    close();
}

} // namespace shell
