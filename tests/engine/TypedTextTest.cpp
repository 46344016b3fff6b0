// Reading what the user typed: blanks, full-width digits, decimal numbers.
#include "engine/TypedText.h"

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

TEST(TypedText, TheWholeTextIsReadAsADecimalNumberOrNotAtAll)
{
    for (const Reading &reading : kReadings) {
        const std::optional<double> number = engine::readDecimal(QString::fromUtf8(reading.typed));
        EXPECT_EQ(number.has_value(), reading.isNumber) << '"' << reading.typed << '"';
        if (number && reading.isNumber)
            EXPECT_DOUBLE_EQ(*number, reading.value) << '"' << reading.typed << '"';
    }
}

