/*
 * Holds the step table that FrmHint52 reads. The row order is the counter order, and FrmHint52
 * keeps one step number per row in an array of five, so adding a row here needs that array to
 * grow.
 */
#include "hints/LatticeSteps.h"

namespace hints {

const char *const kLatticeRestingText = "説明文";
const char *const kLatticeNextCaption = "次へ";

namespace {

// The blanks written \u3000 are ideographic spaces.
const char *const kFaceCentredLayers =
    "面心立方格子は、５個の粒子の層と４個の粒子の層からできており、それらが繰り返し重なっている。";
const char *const kHexagonalLayers =
    "六方最密構造は、７個の粒子の層と３個の粒子の層からできており、それらが繰り返し重なっている。";

// Each row gives group, index, picture box, resting caption, resting cell and steps. A step's text
// mostly repeats the previous one and adds to it, so the explanation builds up click by click. The
// two 12-neighbour rows repeat one text over two steps while the picture changes.
const std::vector<LatticeStepButton> kButtons = {
    {"Cmd2", 0, 0, "２個", 0, {
        {"単位格子中の粒子数は、1/8個×４", 14},
        {"単位格子中の粒子数は、1/8個×４＋\u3000１個", 15},
        {"単位格子中の粒子数は、1/8個×４＋\u3000１個＋1/8個×４で合計２個分となる。理解できましたか。", 16},
    }},
    {"Cmd2", 1, 1, "４個", 4, {
        {"単位格子中の粒子数は、1/8個×４＋\u30001/2個", 18},
        {"単位格子中の粒子数は、1/8個×４＋\u30001/2個×３", 19},
        {"単位格子中の粒子数は、1/8個×４＋\u30001/2個×５", 20},
        {"単位格子中の粒子数は、1/8個×６＋\u30001/2個×６", 21},
        {"単位格子中の粒子数は、1/8個×８＋\u30001/2個×６で合計４個分となる。\u3000\u3000\u3000理解できましたか？", 22},
    }},
    {"Cmd3", 0, 0, "８個", 0, {
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると", 1},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると下から４個", 2},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると下から４個、上から４個で合計８個に囲まれていることになる。", 3},
    }},
    {"Cmd3", 1, 1, "１２個", 4, {
        {"面心立方格子は、５個の粒子の層と４個の粒子の層からできており、", 5},
        {kFaceCentredLayers, 6},
        {kFaceCentredLayers, 7},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると同一層で周りから４個、上から４個さらに下から４個の粒子に囲まれ合計で１２個となる。", 8},
    }},
    {"Cmd3", 2, 2, "１２個", 9, {
        {"六方最密構造は、７個の粒子の層と３個の粒子の層からできており、", 10},
        {kHexagonalLayers, 11},
        {kHexagonalLayers, 12},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると同一層で周りから６個、上から３個さらに下から３個の粒子に囲まれ合計で１２個となる。", 13},
    }},
};

} // namespace

const std::vector<LatticeStepButton> &latticeStepButtons()
{
    return kButtons;
}

} // namespace hints
