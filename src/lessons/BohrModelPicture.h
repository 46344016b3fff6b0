#pragma once

#include "lessons/BohrModel.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace lessons {

// The Bohr model's picture box's size in twips.
constexpr int kBohrPictureWidthTwips = 4740;
constexpr int kBohrPictureHeightTwips = 4935;

// Places in logical pixels inside the picture: the circles as drawn, and the nucleus label's box.
QRectF bohrNucleusCircle();
QRectF bohrNucleusLabelBox();
QRectF bohrShellCircle(Shell shell);
QRectF bohrElectronDisc(int slot);

// Paints the Bohr model as it stands on its black ground, which fills the given size: the red
// nucleus with its label, the yellow shell circles and the blue electron discs, each at its place
// in twips from the picture's top left. Every circle is the largest that fits centred in its box.
void paintBohrModel(QPainter &painter, const QSizeF &size, const BohrModel &model);

} // namespace lessons
