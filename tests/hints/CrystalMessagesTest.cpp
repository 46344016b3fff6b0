// The explanation of every click region of the crystal table, code point for code point.
#include "CrystalExplanations.h"

#include "hints/CrystalMessages.h"
#include "hints/ExplanationText.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Passed both to crystalMessageParts and to explanationText, so every expected explanation text
// must use CR LF between its lines.
const QString kNewLine = QStringLiteral("\r\n");

} // namespace

TEST(CrystalMessages, EveryRegionExplainsItsHeadingOrCellWithTheTextsOfTheTable)
{
    std::set<int> seen;
    for (const ExpectedExplanation &expected : crystalExplanations()) {
        for (int region : expected.regions) {
            SCOPED_TRACE(region);
            const CrystalMessage &message = crystalMessage(region);
            // The title is the message's term followed by について, the same suffix that the
            // explanation box puts after its term.
            EXPECT_EQ(QString::fromUtf8(message.term) + QStringLiteral("について"), QString::fromUtf8(expected.title));
            EXPECT_EQ(explanationText(crystalMessageParts(message, kNewLine), kNewLine), QString::fromUtf8(expected.text));
            seen.insert(region);
        }
    }
    // Being a set, a region listed under two explanations counts once, so this asks for 36
    // distinct regions, and index 36 must already lie past the end of the messages.
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_THROW(crystalMessage(36), std::out_of_range);
}
