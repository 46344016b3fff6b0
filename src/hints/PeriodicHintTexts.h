#pragma once

#include <QString>

#include <vector>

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
const std::vector<ElementFacts> &PeriodicElementFacts();
// The eleven term buttons, index 0 to 10.
const std::vector<TermExplanation> &PeriodicTerms();

// The pop-up text of element place `index`: a line break, the name, an empty line and the
// facts, each line ended by a line break. Index 0, the pop-up itself, has no element: the text
// is the line break alone.
QString ElementFactsText(int index, const QString &newLine);

// The explanation of term button `index`: a line break, then the lines joined by line breaks.
QString TermExplanationText(int index, const QString &newLine);
// The title of term button `index`'s box.
QString TermTitle(int index);
