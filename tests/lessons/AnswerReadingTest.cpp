// Marking a typed answer against the expected whole number.
#include "lessons/AnswerReading.h"

#include <gtest/gtest.h>

TEST(AnswerReading, MarkingComparesNumbersNotTexts)
{
    const struct
    {
        const char *typed;
        lessons::MarkResult result;
    } cases[] = {
        {"8", lessons::MarkResult::Right},    {"08", lessons::MarkResult::Right},     {"8.0", lessons::MarkResult::Right},
        {" 8", lessons::MarkResult::Right},   {"8.5", lessons::MarkResult::Wrong},    {"9", lessons::MarkResult::Wrong},
        {"", lessons::MarkResult::NotANumber}, {"八", lessons::MarkResult::NotANumber},
    };
    // Marking is against 8. "08", "8.0" and " 8" read as 8 and are Right. "8.5" and "9" are
    // numbers but Wrong. Empty text and 八 are NotANumber.
    for (const auto &c : cases)
        EXPECT_EQ(lessons::markNumericAnswer(QString::fromUtf8(c.typed), 8), c.result) << '"' << c.typed << '"';
}
