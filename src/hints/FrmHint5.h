#pragma once

#include "hints/HintWindow.h"

#include <functional>

namespace hints {

// The crystals lesson's hint: a table that compares the four kinds of crystal, with a click
// region over each heading and cell that explains it, and the button that opens the
// crystal-lattice window: `showLattices` opens it, as whoever makes this window says.
class FrmHint5 : public HintWindow
{
    Q_OBJECT

public:
    explicit FrmHint5(std::function<void()> showLattices);
};

} // namespace hints
