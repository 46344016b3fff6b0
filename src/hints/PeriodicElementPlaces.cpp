/*
 * Turns element place numbers into twip rectangles laid over the periodic-table hint's picture.
 */
#include "hints/PeriodicElementPlaces.h"

#include "hints/PeriodicClassPicture.h"
#include "periodictable/PeriodicElements.h"
#include "hints/PeriodicHintTexts.h"
#include "periodictable/PeriodicTableGrid.h"
#include "platform/Twips.h"

#include <QString>

namespace hints {

QRect periodicElementPlaceTwips(int index)
{
    // Places are 1-based, so place 1 reads row 0; an index out of range makes at throw
    // std::out_of_range.
    const ElementFacts &facts = periodicElementFacts().at(std::size_t(index - 1));
    const periodictable::PeriodicElement *element = periodictable::findElement(QString::fromLatin1(facts.symbol));
    // The grid is laid out at the picture's fixed pixel size, and the cell's pixel corner is
    // converted to twips and offset by the picture's place.
    const QPoint cell = periodictable::PeriodicTableGrid(kPeriodicClassPictureSize).cell(*element).topLeft();
    return QRect(kPeriodicHintPictureTwips.left() + int(platform::twips(cell.x())),
                 kPeriodicHintPictureTwips.top() + int(platform::twips(cell.y())), 465, 450);
}

} // namespace hints
