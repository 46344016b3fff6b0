#include "lessons/AnswerReading.h"

#include "engine/TypedText.h"

MarkResult markNumericAnswer(const QString &typed, double expected)
{
    const std::optional<double> number = engine::readDecimal(typed);
    if (!number)
        return MarkResult::NotANumber;
    return *number == expected ? MarkResult::Right : MarkResult::Wrong;
}
