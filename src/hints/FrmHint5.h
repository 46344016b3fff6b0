#pragma once

#include "hints/HintWindow.h"

// The crystals lesson's hint: a table that compares the four kinds of crystal, with a click
// region over each heading and cell that explains it, and the button that opens the
// crystal-lattice window.
class FrmHint5 : public HintWindow
{
    Q_OBJECT

public:
    FrmHint5();
};
