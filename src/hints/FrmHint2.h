#pragma once

#include "hints/HintWindow.h"

namespace hints {

// The periodic-table hint: a periodic table coloured by class, twenty element places over
// hydrogen to calcium that show the element's facts in a yellow pop-up, and eleven term buttons
// that explain periodic properties and families of elements.
class FrmHint2 : public HintWindow
{
    Q_OBJECT

public:
    FrmHint2();

private:
    // A click on element place `index`, or on the pop-up itself (index 0).
    void showElement(int index);
    // A click on the picture where nothing lies over it.
    void hidePopUp();
};

} // namespace hints
