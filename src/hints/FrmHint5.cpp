/*
 * Builds the crystals hint from a control table made at construction: the painted crystal table
 * fills the top, and one click region per crystal region sits at the twip rectangle the crystal
 * table gives it. A click on region n looks up message n and shows it in an explanation box titled
 * by its term. The lattice button runs the callback handed in, and the close button closes the
 * window.
 */
#include "hints/FrmHint5.h"

#include "hints/CrystalMessages.h"
#include "hints/CrystalTable.h"
#include "hints/CrystalTablePicture.h"
#include "platform/EventGuard.h"
#include "platform/PaintedPicture.h"

#include <QPushButton>

namespace hints {

namespace {

using platform::ControlKind;

// Fixed single border, shown in the task bar, desktop background (the colour is invalid), 9150 ×
// 6885 twips, and placed a third of the way into the free screen space (divisor 3).
const HintWindowInfo kInfo{"FrmHint5", "ヒント画面（結晶の種類と性質）", platform::BorderStyle::FixedSingle, true,
                           QColor(), 9150, 6885, 3};

const platform::FontLook kButtonFont{"ＭＳ Ｐ明朝", 12, true};

// The picture, a click region over each of its headings and cells where the table of cells puts
// them, then the line and buttons under it.
std::vector<platform::ControlRow> controlTable()
{
    std::vector<platform::ControlRow> rows = {
        {"Image1", ControlKind::Image, 0, 0, 9015, 5865},
    };
    // The regions are named hintbtan(0) to hintbtan(kCrystalRegionCount − 1), so the group click
    // hands the region number straight to explainRegion.
    for (int region = 0; region < kCrystalRegionCount; ++region) {
        const QRect place = crystalRegionTwips(region);
        rows.push_back({platform::indexedName(QStringLiteral("hintbtan"), region), ControlKind::ClickRegion,
                        place.left(), place.top(), place.width(), place.height()});
    }
    rows.insert(rows.end(), {
        {"Label1", ControlKind::Label, 60, 6000, 5835, 315, "画面上をクリックすれば、簡単な説明を表示します。",
         {"ＭＳ 明朝", 11.25, true, true}, nullptr, {.transparent = true}},
        {"Command1", ControlKind::Button, 6000, 5940, 1515, 375, "結晶格子", kButtonFont},
        {"Comd1", ControlKind::Button, 7680, 5940, 1275, 375, "閉じる", kButtonFont},
    });
    return rows;
}

void explainRegion(int region)
{
    const CrystalMessage &message = crystalMessage(region);
    HintWindow::explain(QString::fromUtf8(message.term), crystalMessageParts(message));
}

} // namespace

FrmHint5::FrmHint5(std::function<void()> showLattices) : HintWindow(kInfo, controlTable())
{
    controls().get<platform::PaintedPicture>(QStringLiteral("Image1"))->setPainter(paintCrystalTable);
    controls().onGroupClick(QStringLiteral("hintbtan"), this, explainRegion);
    connect(controls().get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            platform::guarded([showLattices = std::move(showLattices)] {
                // An empty callback leaves the button doing nothing instead of throwing
                // std::bad_function_call.
                if (showLattices)
                    showLattices();
            }));
    closeOn(QStringLiteral("Comd1"));
}

} // namespace hints
