#include "shell/Clsdata.h"

#include "common/GradeClearing.h"
#include "common/Lessons.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using platform::ControlKind;

constexpr platform::FontLook kLabelFont{"ＭＳ Ｐゴシック", 11.25};
constexpr platform::FontLook kButtonFont{"ＭＳ Ｐゴシック", 12};
const platform::Look kClear{.transparent = true};

// Checkdata(i) stands for lesson i of the lesson table; its label is kLessonLabels[i].
const char *const kLessonLabels[kLessonCount] = {"Label1(0)", "Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)"};

const std::vector<platform::ControlRow> kControls = {
    {"Frame1", ControlKind::Frame, 360, 240, 3345, 2415, "初期化する成績データ"},
    {"Checkdata(0)", ControlKind::CheckBox, 240, 300, 300, 375, "", {}, "Frame1"},
    {"Checkdata(1)", ControlKind::CheckBox, 240, 660, 300, 375, "", {}, "Frame1"},
    {"Checkdata(2)", ControlKind::CheckBox, 240, 1080, 300, 375, "", {}, "Frame1"},
    {"Checkdata(3)", ControlKind::CheckBox, 240, 1500, 300, 375, "", {}, "Frame1"},
    {"Checkdata(4)", ControlKind::CheckBox, 240, 1920, 300, 375, "", {}, "Frame1"},
    {kLessonLabels[0], ControlKind::Label, 540, 360, 2535, 315, kLessons[0].name, kLabelFont, "Frame1", kClear},
    {kLessonLabels[1], ControlKind::Label, 540, 720, 2535, 315, kLessons[1].name, kLabelFont, "Frame1", kClear},
    {kLessonLabels[2], ControlKind::Label, 540, 1140, 2535, 315, kLessons[2].name, kLabelFont, "Frame1", kClear},
    {kLessonLabels[3], ControlKind::Label, 540, 1560, 2535, 315, kLessons[3].name, kLabelFont, "Frame1", kClear},
    {kLessonLabels[4], ControlKind::Label, 540, 1980, 2535, 315, kLessons[4].name, kLabelFont, "Frame1", kClear},
    {"Command1", ControlKind::Button, 540, 2760, 1395, 435, "ｷｬﾝｾﾙ", kButtonFont},
    {"Cmd1", ControlKind::Button, 2280, 2760, 1395, 450, "初期化", kButtonFont},
};

} // namespace

Clsdata::Clsdata()
    : Form(QStringLiteral("Clsdata"), QStringLiteral("成績データの初期化"), platform::BorderStyle::FixedDialog)
{
    m_controls.build(client(), kControls);
    connect(m_controls.get<QPushButton>(QStringLiteral("Cmd1")), &QPushButton::clicked, this, &Clsdata::clearTicked);
    connect(m_controls.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &QWidget::close);
    setShowInTaskbar(false);
    // The design size and place, every time.
    setClientSizeTwips(4065, 3390);
    placeAtTwips(3525, 2145);
}

void Clsdata::clearTicked()
{
    const platform::MsgAnswer answer = platform::MessageBox::show(
        QStringLiteral("全成績データを消去します。\r\nよろしいですか？"), QStringLiteral("確認ウィンドウ"),
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes)
        return;
    for (int i = 0; i < kLessonCount; ++i) {
        if (m_controls.get<QCheckBox>(QStringLiteral("Checkdata(%1)").arg(i))->isChecked())
            ClearSeiseki(kLessons[std::size_t(i)].number);
    }
    platform::MessageBox::show(QStringLiteral("終了しました。"), QStringLiteral("確認ウィンド"),
                               platform::MsgIcon::Information);
    close();
}
