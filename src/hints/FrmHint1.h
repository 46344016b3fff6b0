#pragma once

#include "hints/HintWindow.h"

namespace hints {

// The atomic-structure hint beside lesson 21: a picture of the atom and the relations between
// its numbers of particles, and an OK button that closes the window.
class FrmHint1 : public HintWindow
{
    Q_OBJECT

public:
    FrmHint1();
};

} // namespace hints
