// Reading a typed answer as a number, and marking it against the expected whole number.
#include "lessons/AnswerReading.h"

#include <gtest/gtest.h>

namespace {

struct Reading
{
    const char *typed;
    bool isNumber;
    double value;
};

const Reading kReadings[] = {
    {"8", true, 8},
    {"08", true, 8},
    {"008", true, 8},
    {"8.0", true, 8},
    {" 8", true, 8},
    {"8  ", true, 8},
    {"　8　", true, 8}, // ideographic blanks around the number
    {"8.5", true, 8.5},
    {".5", true, 0.5},
    {"8.", true, 8},
    {"+3", true, 3},
    {"-3", true, -3},
    {"８", true, 8},   // full-width digits read as digits
    {"１２", true, 12},
    {"", false, 0},
    {"   ", false, 0},
    {"a", false, 0},
    {"8a", false, 0},
    {"8 8", false, 0},
    {"1e1", false, 0}, // no exponents
    {"0x1", false, 0},
    {".", false, 0},
    {"-", false, 0},
    {"8,0", false, 0},
    {"inf", false, 0},
    {"nan", false, 0},
};

} // namespace

TEST(AnswerReading, TheWholeTextIsReadAsADecimalNumberOrNotAtAll)
{
    for (const Reading &reading : kReadings) {
        const std::optional<double> number = ReadDecimalAnswer(QString::fromUtf8(reading.typed));
        EXPECT_EQ(number.has_value(), reading.isNumber) << '"' << reading.typed << '"';
        if (number && reading.isNumber)
            EXPECT_DOUBLE_EQ(*number, reading.value) << '"' << reading.typed << '"';
    }
}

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
        EXPECT_EQ(MarkNumericAnswer(QString::fromUtf8(c.typed), 8), c.result) << '"' << c.typed << '"';
}
