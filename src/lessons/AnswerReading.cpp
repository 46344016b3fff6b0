/*
 * Reads the typed text through readDecimal and compares the number exactly, with no tolerance,
 * against the expected value.
 */
#include "lessons/AnswerReading.h"

#include "engine/TypedText.h"

namespace lessons {

MarkResult markNumericAnswer(const QString &typed, double expected)
{
    const std::optional<double> number = engine::readDecimal(typed);
    if (!number)
        return MarkResult::NotANumber;
    return *number == expected ? MarkResult::Right : MarkResult::Wrong;
}

} // namespace lessons
