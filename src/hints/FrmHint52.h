#pragma once

#include "hints/HintWindow.h"

#include <array>

namespace hints {

// The crystal-lattice hint, opened from the crystal-table hint: a grid with the unit cells of
// three metal lattices, whose particle counts and coordination numbers are buttons that step
// through an explanation, one step a click, with pictures cut from the lattice strip.
class FrmHint52 : public HintWindow
{
    Q_OBJECT

public:
    FrmHint52();

    void load() override;

private:
    void step(int counter);
    void showCell(int pictureBox, int cell);

    std::array<int, 5> m_stepNo{}; // per step button: the step its next click shows; past the last, rest
};

} // namespace hints
