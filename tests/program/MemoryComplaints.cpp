/*
 * Fails the current test when a process's stderr text contains any marker from a fixed list of
 * what sanitizers or the C library print on broken memory use, naming every marker found.
 */
#include "MemoryComplaints.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// What a broken memory use or a sanitizer prints when a process ends.
const char *const kMemoryComplaints[] = {
    "AddressSanitizer", "UndefinedBehaviorSanitizer", "LeakSanitizer", "runtime error:", "double free",
    "corruption",       "free(): ",                   "malloc(): ",    "Segmentation",
};

} // namespace

void expectNoMemoryComplaint(const QString &errors)
{
    QStringList found;
    for (const char *complaint : kMemoryComplaints) {
        if (errors.contains(QLatin1String(complaint)))
            found.append(QLatin1String(complaint));
    }
    // All found markers are reported together, followed by the whole stderr text for context.
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString() << " in:\n"
                                 << errors.toStdString();
}
