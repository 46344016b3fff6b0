#pragma once

#include "lessons/BohrModel.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace lessons {

// The Bohr model on its black ground: the red nucleus with its label, the yellow shell circles
// and the blue electron discs, each at its place in twips from the picture's top left. Every
// circle is the largest that fits centred in its box.
namespace bohr_picture {

// The picture box's size in twips.
constexpr int kWidthTwips = 4740;
constexpr int kHeightTwips = 4935;

// Places in logical pixels inside the picture: the circles as drawn, and the nucleus label's box.
QRectF nucleusCircle();
QRectF nucleusLabelBox();
QRectF shellCircle(Shell shell);
QRectF electronDisc(int slot);

// Paints the model as it stands; the ground fills the given size.
void paint(QPainter &painter, const QSizeF &size, const BohrModel &model);

} // namespace bohr_picture

} // namespace lessons
