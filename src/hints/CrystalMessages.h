#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace hints {

// The explanations of FrmHint5's click regions: the explained term (the box's title is the term
// followed by "について") and the lines of the text in order.
struct CrystalMessage
{
    int firstRegion, lastRegion; // the regions that show it
    const char *term;
    std::vector<const char *> lines;
    int singleSpacedFrom = 0;    // lines from this index on stand without empty lines between
                                 // them; 0: an empty line stands between every two lines
};

// The message of click region `region` (0 .. 35).
const CrystalMessage &crystalMessage(int region);

// The message's lines as the explanation box sets them apart: a run of single-spaced lines
// becomes one part, its lines joined by line breaks.
QStringList crystalMessageParts(const CrystalMessage &message);

} // namespace hints
