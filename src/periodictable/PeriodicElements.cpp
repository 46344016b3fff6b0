/*
 * Lists the table cells that the periodic-table pictures draw, each with its symbol, group, period
 * and class, and finds a cell by symbol with a linear search. The one-letter aliases only shorten
 * the rows. findElement returns a pointer into the static vector, which lasts for the program's
 * run.
 */
#include "periodictable/PeriodicElements.h"

#include <QString>

namespace periodictable {

namespace {

constexpr ElementClass N = ElementClass::TypicalNonmetal;
constexpr ElementClass M = ElementClass::TypicalMetal;
constexpr ElementClass T = ElementClass::TransitionMetal;

// Rows run period by period. The group 3 cells of periods 6 and 7 hold two-line half-width
// katakana words instead of symbols, so no Latin symbol matches them.
const std::vector<PeriodicElement> kElements = {
    {"H", 1, 1, N}, {"He", 18, 1, N},

    {"Li", 1, 2, M}, {"Be", 2, 2, M}, {"B", 13, 2, N}, {"C", 14, 2, N},
    {"N", 15, 2, N}, {"O", 16, 2, N}, {"F", 17, 2, N}, {"Ne", 18, 2, N},

    {"Na", 1, 3, M}, {"Mg", 2, 3, M}, {"Al", 13, 3, M}, {"Si", 14, 3, N},
    {"P", 15, 3, N}, {"S", 16, 3, N}, {"Cl", 17, 3, N}, {"Ar", 18, 3, N},

    {"K", 1, 4, M}, {"Ca", 2, 4, M}, {"Sc", 3, 4, T}, {"Ti", 4, 4, T}, {"V", 5, 4, T},
    {"Cr", 6, 4, T}, {"Mn", 7, 4, T}, {"Fe", 8, 4, T}, {"Co", 9, 4, T}, {"Ni", 10, 4, T},
    {"Cu", 11, 4, T}, {"Zn", 12, 4, M}, {"Ga", 13, 4, M}, {"Ge", 14, 4, M}, {"As", 15, 4, N},
    {"Se", 16, 4, N}, {"Br", 17, 4, N}, {"Kr", 18, 4, N},

    {"Rb", 1, 5, M}, {"Sr", 2, 5, M}, {"Y", 3, 5, T}, {"Zr", 4, 5, T}, {"Nb", 5, 5, T},
    {"Mo", 6, 5, T}, {"Tc", 7, 5, T}, {"Ru", 8, 5, T}, {"Rh", 9, 5, T}, {"Pd", 10, 5, T},
    {"Ag", 11, 5, T}, {"Cd", 12, 5, M}, {"In", 13, 5, M}, {"Sn", 14, 5, M}, {"Sb", 15, 5, M},
    {"Te", 16, 5, N}, {"I", 17, 5, N}, {"Xe", 18, 5, N},

    {"Cs", 1, 6, M}, {"Ba", 2, 6, M}, {"ﾗﾝﾀ\nﾉｲﾄﾞ", 3, 6, T}, {"Hf", 4, 6, T}, {"Ta", 5, 6, T},
    {"W", 6, 6, T}, {"Re", 7, 6, T}, {"Os", 8, 6, T}, {"Ir", 9, 6, T}, {"Pt", 10, 6, T},
    {"Au", 11, 6, T}, {"Hg", 12, 6, M}, {"Tl", 13, 6, M}, {"Pb", 14, 6, M}, {"Bi", 15, 6, M},
    {"Po", 16, 6, M}, {"At", 17, 6, N}, {"Rn", 18, 6, N},

    {"Fr", 1, 7, M}, {"Ra", 2, 7, M}, {"ｱｸﾁ\nﾉｲﾄﾞ", 3, 7, T},
};

} // namespace

const std::vector<PeriodicElement> &periodicElements()
{
    return kElements;
}

const PeriodicElement *findElement(QStringView symbol)
{
    for (const PeriodicElement &element : kElements) {
        // Each comparison converts the stored UTF-8 symbol to a QString, because the table keeps
        // plain char strings. The first match is returned.
        if (symbol == QString::fromUtf8(element.symbol))
            return &element;
    }
    // For example, "La" gives null, because lanthanum has no row of its own.
    return nullptr;
}

} // namespace periodictable
