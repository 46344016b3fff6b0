#pragma once

#include "hints/PosterText.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <vector>

class QPainter;

namespace hints {

// The size in pixels of the covalent-bond hint's picture, and the elements of its table.
constexpr QSize kCovalentBondPictureSize(530, 430);
constexpr int kBondTableElementCount = 5;

const std::vector<PosterText> &covalentBondPictureTexts();

// The element of column i (0 H .. 4 Cl) in the table, its colour and where its symbol stands in
// the electron-dot row.
const char *bondTableSymbol(int column);
QColor bondTableColour(int column);
QPointF electronDotSymbolCentre(int column);
// The dots that the electron-dot formula of column i draws, and the strokes of its bond row.
int electronDots(int column);
int bondStrokes(int column);

// The framed table, and the frames of the example's shared pairs (0 .. 3) and lone pair.
QRectF bondTableFrame();
QRectF sharedPairFrame(int index);
QRectF lonePairFrame();

// The covalent-bond hint's picture: what a covalent bond is, a table of the electron-dot formulas,
// unpaired electrons and bond strokes of H, C, N, O and Cl, and HCN worked through as an example
// with its shared and lone pairs and its bonds counted.
void paintCovalentBondPicture(QPainter &painter, const QSizeF &size);

} // namespace hints
