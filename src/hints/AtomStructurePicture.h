#pragma once

#include "hints/PosterText.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <vector>

class QPainter;

namespace hints {

// The size in pixels of the atomic-structure hint's picture.
constexpr QSize kAtomStructurePictureSize(589, 434);

const std::vector<PosterText> &atomStructurePictureTexts();

// Places in the picture's pixels.
QPointF atomCentre();
double atomNucleusRadius();
QPointF atomProtonCentre(int index);  // 0, 1
QPointF atomNeutronCentre(int index); // 0, 1
QPointF atomElectronCentre(int index); // 0 above the nucleus, 1 below it
double atomShellRadius(int index);     // 0 innermost .. 2

// The atomic-structure hint's picture: a model atom with its nucleus, protons, neutrons, shells
// and electrons, labelled on the right, and below it how the numbers of particles relate.
void paintAtomStructurePicture(QPainter &painter, const QSizeF &size);

} // namespace hints
