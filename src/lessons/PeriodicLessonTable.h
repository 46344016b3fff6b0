#pragma once

#include <QSize>
#include <QSizeF>

class QPainter;

namespace periodictable {
class PeriodicTableGrid;
}

namespace lessons {

// The size in pixels of the lesson's two periodic-table pictures.
inline constexpr QSize kPeriodicLessonPictureSize(571, 241);

// What the lesson's two periodic-table pictures share: the light-green header row of groups, the
// yellow header column of periods, the split corner, white cells where elements stand and grey
// cells elsewhere.
void paintPeriodicLessonTable(QPainter &painter, const periodictable::PeriodicTableGrid &grid, const QSizeF &size);

} // namespace lessons
