#pragma once

#include <vector>

namespace hints {

// What FrmHint52's step buttons show: each button steps through its explanation one click at a
// time, showing a text in the explanation label and a cell of the lattice strip in its column's
// picture box; the click after the last step puts the resting state back.
struct LatticeStep
{
    const char *text;
    int cell;
};

struct LatticeStepButton
{
    const char *group;          // the button's indexed group and index
    int index;
    int pictureBox;             // index of the Pict1 box it shows its cells in
    const char *restingCaption;
    int restingCell;
    std::vector<LatticeStep> steps;
};

// The five step buttons, in the order of their counters: Cmd2(0), Cmd2(1), Cmd3(0), Cmd3(1), Cmd3(2).
const std::vector<LatticeStepButton> &latticeStepButtons();

// The text of the explanation label and the caption of a button between their steps.
extern const char *const kLatticeRestingText; // "説明文"
extern const char *const kLatticeNextCaption; // "次へ"

} // namespace hints
