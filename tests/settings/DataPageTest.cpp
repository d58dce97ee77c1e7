// Tests of the Data page: spin ranges from the rows, immediate writes, the trail rule, the read-back and the column list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/DataPage.h"
#include "settings/FakeSettingsControls.h"
#include "support/ConfigFixture.h"
#include "support/ScopedLocale.h"
#include "support/StringLists.h"
#include "support/TestLog.h"

namespace
{
// Drives DataPage through fake controls, a fake column list and a fake host. Fill loads the
// configuration into the controls, and a test then edits their texts and calls Changed,
// TrailStepped or MoveColumn as the real controls would. Close stands for the end of the dialog:
// Validate returns the refused texts, and ReadBack stores the valid ones. Corrections are told
// through the host's messages, so the two kinds of feedback are checked separately.
class DataPageTest : public ConfigFixture
{
protected:
    // What the closing does with the page: the refused texts go to the log, then the read-back.
    std::vector<wxString> Close()
    {
        // The problems are gathered before ReadBack runs, so they describe the texts as they were
        // typed.
        std::vector<wxString> problems = m_page.Validate();
        m_page.ReadBack();
        return problems;
    }

    FakeControl m_angle, m_range, m_tick, m_hide, m_removal, m_trail, m_label, m_trailText;
    FakeList m_columns;
    FakeHost m_host;
    // The page uses the fakes declared above for its whole life, so they must be built before it
    // and destroyed after it.
    DataPage m_page{
        Config(), m_host,
        DataPage::Controls{m_angle, m_range, m_tick, m_hide, m_removal, m_trail, m_label, m_trailText, m_columns}};
};

TEST(DataPageRules, TrailIsUnlimitedOrAtLeastThirtySeconds)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 30}, {28, 30}, {29, 0}, {30, 30}, {31, 31}, {10000, 10000}};
    for (auto [given, kept] : cases)
        EXPECT_EQ(DataPage::TrailRule(given), kept) << given;
}

TEST_F(DataPageTest, FillGivesTheSpinBoxesTheRangesAndValuesOfTheirRows)
{
    m_page.Fill();
    struct Case
    {
        // The cases point to the controls themselves, so the loop reads what Fill wrote into them.
        const FakeControl* spin;
        int minimum, maximum;
        const char* value;
    } cases[] = {
        {&m_tick, 0, 100, "8"},
        {&m_hide, 1, 10000, "60"},
        {&m_removal, 30, 10000, "120"},
        {&m_trail, 0, 10000, "0"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.spin->m_minimum, c.minimum) << c.value;
        EXPECT_EQ(c.spin->m_maximum, c.maximum) << c.value;
        EXPECT_EQ(c.spin->m_text, c.value);
    }
    EXPECT_EQ(m_angle.m_text, "1");
    EXPECT_EQ(m_label.m_text, "#I #!c\n#g\n#a");
    EXPECT_EQ(m_trailText.m_text, "Maximum length of trail in seconds. (0 for infinite)");
    // Without a live aircraft list the default columns are listed.
    EXPECT_EQ(m_columns.Count(), 21);
    EXPECT_EQ(m_columns.Row(2), "Hex");

    // The check boxes and the tick interval write at once; the rest waits for the closing.
    m_angle.m_text = "0";
    m_page.Changed(m_angle);
    EXPECT_FALSE(Config().RingAngleLabels);
    m_tick.m_text = "20";
    m_page.Changed(m_tick);
    EXPECT_EQ(Config().RingTickInterval, 20);
    m_hide.m_text = "45";
    // Unlike the tick interval, the hide time stays at its stored 60 although the control shows 45
    // and Changed was called.
    m_page.Changed(m_hide);
    EXPECT_EQ(Config().HideTimeout, 60);
}

TEST_F(DataPageTest, ReadBackCopiesEveryControlAndAsksForTheColumnOrder)
{
    m_page.Fill();
    m_label.m_text = "#c\n#a";
    m_trail.m_text = "45";
    m_removal.m_text = "600";
    m_hide.m_text = "15";
    m_tick.m_text = "24";
    // Even this move without effect makes the closing set m_columnsChanged. With no move at all
    // the flag stays false, as the trail test below expects.
    m_page.MoveColumn(ColumnOrderList::Move::Up); // nothing selected: only the bell
    EXPECT_EQ(m_host.m_bells, 1);
    EXPECT_TRUE(Close().empty());
    EXPECT_TRUE(m_host.m_messages.empty());
    EXPECT_EQ(Config().AircraftLabelFormatString, "#c\n#a");
    EXPECT_EQ(Config().TrailTimeout, 45);
    EXPECT_EQ(Config().RemovalTimeout, 600);
    EXPECT_EQ(Config().HideTimeout, 15);
    EXPECT_EQ(Config().RingTickInterval, 24);
    EXPECT_TRUE(Config().m_columnsChanged);
}

TEST_F(DataPageTest, ATrailBelowThirtyIsCorrectedWithOneMessage)
{
    for (auto [typed, stored] : std::vector<std::pair<const char*, int>>{{"5", 30}, {"29", 0}})
    {
        // The host lives through both passes, so its messages are cleared to let each pass count
        // its own.
        m_host.m_messages.clear();
        m_page.Fill();
        m_trail.m_text = typed;
        // Validate has nothing to report because 5 and 29 lie within the row's range of 0 to
        // 10000. The trail rule acts later, in ReadBack, and speaks through the host.
        EXPECT_TRUE(Close().empty()) << typed;
        EXPECT_EQ(m_host.m_messages, std::vector<wxString>{"Trail minimum length restricted to 30 seconds"}) << typed;
        EXPECT_EQ(Config().TrailTimeout, stored) << typed;
    }
    EXPECT_FALSE(Config().m_columnsChanged);

    // Stepping the spin box corrects the control at once, so the closing says nothing.
    LogCapture log;
    m_host.m_messages.clear();
    m_trail.m_text = "1";
    // TrailStepped writes the corrected value back into the control: 1 becomes 30 here, and 29
    // becomes 0 below.
    m_page.TrailStepped();
    EXPECT_EQ(m_trail.m_text, "30");
    EXPECT_TRUE(log.Contains("1"));
    m_trail.m_text = "29";
    m_page.TrailStepped();
    EXPECT_EQ(m_trail.m_text, "0");
    // The control now holds 0, which the trail rule keeps, so there is nothing left to correct.
    Close();
    EXPECT_TRUE(m_host.m_messages.empty());
}

TEST_F(DataPageTest, JunkNotANumberAndOutOfRangeTextsKeepThePreviousValues)
{
    const char* texts[] = {"abc", "nan", "12abc", "1e400", "", "-5", "20000", "1.5"};
    for (const char* text : texts)
    {
        // Filling again puts the stored values back, so each text is tried from the same start.
        m_page.Fill();
        for (FakeControl* spin : {&m_trail, &m_removal, &m_hide, &m_tick})
            spin->m_text = text;
        // Each of the four spin boxes reports its own problem, and one refused text does not stop
        // the check of the others.
        EXPECT_EQ(Close().size(), 4u) << text;
        EXPECT_TRUE(m_host.m_messages.empty()) << text;
        EXPECT_EQ(Config().TrailTimeout, 0) << text;
        EXPECT_EQ(Config().RemovalTimeout, 120) << text;
        EXPECT_EQ(Config().HideTimeout, 60) << text;
        EXPECT_EQ(Config().RingTickInterval, 8) << text;
    }
    // The hide time's lowest value is 1, the removal time's 30.
    m_page.Fill();
    m_hide.m_text = "0";
    m_removal.m_text = "29";
    // The order counts in this comparison: the removal time is reported before the hide time. The
    // outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Close(), (std::vector<wxString>{
                           "Settings: RemovalTimeout must be a whole number from 30 to 10000. \"29\" was not taken.",
                           "Settings: HideTimeout must be a whole number from 1 to 10000. \"0\" was not taken."}));
    EXPECT_EQ(Config().HideTimeout, 60);
    EXPECT_EQ(Config().RemovalTimeout, 120);
}

TEST_F(DataPageTest, NumbersReadTheSameUnderAGermanDesktop)
{
    ScopedLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    m_page.Fill();
    m_hide.m_text = "1.000"; // a German thousands separator is no whole number here
    m_removal.m_text = "1000";
    // Closing still stores the valid removal time although the hide time is refused, so one bad
    // text does not hold back the others.
    Close();
    EXPECT_EQ(Config().HideTimeout, 60);
    EXPECT_EQ(Config().RemovalTimeout, 1000);
}

TEST_F(DataPageTest, ColumnButtonsMoveRowsAndRebuildTheOrderText)
{
    m_page.Fill();
    EXPECT_FALSE(m_page.m_columnOrderEdited);
    // Row 3 of the default columns is Registration, after "?", Flag and Hex. Moving it to the top
    // swaps it with "?", which lands in row 3.
    m_columns.Select(3);
    m_page.MoveColumn(ColumnOrderList::Move::Top);
    EXPECT_EQ(m_columns.Row(0), "Registration");
    EXPECT_EQ(m_columns.Row(3), "?");
    // The selection follows the moved row, so pressing a button again moves the same column.
    EXPECT_EQ(m_columns.Selection(), 0);
    EXPECT_TRUE(m_page.m_columnOrderEdited);
    EXPECT_TRUE(Config().AircraftListColumnOrder.StartsWith("Registration:-1,Flag:-1,Hex:-1,?:-1,Callsign:-1"));
    m_page.MoveColumn(ColumnOrderList::Move::Up); // already first: the bell, the text rebuilt
    // The earlier move succeeded and rang no bell, so the one bell counted belongs to this refused
    // move.
    EXPECT_EQ(m_host.m_bells, 1);

    // "Default" lists the default columns again; the order text has 21 entries.
    m_page.DefaultColumns();
    EXPECT_EQ(m_columns.Row(0), "?");
    // No column name contains a comma, so 20 commas separate 21 entries.
    EXPECT_EQ(Config().AircraftListColumnOrder.Freq(','), 20u);
    EXPECT_TRUE(Config().AircraftListColumnOrder.EndsWith("Last Seen:-1"));

    // The default label goes into the control and is not the text that Fill showed: it begins with
    // "#i #!r", while the configured one begins with "#I #!c".
    m_page.SetDefaultLabel();
    EXPECT_EQ(m_label.m_text, "#i #!r\n#g\n#a");
}
} // namespace
