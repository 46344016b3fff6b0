#pragma once

#include "hints/HintWindow.h"

namespace hints {

// The covalent-bond hint beside lesson 24: a picture of covalent bonds worked through for HCN,
// four buttons that explain a term each, and a button that closes the window.
class FrmHint4 : public HintWindow
{
    Q_OBJECT

public:
    FrmHint4();
};

} // namespace hints
