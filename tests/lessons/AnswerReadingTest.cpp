// Marking a typed answer against the expected whole number.
#include "lessons/AnswerReading.h"

#include <gtest/gtest.h>

TEST(AnswerReading, MarkingComparesNumbersNotTexts)
{
    const struct
    {
        const char *typed;
        MarkResult result;
    } cases[] = {
        {"8", MarkResult::Right},    {"08", MarkResult::Right},     {"8.0", MarkResult::Right},
        {" 8", MarkResult::Right},   {"8.5", MarkResult::Wrong},    {"9", MarkResult::Wrong},
        {"", MarkResult::NotANumber}, {"八", MarkResult::NotANumber},
    };
    for (const auto &c : cases)
        EXPECT_EQ(markNumericAnswer(QString::fromUtf8(c.typed), 8), c.result) << '"' << c.typed << '"';
}
