// The sort order of aircraft rows and the merge sort that applies it.
#include <gtest/gtest.h>
#include <functional>
#include <random>

#include "model/CompareAircraftRecords.h"
#include "model/zrAircraftArray.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{

AircraftRecord Row(const wxString& text, int cells = 29)
{
    AircraftRecord r;
    r.Add(zrAircraftAttribute(), cells);
    if (cells > 2)
        r[2].SetString(text);
    return r;
}

// The list's keyed sort puts the rows in the order of the merge sort with the pairwise
// comparison.
void ExpectKeyedOrderIsPairwise(std::vector<AircraftRecord>& rows, int round)
{
    std::vector<AircraftRecord*> keyed;
    for (AircraftRecord& row : rows)
        keyed.push_back(&row);
    std::vector<AircraftRecord*> pairwise = keyed;
    SortAircraftRecords(keyed);
    MergeSortRecords(pairwise, CompareAircraftRecords);
    EXPECT_EQ(keyed, pairwise) << "round " << round;
}

class CompareAircraftRecordsTest : public ConfigFixture
{
protected:
    // In both directions, ten rounds of sixty rows whose sort cells fill sets (given
    // the row's index): the keyed sort's order is the pairwise comparison's.
    void ExpectKeyedOrderIsPairwiseForRows(const std::function<void(zrAircraftAttribute&, int)>& fill)
    {
        for (const bool ascending : {true, false})
        {
            Config().m_sortColumn = 2;
            Config().m_sortDirection = ascending;
            for (int round = 0; round < 10; ++round)
            {
                std::vector<AircraftRecord> rows;
                for (int i = 0; i < 60; ++i)
                {
                    rows.push_back(Row(wxString()));
                    fill(rows.back()[2], i);
                }
                ExpectKeyedOrderIsPairwise(rows, round);
            }
        }
    }

    int Compare(const wxString& x, const wxString& y)
    {
        AircraftRecord a = Row(x), b = Row(y);
        AircraftRecord* pa = &a;
        AircraftRecord* pb = &b;
        return CompareAircraftRecords(&pa, &pb);
    }
};

TEST_F(CompareAircraftRecordsTest, Table)
{
    Config().m_sortColumn = 2;
    Config().m_sortDirection = true;
    struct Case
    {
        const char* x;
        const char* y;
        int ascending;
    };
    const Case cases[] = {
        {"9", "10", -1}, {"10a", "9", -1},  {"abc", "ABC", 0}, {"", "x", 1},
        {"x", "", -1},   {"", "", 1},       {"-5", "3", -1},   {"+7", "7", 0},
        {"-", "0", 0},   {"12.5", "9", -1}, {"007", "7", 0},   {"99999999999999999999", "1", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.x) + " vs " + c.y);
        Config().m_sortDirection = true;
        EXPECT_EQ(Compare(c.x, c.y), c.ascending);
        Config().m_sortDirection = false;
        bool emptyRule = std::string(c.x).empty() || std::string(c.y).empty();
        EXPECT_EQ(Compare(c.x, c.y), emptyRule ? c.ascending : -c.ascending);
    }
    Config().m_sortColumn = -1;
    EXPECT_EQ(Compare("1", "2"), 0);
}

TEST_F(CompareAircraftRecordsTest, BadRowsAreLoggedAndCompareEqual)
{
    Config().m_sortColumn = 2;
    AircraftRecord a = Row("1"), shortRow = Row("", 2);
    AircraftRecord* pa = &a;
    AircraftRecord* ps = &shortRow;
    AircraftRecord* none = nullptr;
    LogCapture log;
    EXPECT_EQ(CompareAircraftRecords(&pa, &ps), 0);
    EXPECT_TRUE(log.Contains("Compare Fail: Col Count"));
    EXPECT_EQ(CompareAircraftRecords(&pa, &none), 0);
    EXPECT_TRUE(log.Contains("Compare Fail: NULL"));
}

// The comparison is not a consistent order (numbers and texts mix); the sort must
// still stay inside the array, keep every row and end.
TEST_F(CompareAircraftRecordsTest, MixedValuesSortSafely)
{
    const char* values[] = {"10",  "9", "10a", "abc", "ABC", "",    "12.5", "-3", "+4", "x",   "",
                            "007", "-", "Z9",  "1e3", "0.5", "200", "b",    "B",  "",   "100", "99a"};
    std::mt19937 rng(7);
    for (bool ascending : {true, false})
    {
        Config().m_sortColumn = 2;
        Config().m_sortDirection = ascending;
        for (int round = 0; round < 20; ++round)
        {
            zrAircraftArray a;
            std::vector<std::string> in;
            for (int i = 0; i < 40; ++i)
            {
                std::string v = values[rng() % (sizeof values / sizeof *values)];
                in.push_back(v);
                a.Add(Row(v));
            }
            a.Sort(CompareAircraftRecords);
            ASSERT_EQ(a.GetCount(), in.size());
            std::multiset<std::string> before(in.begin(), in.end()), after;
            for (size_t i = 0; i < a.GetCount(); ++i)
                after.insert(a[i][2].GetAsString().ToStdString());
            EXPECT_EQ(before, after);
            // Empty texts end up last in both directions.
            bool seenEmpty = false;
            for (size_t i = 0; i < a.GetCount(); ++i)
            {
                bool empty = a[i][2].GetAsString().empty();
                EXPECT_FALSE(seenEmpty && !empty) << "row " << i;
                seenEmpty = seenEmpty || empty;
            }
        }
    }
}

TEST_F(CompareAircraftRecordsTest, NumbersSortByValueAndTiesKeepTheirOrder)
{
    Config().m_sortColumn = 2;
    Config().m_sortDirection = true;
    zrAircraftArray a;
    const char* in[] = {"300", "20",  "",   "1",  "20", "4000", "5",  "60", "7",  "80",
                        "9",   "100", "11", "12", "13", "14",   "15", "16", "-17"};
    for (const char* v : in)
        a.Add(Row(v));
    // Mark the two "20" rows to see that they keep their order.
    a[1].m_flag = true;
    a.Sort(CompareAircraftRecords);
    std::vector<std::string> out;
    for (size_t i = 0; i < a.GetCount(); ++i)
        out.push_back(a[i][2].GetAsString().ToStdString());
    const std::vector<std::string> expected = {"-17", "1",  "5",  "7",  "9",  "11",  "12",  "13",   "14", "15",
                                               "16",  "20", "20", "60", "80", "100", "300", "4000", ""};
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(a[11].m_flag);
    EXPECT_FALSE(a[12].m_flag);

    Config().m_sortDirection = false;
    a.Sort(CompareAircraftRecords);
    EXPECT_EQ(a[0][2].GetAsString(), "4000");
    EXPECT_EQ(a[a.GetCount() - 1][2].GetAsString(), "");

    Config().m_sortColumn = -1; // no sorting: order unchanged
    std::vector<const AircraftRecord*> before;
    for (size_t i = 0; i < a.GetCount(); ++i)
        before.push_back(&a[i]);
    a.Sort(CompareAircraftRecords);
    for (size_t i = 0; i < a.GetCount(); ++i)
        EXPECT_EQ(&a[i], before[i]);
}

// The sort of the list reads each text once and compares folded copies; its order must
// be exactly that of the plain merge sort with the pairwise comparison, whatever the
// texts (letters of both cases beyond ASCII, numbers among words, a zero character).
TEST_F(CompareAircraftRecordsTest, KeyedSortOrdersAsThePairwiseComparison)
{
    // Wide texts: the letters beyond ASCII must not depend on a conversion.
    const wxString values[] = {L"10",
                               L"9",
                               L"10a",
                               L"abc",
                               L"ABC",
                               L"",
                               L"12.5",
                               L"-3",
                               L"+4",
                               L"x",
                               L"007",
                               L"-",
                               L"Z9",
                               L"4CA3F1",
                               L"4ca3f1",
                               L"400025",
                               L"b",
                               L"B",
                               L"99a",
                               L"\u00c4x",
                               L"\u00e4x",
                               L"\u00c9",
                               L"\u00e9",
                               L"ab",
                               L"abc",
                               L"a_b",
                               L"a b",
                               L"aB",
                               L"zz",
                               wxString(L"a\0b", 3),
                               wxString(L"a\0B", 3)};
    std::mt19937 rng(11);
    for (bool ascending : {true, false})
    {
        Config().m_sortColumn = 2;
        Config().m_sortDirection = ascending;
        for (int round = 0; round < 20; ++round)
        {
            std::vector<AircraftRecord> rows;
            for (int i = 0; i < 50; ++i)
                rows.push_back(Row(values[rng() % std::size(values)]));
            ExpectKeyedOrderIsPairwise(rows, round);
        }
    }
}

// Number cells give the keyed sort their values without their texts; among texts that
// are no whole numbers (or among hex and fractional cells) their texts are compared.
// Either way the order is the pairwise comparison's.
TEST_F(CompareAircraftRecordsTest, KeyedSortOfNumberCellsOrdersAsThePairwiseComparison)
{
    const std::function<void(zrAircraftAttribute&, int)> numbers[] = {
        [](zrAircraftAttribute& c, int v) { c.SetInt(v); },
        [](zrAircraftAttribute& c, int v) { c.SetLong(-v); },
        [](zrAircraftAttribute& c, int v) { c.SetTime(int64_t{v} * 1000003); },
        [](zrAircraftAttribute& c, int) { c = zrAircraftAttribute(); }, // an empty cell
    };
    const std::function<void(zrAircraftAttribute&, int)> others[] = {
        [](zrAircraftAttribute& c, int v) { c.SetString(wxString::Format("%d", v)); },
        [](zrAircraftAttribute& c, int v) {
            c.SetInt(v);
            c.SetShowHex(true);
        },
        [](zrAircraftAttribute& c, int v) { c.SetDouble(v / 8.0); },
        [](zrAircraftAttribute& c, int v) { c.SetString(wxString::Format("FL%d", v)); },
    };
    std::mt19937 rng(5);
    for (const bool withOthers : {false, true})
    {
        SCOPED_TRACE(withOthers ? "numbers among other texts" : "numbers alone");
        ExpectKeyedOrderIsPairwiseForRows([&](zrAircraftAttribute& cell, int) {
            const int value = static_cast<int>(rng() % 400) - 100;
            if (withOthers && rng() % 2)
                others[rng() % std::size(others)](cell, value);
            else
                numbers[rng() % std::size(numbers)](cell, value);
        });
    }
}

// Hex cells of six digits (addresses, with letters and without) give the keyed sort
// their values; with a wider hex text, a decimal number or a text in the column their
// texts are compared. Either way the order is the pairwise comparison's.
TEST_F(CompareAircraftRecordsTest, KeyedSortOfHexAddressesOrdersAsThePairwiseComparison)
{
    const int addresses[] = {0x400123, 0x43FFDF, 0x000123, 0x999999, 0xABCDEF, 0x4CA3F1, 0x400123, 0x0000AF};
    const auto hex = [](zrAircraftAttribute& c, int v) {
        c.SetInt(v);
        c.SetShowHex(true);
    };
    struct Mix
    {
        const char* name;
        std::function<void(zrAircraftAttribute&, int)> other; // every fifth row
    };
    const Mix mixes[] = {
        {"addresses alone", hex},
        {"a wider hex value", [&](zrAircraftAttribute& c, int v) { hex(c, v % 2 ? 0x1000000 + v : -v); }},
        {"a hex long", [](zrAircraftAttribute& c, int v) {
             c.SetLong(v);
             c.SetShowHex(true);
         }},
        {"a decimal number", [](zrAircraftAttribute& c, int v) { c.SetInt(v % 1000000); }},
        {"a text", [](zrAircraftAttribute& c, int v) { c.SetString(wxString::Format("%d", v % 1000)); }},
        {"an empty cell", [](zrAircraftAttribute& c, int) { c = zrAircraftAttribute(); }},
    };
    std::mt19937 rng(7);
    for (const Mix& mix : mixes)
    {
        SCOPED_TRACE(mix.name);
        ExpectKeyedOrderIsPairwiseForRows([&](zrAircraftAttribute& cell, int row) {
            const int value = addresses[rng() % std::size(addresses)];
            if (row % 5 == 4)
                mix.other(cell, value);
            else
                hex(cell, value);
        });
    }
}

} // namespace
