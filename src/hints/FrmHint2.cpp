/*
 * Builds the periodic-table hint window from a control table that is made once. The table holds
 * the picture, a hidden yellow pop-up named atm_hint(0), one click region atm_hint(n) per element
 * fact, placed by periodicElementPlaceTwips(n), a label, and a frame with one button per periodic
 * term. A click on any atm_hint region fills the pop-up with that index's facts. A click on the
 * bare picture hides and empties the pop-up. Each term button passes its name and lines to
 * explain.
 */
#include "hints/FrmHint2.h"

#include "hints/PeriodicClassPicture.h"
#include "hints/PeriodicElementPlaces.h"
#include "hints/PeriodicHintTexts.h"
#include "platform/EventGuard.h"
#include "platform/PaintedPicture.h"

#include <QLabel>

namespace hints {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::indexedName;

const QColor kWhite(255, 255, 255);

const HintWindowInfo kInfo{"FrmHint2", "ヒント画面（元素の周期表）", platform::BorderStyle::FixedSingle, true,
                           kWhite, 9045, 6825, 3};

// The term buttons stand in three columns, filled row by row, within the frame.
constexpr int kTermColumns[] = {300, 3120, 5820};
constexpr int kTermRowTop = 360;
constexpr int kTermRowStep = 360;

std::vector<ControlRow> makeControlTable()
{
    std::vector<ControlRow> rows = {
        {"Image1", ControlKind::Image, kPeriodicHintPictureTwips.left(), kPeriodicHintPictureTwips.top(),
         kPeriodicHintPictureTwips.width(), kPeriodicHintPictureTwips.height(), "", {}, nullptr,
         {.picture = paintPeriodicClassPicture}},
        // The pop-up, over the middle of the table, clear of the element places.
        {"atm_hint(0)", ControlKind::ClickRegion, 1620, 480, 4260, 2655, "", {"ＭＳ 明朝", 11.25, true}, nullptr,
         {.backColor = QColor(255, 255, 192), .border = true, .visible = false}},
    };
    // The element places, each over its element's cell of the picture.
    for (int index = 1; index <= int(periodicElementFacts().size()); ++index) {
        const QRect place = periodicElementPlaceTwips(index);
        rows.push_back({indexedName(QStringLiteral("atm_hint"), index), ControlKind::ClickRegion, place.left(),
                        place.top(), place.width(), place.height()});
    }
    rows.push_back({"Label1", ControlKind::Label, 2220, 3420, 5475, 315, "原子番号１～２０の元素をクリックすると説明を表示！",
                    {"ＭＳ 明朝", 9.75, true, true}, nullptr, {.transparent = true}});
    rows.push_back({"Frame1", ControlKind::Frame, 180, 3900, 8535, 1935, "用語の説明と周期的性質",
                    {"ＭＳ 明朝", 12, true, true}, nullptr, {.backColor = kWhite}});
    for (int index = 0; index < int(periodicTerms().size()); ++index) {
        // Example: index 4 lands in column 3120 at top 360 + 1 × 360 = 720.
        rows.push_back({indexedName(QStringLiteral("Cmdhint"), index), ControlKind::Button, kTermColumns[index % 3],
                        kTermRowTop + index / 3 * kTermRowStep, 2295, 315, periodicTerms()[std::size_t(index)].caption,
                        {"ＭＳ 明朝", 11.25, true}, "Frame1"});
    }
    rows.push_back({"Comd1", ControlKind::Button, 7380, 5880, 1275, 375, "閉じる", {"ＭＳ Ｐ明朝", 12, true}});
    return rows;
}

const std::vector<ControlRow> &controlTable()
{
    // The table is made once and reused by every window, because each row reads the fact and term
    // tables.
    static const std::vector<ControlRow> table = makeControlTable();
    return table;
}

} // namespace

FrmHint2::FrmHint2() : HintWindow(kInfo, controlTable())
{
    // A click on region 0, the pop-up itself, also calls showElement, with index 0.
    controls().onGroupClick(QStringLiteral("atm_hint"), this, [this](int index) { showElement(index); });
    connect(controls().get<platform::PaintedPicture>(QStringLiteral("Image1")), &platform::PaintedPicture::clicked,
            this, platform::guarded([this] { hidePopUp(); }));
    controls().onGroupClick(QStringLiteral("Cmdhint"), this, [](int index) {
        // Term buttons use single spacing and no closing line break, unlike FrmHint4's default
        // call.
        explain(termName(index), termLines(index), LineSpacing::Single, Ending::None);
    });
    closeOn(QStringLiteral("Comd1"));
}

void FrmHint2::showElement(int index)
{
    auto *popUp = controls().get<QLabel>(QStringLiteral("atm_hint(0)"));
    popUp->setVisible(true);
    popUp->setText(elementFactsText(index));
}

void FrmHint2::hidePopUp()
{
    auto *popUp = controls().get<QLabel>(QStringLiteral("atm_hint(0)"));
    popUp->setVisible(false);
    // Clearing the text leaves the pop-up empty until the next element is clicked.
    popUp->setText(QString());
}

} // namespace hints
