/*
 * Builds the covalent-bond hint window: a painted picture, four term buttons captioned from
 * covalentBondExplanation(0..3), and a close button. The picture is painted by
 * paintCovalentBondPicture. Each Recther button passes its explanation's term and lines to
 * explain, and Comd1 closes the window.
 */
#include "hints/FrmHint4.h"

#include "hints/CovalentBondExplanations.h"
#include "hints/CovalentBondPicture.h"
#include "platform/PaintedPicture.h"

namespace hints {

namespace {

using platform::ControlKind;

const HintWindowInfo kInfo{"FrmHint4", "ヒント画面（共有結合の仕組み）", platform::BorderStyle::FixedSingle, true,
                           QColor(255, 255, 255), 8070, 7680, 3};

const platform::FontLook kTermFont{"ＭＳ 明朝", 11.25, true};

// The term buttons sit in two rows of two below the picture, at columns 480 and 2760.
std::vector<platform::ControlRow> controlTable()
{
    return {
        {"Image1", ControlKind::Image, 0, 0, 7950, 6450},
        {"Recther(0)", ControlKind::Button, 480, 6420, 2175, 315, covalentBondExplanation(0).term, kTermFont},
        {"Recther(1)", ControlKind::Button, 2760, 6420, 2175, 315, covalentBondExplanation(1).term, kTermFont},
        {"Recther(2)", ControlKind::Button, 480, 6780, 2175, 315, covalentBondExplanation(2).term, kTermFont},
        {"Recther(3)", ControlKind::Button, 2760, 6780, 2175, 315, covalentBondExplanation(3).term, kTermFont},
        {"Comd1", ControlKind::Button, 6420, 6660, 1275, 375, "閉じる", {"ＭＳ Ｐ明朝", 12, true}},
    };
}

} // namespace

FrmHint4::FrmHint4() : HintWindow(kInfo, controlTable())
{
    controls().get<platform::PaintedPicture>(QStringLiteral("Image1"))->setPainter(paintCovalentBondPicture);
    controls().onGroupClick(QStringLiteral("Recther"), this, [](int index) {
        const Explanation &explanation = covalentBondExplanation(index);
        // The term is converted from UTF-8. Spacing and ending are left at explain's defaults.
        explain(QString::fromUtf8(explanation.term), explanation.lines);
    });
    closeOn(QStringLiteral("Comd1"));
}

} // namespace hints
