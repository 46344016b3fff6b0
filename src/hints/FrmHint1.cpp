#include "hints/FrmHint1.h"

#include "hints/AtomStructurePicture.h"
#include "platform/PaintedPicture.h"

namespace hints {

namespace {

using platform::ControlKind;

const HintWindowInfo kInfo{"FrmHint1", "ヒント画面（原子の構造）", platform::BorderStyle::FixedDialog, false,
                           QColor(255, 255, 255), 9075, 7590, 4};

// The window's picture lies at the top left of its inner area, at its natural size.
const std::vector<platform::ControlRow> kControls = {
    {"Picture", ControlKind::Image, 0, 0, 589 * 15, 434 * 15},
    {"Command1", ControlKind::Button, 7500, 6570, 1050, 390, "ＯＫ", {"ＭＳ Ｐゴシック", 12, true}},
};

} // namespace

FrmHint1::FrmHint1() : HintWindow(kInfo, kControls)
{
    controls().get<platform::PaintedPicture>(QStringLiteral("Picture"))->setPainter(paintAtomStructurePicture);
    closeOn(QStringLiteral("Command1"));
}

} // namespace hints
