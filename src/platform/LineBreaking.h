#pragma once

#include <QFontMetrics>
#include <QStringList>

namespace platform {

// Whether a line of Japanese text may break before `text[position]`: between phrases, never inside
// a word. A phrase is a run of kanji, katakana, Latin letters, digits and their signs ("4.金属結合",
// "ＮＨ4Ｃｌ", "1/8個") with the hiragana that follow it ("ありません。", "書き込み"), and the
// punctuation that closes it; a line may break after a blank or closing punctuation, before an
// opening bracket, and where a particle ("が", "の", "を" ...), the "て" of a joined verb or the
// ending of a describing word ("含まれる") is followed by anything but hiragana or closing
// punctuation.
bool mayBreakBefore(const QString &text, int position);

// Breaks text into the lines of a box `width` pixels wide as a label shows it: a line break ends a
// line; otherwise each line takes as many whole phrases as fit, and only a phrase longer than a
// whole line is broken inside (between characters, never inside a number with its counter or a
// run of Latin letters, never before closing punctuation). Blanks at the end of a line are dropped.
QStringList wrapIntoLines(const QString &text, const QFontMetrics &metrics, int width);

// Breaks running Japanese text into the lines of a box `width` pixels wide, as its writer laid
// it out: a line break ends a line; a run of ideographic spaces is padding that fills a line up,
// so the text after it starts a new line; a sentence that no longer fits after a "。" starts a
// new line. Elsewhere lines break between phrases as wrapIntoLines does. Padding at the end of a
// line is dropped.
QStringList breakIntoLines(const QString &text, const QFontMetrics &metrics, int width);

} // namespace platform
