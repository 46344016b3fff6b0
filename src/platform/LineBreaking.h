#pragma once

#include <QFontMetrics>
#include <QStringList>

namespace platform {

// Breaks running Japanese text into the lines of a box `width` pixels wide, as its writer laid
// it out: a line break ends a line; a run of ideographic spaces is padding that fills a line up,
// so the text after it starts a new line; a sentence that no longer fits after a "。" starts a
// new line. Elsewhere a line breaks between characters, but never between a number and its
// counter ("１個", "1/8個"), inside a run of Latin letters or digits, or before closing
// punctuation. Padding at the end of a line is dropped.
QStringList breakIntoLines(const QString &text, const QFontMetrics &metrics, int width);

} // namespace platform
