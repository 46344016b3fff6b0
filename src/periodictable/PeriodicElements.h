#pragma once

#include <QStringView>

#include <vector>

namespace periodictable {

// The three classes the periodic-table hint colours its cells by.
enum class ElementClass {
    TypicalNonmetal, // 典型非金属元素
    TypicalMetal,    // 典型金属元素
    TransitionMetal, // 遷移金属元素
};

// One cell of the periodic table: what it shows, where it stands and its class. The lanthanoid
// and actinoid cells show their word on two lines instead of a symbol.
struct PeriodicElement
{
    const char *symbol;
    int group;  // 1 .. 18
    int period; // 1 .. 7
    ElementClass elementClass;
};

// Every cell of the table the pictures draw: periods 1 to 6 whole, period 7 up to group 3.
const std::vector<PeriodicElement> &periodicElements();

// The cell of an element symbol written in Latin letters ("He"); null for none.
const PeriodicElement *findElement(QStringView symbol);

} // namespace periodictable
