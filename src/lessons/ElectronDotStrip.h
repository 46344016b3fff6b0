#pragma once

#include "platform/PictureStrip.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

class QPainter;

namespace lessons {

// The electron-dot strip: 700 × 400 pixels, four rows of seven cells, one molecule or ion a cell
// as its formula in ElectronDotFormulas says; cell 27 is empty.
constexpr int kElectronDotRows = 4;
constexpr int kElectronDotCells = 28;

// One electron drawn as a dot, in the colour of the atom it comes from.
struct ElectronDot
{
    QPointF centre;
    int atom;
    bool shared; // one of a shared pair, else one of a lone pair
};

// Where everything of one cell lies, in cell units (0 to 100 each way).
struct ElectronDotLayout
{
    std::vector<QPainterPath> symbols; // by atom: the element symbol's outline
    std::vector<QColor> colours; // by atom
    std::vector<ElectronDot> dots;
    QRectF brackets; // the square brackets of an ion; empty for a molecule
    QPainterPath plus; // the charge at the brackets' upper right
};

constexpr double kElectronDotRadius = 1.5;

ElectronDotLayout layOutElectronDotCell(int cell);

// Paints cell `cell` (0 to 27) in its own units (0 to 100 each way).
void paintElectronDotCell(QPainter &painter, int cell);

// The strip as a lesson window holds it, handing out its cells at the size a picture box asks for.
platform::PictureStrip electronDotStrip();

} // namespace lessons
