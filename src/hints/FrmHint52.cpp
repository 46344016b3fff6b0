/*
 * Lays out the lattice hint as a grid of lines, labels, three picture boxes and five step buttons,
 * and drives those buttons from the step table. A click maps the button's group and index to its
 * counter, which is its row in the table, and advances that counter's step number in m_stepNo.
 * Opening the window resets every step number to 1 and puts each column's resting cell back.
 * Pictures come from the lattice strip, drawn anew at each box's size and pixel ratio.
 */
#include "hints/FrmHint52.h"

#include "hints/LatticeSteps.h"
#include "hints/LatticeStrip.h"
#include "platform/PaintedPicture.h"
#include "platform/PictureStrip.h"
#include "platform/RunningText.h"

#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace hints {

namespace {

using platform::ControlKind;

// Fixed dialog border, kept out of the task bar, desktop background, 6420 × 6390 twips, and placed
// a third of the way into the free screen space.
const HintWindowInfo kInfo{"FrmHint52", "ヒント画面（結晶格子について）", platform::BorderStyle::FixedDialog, false,
                           QColor(), 6420, 6390, 3};

const platform::FontLook kMincho{"ＭＳ 明朝", 12, true};
const platform::FontLook kPMincho{"ＭＳ Ｐ明朝", 12, true};
const platform::Look kPlain{.transparent = true};
const platform::Look kLatticeName{.foreColor = QColor(128, 0, 0), .transparent = true};

// Only the first two columns' particle counts are buttons (Cmd2 has indices 0 and 1). The
// hexagonal column's count is the plain label ６個 and has no steps. H_label starts with the same
// text as kLatticeRestingText, so it reads the same before any click and after a reset.
const std::vector<platform::ControlRow> kControls = {
    {"Line1", ControlKind::Line, 0, 60, 6240, 60},
    {"Line2", ControlKind::Line, 0, 1680, 6240, 1680},
    {"Line3", ControlKind::Line, 0, 2220, 6240, 2220},
    {"Line4", ControlKind::Line, 0, 2880, 6240, 2880},
    {"Line5", ControlKind::Line, 0, 3540, 6240, 3540},
    {"Line6", ControlKind::Line, 0, 4320, 6240, 4320},
    {"Line7", ControlKind::Line, 0, 60, 0, 4320},
    {"Line8", ControlKind::Line, 1380, 60, 1380, 4320},
    {"Line9", ControlKind::Line, 3000, 60, 3000, 4320},
    {"Line10", ControlKind::Line, 4620, 60, 4620, 4320},
    {"Line11", ControlKind::Line, 6240, 60, 6240, 4320},
    {"Label1", ControlKind::Label, 120, 660, 1155, 315, "単位格子", kMincho, nullptr, kPlain},
    {"Label2", ControlKind::Label, 240, 1800, 975, 315, "格子名", kMincho, nullptr, kPlain},
    {"Label3", ControlKind::Label, 120, 2340, 1155, 495, "含まれる粒子数", kMincho, nullptr, kPlain},
    {"Label4", ControlKind::Label, 240, 3060, 915, 315, "配位数", kMincho, nullptr, kPlain},
    {"Label5", ControlKind::Label, 480, 3840, 495, 315, "例", kMincho, nullptr, kPlain},
    {"Pict1(0)", ControlKind::PictureBox, 1440, 120, 1515, 1515},
    {"Pict1(1)", ControlKind::PictureBox, 3060, 120, 1515, 1515},
    {"Pict1(2)", ControlKind::PictureBox, 4680, 120, 1515, 1515},
    {"Label6", ControlKind::Label, 1440, 1800, 1575, 315, "体心立方格子", kMincho, nullptr, kLatticeName},
    {"Label7", ControlKind::Label, 3060, 1800, 1575, 315, "面心立方格子", kMincho, nullptr, kLatticeName},
    {"Label8", ControlKind::Label, 4680, 1800, 1575, 315, "六方最密構造", kMincho, nullptr, kLatticeName},
    {"Cmd2(0)", ControlKind::Button, 1440, 2280, 1515, 555, "２個", kMincho},
    {"Cmd2(1)", ControlKind::Button, 3060, 2280, 1515, 555, "４個", kMincho},
    {"Label9", ControlKind::Label, 5115, 2430, 975, 315, "６個", kMincho, nullptr, kPlain},
    {"Cmd3(0)", ControlKind::Button, 1440, 2940, 1515, 555, "８個", kMincho},
    {"Cmd3(1)", ControlKind::Button, 3060, 2940, 1515, 555, "１２個", kMincho},
    {"Cmd3(2)", ControlKind::Button, 4680, 2940, 1515, 555, "１２個", kMincho},
    {"Label10", ControlKind::Label, 1500, 3780, 1455, 315, "Ｌｉ，Ｎａ，Ｆｅ", kPMincho, nullptr, kPlain},
    {"Label11", ControlKind::Label, 3060, 3780, 1455, 315, "Ａｌ，Ｃｕ，Ａｇ", kPMincho, nullptr, kPlain},
    {"Label12", ControlKind::Label, 4680, 3780, 1515, 315, "Ｍｇ，Ｚｎ，Ｃｏ", kPMincho, nullptr, kPlain},
    {"H_label", ControlKind::Label, 60, 4440, 4575, 1335, "説明文", {"ＭＳ 明朝", 12, true, true}, nullptr,
     {.backColor = QColor(255, 255, 255), .lineBorder = true}},
    {"Comd1", ControlKind::Button, 4740, 5340, 1455, 375, "閉じる", kPMincho},
};

// The counter of the step button `group`(`index`): its row in the step table.
int counterOf(const QString &group, int index)
{
    // A linear search over the five rows: Cmd2(1) gives counter 1 and Cmd3(0) gives counter 2. A
    // pair with no row is a programming error and throws std::logic_error.
    const std::vector<LatticeStepButton> &buttons = latticeStepButtons();
    for (std::size_t counter = 0; counter < buttons.size(); ++counter) {
        if (group == QLatin1String(buttons[counter].group) && index == buttons[counter].index)
            return int(counter);
    }
    throw std::logic_error("no steps for " + platform::indexedName(group, index).toStdString());
}

} // namespace

FrmHint52::FrmHint52() : HintWindow(kInfo, kControls)
{
    for (const QString &group : {QStringLiteral("Cmd2"), QStringLiteral("Cmd3")})
        controls().onGroupClick(group, this, [this, group](int index) { step(counterOf(group, index)); });
    closeOn(QStringLiteral("Comd1"));
    platform::showAsRunningText(controls().get<QLabel>(QStringLiteral("H_label")));
}

void FrmHint52::load()
{
    HintWindow::load();
    // Every step number starts at 1 on each opening, so the first click on any button shows its
    // first step, whatever was showing when the window last closed.
    m_stepNo.fill(1);
    for (const LatticeStepButton &button : latticeStepButtons())
        showCell(button.pictureBox, button.restingCell);
}

void FrmHint52::showCell(int pictureBox, int cell)
{
    auto *box = controls().get<platform::PaintedPicture>(platform::indexedName(QStringLiteral("Pict1"), pictureBox));
    // The cell is redrawn at the box's contents size and device pixel ratio, so it stays sharp on
    // high-density screens.
    box->setPixmap(latticeStrip().cell(cell, box->contentsArea().size(), box->devicePixelRatioF()));
}

void FrmHint52::step(int counter)
{
    const LatticeStepButton &button = latticeStepButtons()[std::size_t(counter)];
    auto *caption = controls().get<QPushButton>(platform::indexedName(QString::fromLatin1(button.group), button.index));
    auto *explanation = controls().get<QLabel>(QStringLiteral("H_label"));
    int &stepNo = m_stepNo[std::size_t(counter)];
    // A stepNo from 1 to steps.size() shows step stepNo − 1 and advances; a stepNo past the last
    // step rests instead. For Cmd2(0), which has three steps, clicks one to three show cells 14,
    // 15 and 16 with the caption 次へ. The fourth click shows resting cell 0, the resting text and
    // the caption ２個, and sets stepNo back to 1.
    if (stepNo >= 1 && stepNo <= int(button.steps.size())) {
        const LatticeStep &shown = button.steps[std::size_t(stepNo - 1)];
        explanation->setText(QString::fromUtf8(shown.text));
        showCell(button.pictureBox, shown.cell);
        caption->setText(QString::fromUtf8(kLatticeNextCaption));
        ++stepNo;
    } else {
        explanation->setText(QString::fromUtf8(kLatticeRestingText));
        showCell(button.pictureBox, button.restingCell);
        caption->setText(QString::fromUtf8(button.restingCaption));
        stepNo = 1;
    }
}

} // namespace hints
