#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace hints {

// What the twenty element places of the periodic-table hint tell of their element.
struct ElementFacts
{
    const char *symbol;
    const char *name;
    std::vector<const char *> lines;
};

// What a term button of the periodic-table hint explains. The box's title is the term followed
// by "について"; the caption may write the term otherwise.
struct TermExplanation
{
    const char *caption;
    const char *term;
    std::vector<const char *> lines;
};

// Hydrogen to calcium, for element places 1 to 20.
const std::vector<ElementFacts> &periodicElementFacts();
// The eleven term buttons, index 0 to 10.
const std::vector<TermExplanation> &periodicTerms();

// The pop-up text of element place `index`: a line break, the name, an empty line and the
// facts, each line ended by a line break. Index 0, the pop-up itself, has no element: the text
// is the line break alone.
QString elementFactsText(int index);

// Term button `index`: the term its box's title names, and the lines of its explanation, one
// after the other; an empty item stands for an empty line, an empty last item for a final line
// break.
QString termName(int index);
QStringList termLines(int index);

} // namespace hints
