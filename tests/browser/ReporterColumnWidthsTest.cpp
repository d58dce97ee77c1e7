// The Reporter's width texts read and written as config.ini keeps them.
#include <gtest/gtest.h>

#include "browser/ReporterColumnWidths.h"

namespace
{

TEST(ReporterColumnWidthsTest, ReadsLeadingNumbersAndWritesWithoutATrailingComma)
{
    struct Case
    {
        const char* text;
        std::vector<int> widths;
    };
    // Each piece between commas gives its leading number: "80px" gives 80, "abc" and an empty
    // piece give 0, and -5 is raised to 0. A comma at the end opens no further piece, so "," gives
    // one width.
    const Case cases[] = {
        {"", {}},
        {"80,120,60", {80, 120, 60}},
        {"80,,60", {80, 0, 60}},
        {"80px,abc", {80, 0}},
        {"80,120,", {80, 120}},
        {"-5,7", {0, 7}},
        {",", {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReporterColumnWidths::Parse(c.text), c.widths) << c.text;
    // An empty list and an empty text stand for each other in both directions.
    EXPECT_EQ(ReporterColumnWidths::Format({}), "");
    EXPECT_EQ(ReporterColumnWidths::Format({80, 120, 60}), "80,120,60");
    EXPECT_EQ(ReporterColumnWidths::Format({5}), "5");
}

} // namespace
