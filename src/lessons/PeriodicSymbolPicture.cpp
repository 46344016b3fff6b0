/*
 * Draws the picture for symbol questions. It paints the shared lesson table, then writes the Latin
 * symbols of a fixed element list into their cells, all at one size.
 */
#include "lessons/PeriodicSymbolPicture.h"

#include "periodictable/PeriodicElements.h"
#include "periodictable/PeriodicTableGrid.h"
#include "lessons/PeriodicLessonTable.h"

#include <QPainter>

namespace lessons {

namespace {

// The elements whose symbols the picture shows.
constexpr const char *kShownSymbols[] = {
    "H",  "He",                                                    //
    "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne",                //
    "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",                //
    "K",  "Ca", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Br",    //
    "Sr", "Ag", "Sn", "I",                                         //
    "Ba", "Pt", "Au", "Hg", "Pb",
};

} // namespace

void paintPeriodicSymbolPicture(QPainter &painter, const QSizeF &size)
{
    const periodictable::PeriodicTableGrid grid(size);
    paintPeriodicLessonTable(painter, grid, size);
    // The font is half the step in pixels, so a 30-pixel step gives 15-pixel symbols.
    const QFont font = periodictable::PeriodicTableGrid::pictureFont("ＭＳ Ｐゴシック", grid.step() / 2, true);
    for (const char *symbol : kShownSymbols) {
        // Every symbol in kShownSymbols has a row in the element table, so this lookup finds a
        // cell. The result is used without a null check, so any symbol added to the list must also
        // be in that table.
        const periodictable::PeriodicElement *element = periodictable::findElement(QString::fromLatin1(symbol));
        grid.writeInCell(painter, element->group, element->period, QString::fromLatin1(symbol), font);
    }
}

} // namespace lessons
