// Tests of the Data page's rules: spin ranges from the rows, the trail rule and the read-back at closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/DataPageModel.h"
#include "support/ConfigFixture.h"
#include "support/ScopedLocale.h"

namespace
{
// Runs DataPageModel on plain texts in a Controls value, so no page or fake control is needed.
// Unchanged builds texts that match the configuration, a test alters some of them, and ReadBack
// hands them to the model and returns the messages it gave. The configuration is the shared state:
// the tests look there to see which texts were taken and which were refused.
class DataPageModelTest : public ConfigFixture
{
protected:
    DataPageModel::Controls Unchanged()
    {
        DataPageModel page(Config());
        DataPageModel::Controls controls;
        controls.m_labelFormat = Config().AircraftLabelFormatString;
        controls.m_trailLength = page.Text(DataPageModel::kTrailLength);
        controls.m_removalTime = page.Text(DataPageModel::kRemovalTime);
        controls.m_hideTime = page.Text(DataPageModel::kHideTime);
        controls.m_tickInterval = page.Text(DataPageModel::kTickInterval);
        return controls;
    }
    // The model reports through a callback, and the lambda gathers the messages so that a test can
    // compare their number and wording.
    std::vector<wxString> ReadBack(const DataPageModel::Controls& controls)
    {
        std::vector<wxString> messages;
        DataPageModel(Config()).ReadBack(controls, [&](const wxString& text) { messages.push_back(text); });
        return messages;
    }
};

TEST(DataPageRules, TrailIsUnlimitedOrAtLeastThirtySeconds)
{
    // The rule lets single steps cross the gap between 0 and 30. One step up from 0 gives 1, which
    // becomes 30, and one step down from 30 gives 29, which becomes 0. The other values from 1 to
    // 28 go up to 30.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 30}, {28, 30}, {29, 0}, {30, 30}, {31, 31}, {10000, 10000}};
    for (auto [given, kept] : cases)
        EXPECT_EQ(DataPageModel::TrailRule(given), kept) << given;
}

TEST_F(DataPageModelTest, SpinBoxesTakeTheirRangesAndValuesFromTheRows)
{
    struct Case
    {
        const char* key;
        int minimum, maximum, value;
    } cases[] = {
        {DataPageModel::kTickInterval, 0, 100, 8},
        {DataPageModel::kHideTime, 1, 10000, 60},
        {DataPageModel::kRemovalTime, 30, 10000, 120},
        {DataPageModel::kTrailLength, 0, 10000, 0},
    };
    DataPageModel page(Config());
    for (const Case& c : cases)
    {
        DataPageModel::Spin spin = page.SpinOf(c.key);
        EXPECT_EQ(spin.m_minimum, c.minimum) << c.key;
        EXPECT_EQ(spin.m_maximum, c.maximum) << c.key;
        EXPECT_EQ(spin.m_value, c.value) << c.key;
    }
    EXPECT_TRUE(page.Flag(DataPageModel::kAngleLabels));
    // Set takes the value as text, returns true when it was accepted and writes the configuration
    // at once, with no ReadBack needed.
    EXPECT_TRUE(page.Set(DataPageModel::kAngleLabels, "0"));
    EXPECT_FALSE(Config().RingAngleLabels);
}

TEST_F(DataPageModelTest, ReadBackCopiesEveryControlAndAsksForTheColumnOrder)
{
    DataPageModel::Controls controls;
    controls.m_labelFormat = "#c\n#a";
    controls.m_trailLength = "45";
    controls.m_removalTime = "600";
    controls.m_hideTime = "15";
    controls.m_tickInterval = "24";
    // This flag alone carries the request for a new column order, and ReadBack turns it into
    // m_columnsChanged.
    controls.m_columnOrderEdited = true;
    EXPECT_TRUE(ReadBack(controls).empty());
    EXPECT_EQ(Config().AircraftLabelFormatString, "#c\n#a");
    EXPECT_EQ(Config().TrailTimeout, 45);
    EXPECT_EQ(Config().RemovalTimeout, 600);
    EXPECT_EQ(Config().HideTimeout, 15);
    EXPECT_EQ(Config().RingTickInterval, 24);
    EXPECT_TRUE(Config().m_columnsChanged);
}

TEST_F(DataPageModelTest, ATrailBelowThirtyIsCorrectedWithOneMessage)
{
    // "29" is stored as 0 and not as 30, yet the message is the same for both texts.
    for (auto [typed, stored] : std::vector<std::pair<const char*, int>>{{"5", 30}, {"29", 0}})
    {
        DataPageModel::Controls controls = Unchanged();
        controls.m_trailLength = typed;
        EXPECT_EQ(ReadBack(controls), std::vector<wxString>{"Trail minimum length restricted to 30 seconds"}) << typed;
        EXPECT_EQ(Config().TrailTimeout, stored) << typed;
    }
    // Unchanged does not set m_columnOrderEdited, so correcting the trail must not ask for new
    // columns.
    EXPECT_FALSE(Config().m_columnsChanged);
}

TEST_F(DataPageModelTest, JunkNotANumberAndOutOfRangeTextsKeepThePreviousValues)
{
    // The texts fail in different ways: no number, characters after a number, too large for a
    // double, empty, below each minimum, above each maximum, or not whole.
    const char* texts[] = {"abc", "nan", "12abc", "1e400", "", "-5", "20000", "1.5"};
    for (const char* text : texts)
    {
        DataPageModel::Controls controls = Unchanged();
        controls.m_trailLength = text;
        controls.m_removalTime = text;
        controls.m_hideTime = text;
        controls.m_tickInterval = text;
        // A refused trail text never gets as far as the trail rule, so "-5" gives no message and
        // is not raised to 30.
        EXPECT_TRUE(ReadBack(controls).empty()) << text;
        EXPECT_EQ(Config().TrailTimeout, 0) << text;
        EXPECT_EQ(Config().RemovalTimeout, 120) << text;
        EXPECT_EQ(Config().HideTimeout, 60) << text;
        EXPECT_EQ(Config().RingTickInterval, 8) << text;
    }
    // The hide time's lowest value is 1, the removal time's 30.
    DataPageModel::Controls controls = Unchanged();
    // Both texts are one below the lowest value of their own row. Zero would be valid for the
    // trail and the tick interval.
    controls.m_hideTime = "0";
    controls.m_removalTime = "29";
    ReadBack(controls);
    EXPECT_EQ(Config().HideTimeout, 60);
    EXPECT_EQ(Config().RemovalTimeout, 120);
}

TEST_F(DataPageModelTest, NumbersReadTheSameUnderAGermanDesktop)
{
    // The locale has to be in force while ReadBack reads the numbers, so it is set before the
    // controls are filled.
    ScopedLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    DataPageModel::Controls controls = Unchanged();
    controls.m_hideTime = "1.000"; // a German thousands separator is no whole number here
    // 1000 lies within both ranges, so it is the dot that gets "1.000" refused and not the size of
    // the number.
    controls.m_removalTime = "1000";
    ReadBack(controls);
    EXPECT_EQ(Config().HideTimeout, 60);
    EXPECT_EQ(Config().RemovalTimeout, 1000);
}
} // namespace
