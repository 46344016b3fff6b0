#pragma once

#include "hints/PosterText.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <vector>

class QPainter;

namespace hints {

// The atomic-structure hint's picture: a model atom with its nucleus, protons, neutrons, shells
// and electrons, labelled on the right, and below it how the numbers of particles relate.
namespace atom_structure_picture {

constexpr QSize kSize(589, 434);

const std::vector<PosterText> &texts();

// Places in the picture's pixels.
QPointF atomCentre();
double nucleusRadius();
QPointF protonCentre(int index);  // 0, 1
QPointF neutronCentre(int index); // 0, 1
QPointF electronCentre(int index); // 0 above the nucleus, 1 below it
double shellRadius(int index);     // 0 innermost .. 2

void paint(QPainter &painter, const QSizeF &size);

} // namespace atom_structure_picture

} // namespace hints
