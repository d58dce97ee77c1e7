// Tests of PortNumberText: the port dialog's reading of the typed port number.
#include <gtest/gtest.h>

#include "receiver/PortNumberText.h"

// Runs a table of texts through ReadPortNumberText: leading blanks, a sign and leading zeros are
// accepted, while anything left behind the digits or a value outside the 32-bit range gives 0, so
// " 12" reads as 12 but "12 " as 0.
TEST(PortNumberTextTest, ReadsDecimalNumbersAndZeroForAnythingElse)
{
    struct Case
    {
        const char* text;
        int expected;
    } const cases[] = {
        {"30", 30},
        {"7", 7},
        {"007", 7},
        {"+5", 5},
        {" 12", 12},
        {"-3", -3},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"abc", 0},
        {"12abc", 0},
        {"12 ", 0},
        {"1.5", 0},
        {"0x1F", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadPortNumberText(c.text), c.expected) << '"' << c.text << '"';
}
