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


// Every full-width digit from ０ to ９ reads as its digit, and the full-width signs as theirs; the
// characters beside the digits' range are no digits.
TEST(TypedText, EveryFullWidthDigitAndSignIsReadAndNothingBesideThem)
{
    for (int digit = 0; digit <= 9; ++digit) {
        const QString typed = QString(QChar(char16_t(u'０' + digit))) + QChar(char16_t(u'０' + 9 - digit));
        const std::optional<double> number = engine::readDecimal(typed);
        ASSERT_TRUE(number.has_value()) << digit;
        EXPECT_DOUBLE_EQ(*number, digit * 10 + 9 - digit);
    }
    const struct
    {
        const char *typed;
        double value;
    } signs[] = {{"－３", -3}, {"＋３", 3}, {"−３", -3}, {"１．５", 1.5}, {"．５", 0.5}};
    for (const auto &sign : signs) {
        const std::optional<double> number = engine::readDecimal(QString::fromUtf8(sign.typed));
        ASSERT_TRUE(number.has_value()) << sign.typed;
        EXPECT_DOUBLE_EQ(*number, sign.value) << sign.typed;
    }
    for (const char *beside : {"／", "：", "１／", "：１", "，５", "１，"})
        EXPECT_FALSE(engine::readDecimal(QString::fromUtf8(beside)).has_value()) << beside;
}
