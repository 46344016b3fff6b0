/*
 * Orders keywords by a Japanese collator, ignoring case, applied to their readings; a keyword
 * without a reading is compared by its own text.
 */
#include "platform/HelpKeywordOrder.h"

#include <algorithm>

namespace platform {

HelpKeywordOrder::HelpKeywordOrder() : m_collator(QLocale(QLocale::Japanese, QLocale::Japan))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void HelpKeywordOrder::readReadings(const QByteArray &readingsFile)
{
    for (const QString &line : QString::fromUtf8(readingsFile).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // Trimming drops a trailing carriage return; lines without exactly two tab-separated
        // fields are skipped, and a later line for one keyword replaces the earlier one.
        const QStringList parts = line.trimmed().split(QLatin1Char('\t'));
        if (parts.size() == 2)
            m_readings.insert(parts[0], parts[1]);
    }
}

QStringList HelpKeywordOrder::sorted(QStringList keywords) const
{
    std::stable_sort(keywords.begin(), keywords.end(), [this](const QString &a, const QString &b) {
        const int byReading = m_collator.compare(readingOf(a), readingOf(b));
        return byReading != 0 ? byReading < 0 : a < b; // one reading, two spellings: a fixed order
    });
    return keywords;
}

} // namespace platform
