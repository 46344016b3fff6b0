/*
 * Holds the crystal-comparison table as one fixed list of cells in twips and maps each click
 * region to the cell it covers. crystalTableCells hands the whole list to the painter.
 * crystalRegionCell builds a region-to-cell index on its first call and checks that each region
 * from 0 to 35 has exactly one cell. crystalRegionTwips turns that cell into the rectangle where
 * the window places its region, so the picture and the regions come from the same rows.
 */
#include "hints/CrystalTable.h"

#include <stdexcept>
#include <string>

namespace hints {

namespace {

using K = CrystalCellKind;

// The regions overlap their neighbours by one pixel (15 twips): the rule between two cells.
// Cells without a region are written in the same way.
const std::vector<CrystalCell> kCells = {
    {0, 0, 1515, 375, K::ColumnHeading, "結晶の種類", 0},
    {1500, 0, 1515, 375, K::ColumnHeading, "イオン結晶", 1},
    {3000, 0, 1515, 375, K::ColumnHeading, "共有結晶", 2},
    {4500, 0, 3015, 375, K::ColumnHeading, "分子結晶", 3},
    {7500, 0, 1515, 375, K::ColumnHeading, "金属結晶", 4},

    {0, 360, 1515, 735, K::RowHeading, "構成粒子", 5},
    {1500, 360, 1515, 735, K::Value, "イオン", 15},
    {3000, 360, 1515, 735, K::Value, "原子", 16},
    {4500, 360, 3015, 735, K::Value, "分子", 17},
    {7500, 360, 1515, 735, K::Value, "陽イオンと\n自由電子", 18},

    {0, 1080, 1515, 735, K::RowHeading, "結合の種類", 6},
    {1500, 1080, 1515, 735, K::Value, "イオン結合", 19},
    {3000, 1080, 1515, 735, K::Value, "共有結合", 20},
    {4500, 1080, 1515, 735, K::Value, "分子間力", 21},
    {6000, 1080, 1515, 735, K::Value, "分子間力と\n水素結合", 22},
    {7500, 1080, 1515, 735, K::Value, "金属結合", 23},

    {0, 1800, 1515, 375, K::RowHeading, "結合の強さ", 7},
    {1500, 1800, 1515, 375, K::Value, "強い", 24},
    {3000, 1800, 1515, 375, K::Value, "きわめて強い", 25},
    {4500, 1800, 1515, 375, K::Value, "きわめて弱い", 26},
    {6000, 1800, 1515, 375, K::Value, "弱い", 27},
    {7500, 1800, 1515, 375, K::Value, "強い", 28},

    {0, 2160, 1515, 1875, K::RowHeading, "物質の例", 8},
    {1500, 2160, 1515, 1935, K::Value, "ＮａＣｌ\nＫＩ\nＣａＯ", 29},
    {3000, 2160, 1515, 1935, K::Value, "ダイヤモンド\nＳｉＯ2\nケイ素", 30},
    {4500, 2160, 1515, 1875, K::Value, "ドライアイス\nヨウ素\nメタン\nヘリウム", 31},
    {6000, 2160, 1515, 1875, K::Value, "水\nアンモニア\nフッ化水素", 32},
    {7500, 2160, 1515, 1935, K::Value, "鉄\n銅\nナトリウム\nマグネシウム", 33},

    {0, 4080, 375, 1755, K::PropertyHeading, "性質", 9, true},

    {360, 4080, 1155, 375, K::PropertyHeading, "融点", 10},
    {1500, 4080, 1515, 375, K::Value, "高い"},
    {3000, 4080, 1515, 375, K::Value, "きわめて高い"},
    {4500, 4080, 1515, 375, K::Value, "低い"},
    {6000, 4080, 1515, 375, K::Value, "やや高い"},
    {7500, 4080, 1515, 375, K::Value, "高い"},

    {360, 4440, 1155, 375, K::PropertyHeading, "硬さ", 11},
    {1500, 4440, 1515, 375, K::Value, "硬くてもろい"},
    {3000, 4440, 1515, 375, K::Value, "硬い"},
    {4500, 4440, 1515, 375, K::Value, "もろい"},
    {6000, 4440, 1515, 375, K::Value, "もろい"},
    {7500, 4440, 1515, 375, K::Value, "やや硬い"},

    {360, 4800, 1155, 375, K::PropertyHeading, "展性・延性", 12},
    {1500, 4800, 1515, 375, K::Value, "ない"},
    {3000, 4800, 1515, 375, K::Value, "ない"},
    {4500, 4800, 1515, 375, K::Value, "ない"},
    {6000, 4800, 1515, 375, K::Value, "ない"},
    {7500, 4800, 1515, 375, K::Value, "ある"},

    {360, 5160, 1155, 375, K::PropertyHeading, "電気伝導性", 13},
    {1500, 5160, 1515, 375, K::RaisedValue, "よくない", 34},
    {3000, 5160, 1515, 375, K::Value, "よくない"},
    {4500, 5160, 1515, 375, K::Value, "よくない"},
    {6000, 5160, 1515, 375, K::Value, "よくない"},
    {7500, 5160, 1515, 375, K::RaisedValue, "よい", 35},

    {360, 5520, 1155, 375, K::PropertyHeading, "水溶性", 14},
    {1500, 5520, 1515, 375, K::Value, "溶けやすい"},
    {3000, 5520, 1515, 375, K::Value, "溶けにくい"},
    {4500, 5520, 1515, 375, K::Value, "溶けにくい"},
    {6000, 5520, 1515, 375, K::Value, "溶ける"},
    {7500, 5520, 1515, 375, K::Value, "溶けない"},
};

// Cells with region -1 are skipped. A region claimed by two cells, or by none, throws logic_error,
// so a slip in kCells fails on the first lookup instead of showing up as a wrong click.
std::vector<const CrystalCell *> cellsByRegion()
{
    // Every slot starts null so that the second loop can find regions no cell claimed.
    std::vector<const CrystalCell *> byRegion(kCrystalRegionCount, nullptr);
    for (const CrystalCell &cell : kCells) {
        if (cell.region < 0)
            continue;
        // at() also throws out_of_range when a cell's region is 36 or more.
        if (byRegion.at(std::size_t(cell.region)))
            throw std::logic_error("two cells under click region " + std::to_string(cell.region));
        // The pointers into kCells stay valid because kCells is a namespace-scope constant that is
        // never resized.
        byRegion[std::size_t(cell.region)] = &cell;
    }
    // Each of the 36 regions must be filled. A gap in the numbering throws here, naming the first
    // missing region.
    for (int region = 0; region < kCrystalRegionCount; ++region) {
        if (!byRegion[std::size_t(region)])
            throw std::logic_error("no cell under click region " + std::to_string(region));
    }
    return byRegion;
}

} // namespace

const std::vector<CrystalCell> &crystalTableCells()
{
    return kCells;
}

const CrystalCell &crystalRegionCell(int region)
{
    // The index is built once, on the first call. If cellsByRegion throws, the static is left
    // uninitialised and the next call tries again.
    static const std::vector<const CrystalCell *> byRegion = cellsByRegion();
    // The range is checked here so that the unchecked [] below stays in bounds. A negative or
    // too-large region throws out_of_range instead.
    if (region < 0 || region >= kCrystalRegionCount)
        throw std::out_of_range("no click region " + std::to_string(region) + " on the crystal table");
    return *byRegion[std::size_t(region)];
}

QRect crystalRegionTwips(int region)
{
    const CrystalCell &cell = crystalRegionCell(region);
    // The twips come straight from the row. For example, region 29 (the ionic-crystal examples)
    // gives left 1500, top 2160, width 1515 and height 1935.
    return QRect(cell.left, cell.top, cell.width, cell.height);
}

} // namespace hints
