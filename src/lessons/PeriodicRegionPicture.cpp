#include "lessons/PeriodicRegionPicture.h"

#include "periodictable/PeriodicTableGrid.h"
#include "lessons/PeriodicLessonTable.h"

#include <QPainter>

namespace lessons {

namespace {

// A block of cells of one region: groups first..last of periods first..last.
struct RegionBlock
{
    const char *letter;
    int firstGroup, lastGroup;
    int firstPeriod, lastPeriod;
};

// The regions as blocks of cells; a region's letter stands in the middle cell of its first block.
// キ and ク meet at a staircase that runs down from group 13 to group 16.
constexpr RegionBlock kBlocks[] = {
    {"ア", 1, 1, 1, 1},
    {"イ", 1, 1, 2, 6},
    {"ウ", 1, 1, 7, 7},
    {"エ", 2, 2, 2, 3},
    {"オ", 2, 2, 4, 7},
    {"カ", 3, 11, 4, 6},   {"カ", 3, 3, 7, 7},
    {"キ", 12, 12, 4, 6},  {"キ", 13, 13, 3, 6}, {"キ", 14, 14, 4, 6}, {"キ", 15, 15, 5, 6},
    {"キ", 16, 16, 6, 6},
    {"ク", 15, 15, 2, 4},  {"ク", 13, 13, 2, 2}, {"ク", 14, 14, 2, 3}, {"ク", 16, 16, 2, 5},
    {"ケ", 17, 17, 2, 2},
    {"コ", 17, 17, 3, 6},
    {"サ", 18, 18, 1, 1},
    {"シ", 18, 18, 2, 6},
};

const QColor kBoundary(255, 0, 0);
const QColor kLetter(0, 0, 255);

bool contains(const RegionBlock &block, int group, int period)
{
    return group >= block.firstGroup && group <= block.lastGroup && period >= block.firstPeriod
           && period <= block.lastPeriod;
}

// A thick line over the grid line between two neighbouring cells, three pixels wide and long
// enough to close the corners it meets.
void paintBoundary(QPainter &painter, const QRect &first, const QRect &second)
{
    const QRect shared = first.intersected(second);
    periodictable::PeriodicTableGrid::fillSharp(painter, shared.adjusted(-1, -1, 1, 1), kBoundary);
}

} // namespace

QString periodicRegionOf(int group, int period)
{
    for (const RegionBlock &block : kBlocks) {
        if (contains(block, group, period))
            return QString::fromUtf8(block.letter);
    }
    return {};
}

void paintPeriodicRegionPicture(QPainter &painter, const QSizeF &size)
{
    const periodictable::PeriodicTableGrid grid(size);
    paintPeriodicLessonTable(painter, grid, size);

    // Each cell against its right and lower neighbour, the header column and row standing for
    // the edge of the table on the left and top.
    for (int period = 0; period <= periodictable::PeriodicTableGrid::kPeriods; ++period) {
        for (int group = 0; group <= periodictable::PeriodicTableGrid::kGroups; ++group) {
            const QString here = periodicRegionOf(group, period);
            if (here != periodicRegionOf(group + 1, period))
                paintBoundary(painter, grid.cell(group, period), grid.cell(group + 1, period));
            if (here != periodicRegionOf(group, period + 1))
                paintBoundary(painter, grid.cell(group, period), grid.cell(group, period + 1));
        }
    }

    const QFont font = periodictable::PeriodicTableGrid::pictureFont("ＭＳ Ｐゴシック", grid.step() * 2 / 3, true);
    QString lettered;
    for (const RegionBlock &block : kBlocks) {
        const QString letter = QString::fromUtf8(block.letter);
        if (lettered.contains(letter))
            continue;
        lettered += letter;
        grid.writeInCell(painter, (block.firstGroup + block.lastGroup) / 2,
                         (block.firstPeriod + block.lastPeriod) / 2, letter, font, kLetter);
    }
}

} // namespace lessons
