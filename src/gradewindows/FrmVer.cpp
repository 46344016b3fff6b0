/*
 * Builds the version dialog from a fixed control table, closes it on its OK button, and fills the
 * course title and subtitle labels from the settings row. The constructor sets a client size and
 * place in twips before calling load. load replaces them with an outer size and a placement only
 * after both labels are filled. If the engine read throws, the error is shown and the labels keep
 * their table texts.
 */
#include "gradewindows/FrmVer.h"

#include "common/SettingsRow.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QPushButton>

namespace gradewindows {

namespace {

using platform::ControlKind;

// Both copies of the "torvi" label share this font, so the front copy and its shadow one column to
// the right have the same face and size.
constexpr platform::FontLook kWordFont{"ＦＡ ぽぽる", 14.25, true, true};
constexpr platform::FontLook kTitleFont{"ＦＡ ぽぽる", 20.25, true};
constexpr platform::FontLook kProductFont{"ＭＳ Ｐ明朝", 9.75, true};

const QColor kNavy(0, 0, 128);
// Only the product version and date labels use this look, so they sit on the form's own
// background.
const platform::Look kClear{.transparent = true};
const platform::Look kWord{.foreColor = kNavy, .transparent = true};
// The program's name and subtitle from the settings row, centred across at the top.
const platform::Look kName{.transparent = true, .align = platform::Align::CenterTop};

// The shadow of the title comes before the title, so that the title stands above it.
const std::vector<platform::ControlRow> kControls = {
    {"Image2", ControlKind::Image, 480, 240, 480, 480, "", {}, nullptr,
     {.picture = platform::picturePainter(QStringLiteral("icon"))}},
    {"Label1(0)", ControlKind::Label, 1320, 180, 1035, 315, "torvi", kWordFont, nullptr, kWord},
    {"Label1(1)", ControlKind::Label, 1290, 180, 1035, 315, "torvi", kWordFont, nullptr, kWord},
    {"Label2(1)", ControlKind::Label, 1590, 495, 2835, 435, "ポルデナ", kTitleFont, nullptr,
     {.foreColor = QColor(128, 0, 0), .transparent = true}},
    {"Label2(0)", ControlKind::Label, 1560, 480, 2835, 435, "ポルデナ", kTitleFont, nullptr,
     {.foreColor = QColor(192, 0, 0), .transparent = true}},
    {"Label3", ControlKind::Label, 1320, 900, 3195, 285, "Poldena", {"Nimrod", 11.25, true}, nullptr,
     {.foreColor = QColor(128, 0, 128), .transparent = true}},
    {"ValName", ControlKind::Label, 600, 1260, 4515, 315, "－　化学編 Vol２　－", {"ＭＳ 明朝", 14.25, true, true},
     nullptr, kName},
    {"ValSname", ControlKind::Label, 540, 1620, 4635, 435, "", {"ＭＳ 明朝", 14.25, false, true}, nullptr, kName},
    {"Label7", ControlKind::Label, 360, 2100, 4935, 75, "", {}, nullptr,
     {.backColor = QColor(192, 192, 192), .lineBorder = true}},
    {"Label8", ControlKind::Label, 840, 3840, 3015, 285, "Product Version  Ver1.0", kProductFont, nullptr, kClear},
    {"Label9", ControlKind::Label, 840, 4080, 3015, 285, "Product Data      96.11.2", kProductFont, nullptr, kClear},
    {"Command1", ControlKind::Button, 4440, 3840, 900, 420, "ＯＫ", {"ＭＳ Ｐゴシック", 12, true}},
};

} // namespace

FrmVer::FrmVer()
    : Form(QStringLiteral("FrmVer"), QStringLiteral("torvi ﾎﾟﾙﾃﾞﾅのﾊﾞｰｼﾞｮﾝ情報"), platform::BorderStyle::FixedDialog)
{
    setShowInTaskbar(false);
    // Must run before the connect below: get looks up "Command1" among the controls this call
    // creates.
    m_controls.build(client(), kControls);
    // A click only closes the form; the dialog holds nothing to save.
    connect(m_controls.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &QWidget::close);

    // The design size and place, kept when the settings row cannot be read.
    setClientSizeTwips(5595, 4410);
    placeAtTwips(4200, 2970);
    // Runs last because it writes into labels that build created.
    load();
}

void FrmVer::load()
{
    try {
        // Any engine failure from here to close jumps to the catch below, before either size or
        // place is changed.
        engine::Recordset row = common::openSettingsRow();
        m_controls.get<QLabel>(QStringLiteral("ValName"))->setText(engine::toText(row.field(QStringLiteral("ValName"))));
        // An empty or absent subtitle leaves the parentheses alone.
        const QVariant subtitle = row.field(QStringLiteral("ValSname"));
        // A subtitle field holding "基礎" gives the label "（基礎）".
        m_controls.get<QLabel>(QStringLiteral("ValSname"))
            ->setText(QStringLiteral("（%1）").arg(subtitle.isNull() ? QString() : engine::toText(subtitle)));
        row.close();
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
        // Returning here skips the resize and placement, so the size and place from the
        // constructor stay.
        return;
    }
    // Reached only after both fields were read; the outer size replaces the client size set in the
    // constructor.
    setOuterSizeTwips(5715, 4815);
    placeAt(2);
}

} // namespace gradewindows
