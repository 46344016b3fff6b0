#include "shell/Clsdata.h"

#include "common/GradeClearing.h"
#include "common/Lessons.h"
#include "common/NewLine.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QPushButton>

#include <array>
#include <vector>

namespace shell {

namespace {

using platform::ControlKind;

constexpr platform::FontLook kLabelFont{"ＭＳ Ｐゴシック", 11.25};
constexpr platform::FontLook kButtonFont{"ＭＳ Ｐゴシック", 12};
const platform::Look kClear{.transparent = true};

// The tick box of each lesson of the catalogue, in its order, with the label beside it that shows
// the lesson's name: their names and tops in the frame.
struct LessonBox
{
    const char *box;
    const char *label;
    int boxTop;
    int labelTop;
};

constexpr auto kLessonBoxes = std::to_array<LessonBox>({
    {"Checkdata(0)", "Label1(0)", 300, 360},
    {"Checkdata(1)", "Label1(2)", 660, 720},
    {"Checkdata(2)", "Label1(3)", 1080, 1140},
    {"Checkdata(3)", "Label1(4)", 1500, 1560},
    {"Checkdata(4)", "Label1(5)", 1920, 1980},
});
static_assert(kLessonBoxes.size() == common::kLessons.size(), "one clearing box per lesson");

std::vector<platform::ControlRow> controlRows()
{
    std::vector<platform::ControlRow> rows = {{"Frame1", ControlKind::Frame, 360, 240, 3345, 2415, "初期化する成績データ"}};
    for (const LessonBox &box : kLessonBoxes)
        rows.push_back({box.box, ControlKind::CheckBox, 240, box.boxTop, 300, 375, "", {}, "Frame1"});
    for (std::size_t i = 0; i < common::kLessons.size(); ++i)
        rows.push_back({kLessonBoxes[i].label, ControlKind::Label, 540, kLessonBoxes[i].labelTop, 2535, 315,
                        common::kLessons[i].name, kLabelFont, "Frame1", kClear});
    rows.push_back({"Command1", ControlKind::Button, 540, 2760, 1395, 435, "ｷｬﾝｾﾙ", kButtonFont});
    rows.push_back({"Cmd1", ControlKind::Button, 2280, 2760, 1395, 450, "初期化", kButtonFont});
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
    setClientSizeTwips(4065, 3390);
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
        if (m_controls.get<QCheckBox>(QString::fromUtf8(kLessonBoxes[std::size_t(i)].box))->isChecked())
            ticked.push_back(common::kLessons[std::size_t(i)].number);
    }
    // A clearing that stopped has said so in its own message: nothing has ended well to report.
    if (common::clearLessons(ticked))
        platform::MessageBox::show(QStringLiteral("終了しました。"), QStringLiteral("確認ウィンド"),
                                   platform::MsgIcon::Information);
    close();
}

} // namespace shell
