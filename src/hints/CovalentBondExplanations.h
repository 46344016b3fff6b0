#pragma once

#include <QString>
#include <QStringList>

namespace hints {

// The four terms of the covalent-bond hint's buttons and the lines that explain each; the button
// of index i shows term i.
struct Explanation
{
    const char *term; // also the caption of its button
    QStringList lines;
};

constexpr int kCovalentBondTermCount = 4;

const Explanation &covalentBondExplanation(int index);

} // namespace hints
