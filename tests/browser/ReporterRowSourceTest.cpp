// The Reporter's rows on real flight-log files: filters, sorts, linked records, edits and their
// refusals, pages, long searches in steps, and a second program recording into the same file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "browser/ReporterFilter.h"
#include "browser/ReporterIdSearch.h"
#include "browser/ReporterLinks.h"
#include "browser/ReporterRowSource.h"
#include "support/SqliteFileRows.h"
#include "browser/FlightLogFixture.h"

namespace
{

// The record ids in the order shown. Only rows found so far are listed, so a search that goes on
// in steps has to be finished before its ids are compared.
std::vector<std::string> Ids(const ReporterRowSource& rows)
{
    std::vector<std::string> ids;
    for (size_t r = 0; r < rows.GetRowCount(); ++r)
        ids.push_back(rows.GetRecordId(static_cast<int>(r)).ToStdString());
    return ids;
}

// The index of a column by its SQL name, whatever its letter case. A name the table lacks gives
// wxNOT_FOUND, which the filter and sort code then has to cope with.
int Column(const ReporterRowSource& rows, const char* sqlName)
{
    return rows.GetColumns().GetSqlNames().Index(sqlName, false);
}

class ReporterRowSourceTest : public FlightLogFixture
{
protected:
    // Builds the query from the operator's display text, shows it and runs the search to its end,
    // so that callers can compare the rows at once.
    ReporterRowSource Filtered(ReporterTable table, const char* column, const char* op, const char* value)
    {
        ReporterRowSource rows(m_db, table);
        rows.Show(ReporterFilter::Build(op, Column(rows, column), wxString::FromUTF8(value),
                                        rows.GetColumns().GetSqlNames()));
        Finish(rows);
        return rows;
    }
    // Lets the search go on, as the grid's timer does, until it has found every row
    // (a minute at most).
    static void Finish(ReporterRowSource& rows)
    {
        // Both the time and the number of steps are bounded, so a search that never ends makes the
        // test's comparison fail and does not hang the run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (int step = 0; step < 1000000 && rows.IsReading() && std::chrono::steady_clock::now() < until; ++step)
        {
            // ReadMore is called for a search on its own thread as well. The short sleep then
            // gives that thread time, where a bare loop would use up the steps while it still
            // works.
            rows.ReadMore(ReporterRowSource::kStepMilliseconds);
            if (rows.IsSearchOnItsOwnThread())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // True when no statement of the connection is left open (no lock is held by it).
    bool NoOpenStatement() { return sqlite3_next_stmt(m_db.GetHandle(), nullptr) == nullptr; }
};

TEST_F(ReporterRowSourceTest, ShowsEveryCellWithItsDisplayNamesAndFindsTheKeyByName)
{
    ReporterRowSource aircraft(m_db, ReporterTable::Aircraft);
    aircraft.Show(ReporterQuery::All());
    ASSERT_EQ(aircraft.GetRowCount(), 5u);
    ASSERT_EQ(aircraft.GetColumnCount(), 10);
    EXPECT_EQ(aircraft.GetColumnLabel(5), "Registration");
    // Ten columns have the indexes 0 to 9, so 10 is the first one past the end. Labels and cells
    // outside the table are empty texts, not errors.
    EXPECT_EQ(aircraft.GetColumnLabel(10), "");
    EXPECT_EQ(aircraft.GetCellText(2, 5), "O'Neil");
    EXPECT_EQ(aircraft.GetCellText(3, 5), "");  // empty text
    EXPECT_EQ(aircraft.GetCellText(4, 5), "");  // NULL
    EXPECT_EQ(aircraft.GetCellText(5, 5), "");  // no such row
    EXPECT_EQ(aircraft.GetCellText(0, 42), ""); // no such column
    // Column 0 is the key of Aircraft. Edits find their record by the key, so the key itself
    // cannot be edited.
    EXPECT_TRUE(aircraft.IsColumnReadOnly(0));
    EXPECT_FALSE(aircraft.IsColumnReadOnly(5));

    // Sessions keeps its stored order, Notes first: the key is the second column.
    ReporterRowSource sessions(m_db, ReporterTable::Sessions);
    sessions.Show(ReporterQuery::All());
    // Code that took column 0 for the key would use the note of a session as its id. The key's
    // position has to come from the table's own description.
    EXPECT_EQ(sessions.GetColumns().GetKeyIndex(), 1);
    EXPECT_EQ(Ids(sessions), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(sessions.GetCellText(2, 0), "O'Hare trip");
    EXPECT_TRUE(sessions.IsColumnReadOnly(1));
    EXPECT_FALSE(sessions.IsColumnReadOnly(0));
    // StartTime is a date, the key takes no cursor, and the note is an ordinary cell.
    EXPECT_EQ(sessions.GetColumns().GetKind(2), ReporterColumnKind::DateTime);
    EXPECT_EQ(sessions.GetColumns().GetKind(1), ReporterColumnKind::NoCursor);
    EXPECT_EQ(sessions.GetColumns().GetKind(0), ReporterColumnKind::Ordinary);
    // A statement left open would keep a read lock on the file and could block another program's
    // writes.
    EXPECT_TRUE(NoOpenStatement());
}

TEST_F(ReporterRowSourceTest, FiltersFollowTheOperatorsWithTheValueBound)
{
    // Each case names a table, a column, an operator, the value typed and the ids expected in
    // record order.
    struct Case
    {
        ReporterTable table;
        const char* column;
        const char* op;
        const char* value;
        std::vector<std::string> ids;
    };
    // Aircraft 5 has a NULL registration, and comparing with NULL is never true, so "Not Equal to"
    // leaves it out but keeps the empty text of aircraft 4. "Similar to" is LIKE over the whole
    // text without letter case: G-AB finds nothing, G-AB% finds 1 and 2.
    const Case cases[] = {
        {ReporterTable::Aircraft, "Registration", "Equal to", "G-ABCD", {"1"}},
        {ReporterTable::Aircraft, "Registration", "Equal to", "g-abcd", {}},
        {ReporterTable::Aircraft, "Registration", "Not Equal to", "G-ABCD", {"2", "3", "4"}},
        {ReporterTable::Aircraft, "Registration", "Similar to", "g-abcd", {"1"}},
        {ReporterTable::Aircraft, "Registration", "Similar to", "G-AB%", {"1", "2"}},
        {ReporterTable::Aircraft, "Registration", "Similar to", "G-AB", {}},
        {ReporterTable::Aircraft, "Registration", "Begins with", "g-ab", {"1", "2"}},
        {ReporterTable::Aircraft, "Registration", "Less than", "H", {"1", "4"}},
        {ReporterTable::Aircraft, "Registration", "More than", "N", {"2", "3"}},
        {ReporterTable::Aircraft, "Registration", "Equal to", "O'Neil", {"3"}},
        {ReporterTable::Aircraft, "Registration", "Begins with", "O'", {"3"}},
        {ReporterTable::Aircraft, "Registration", "Equal to", "x' OR '1'='1", {}},
        {ReporterTable::Aircraft, "Registration", "Match Anything", "G-ABCD", {"1", "2", "3", "4", "5"}},
        {ReporterTable::Aircraft, "Registration", "Equal to", "", {"1", "2", "3", "4", "5"}},
        {ReporterTable::Aircraft, "NoSuchColumn", "Equal to", "G-ABCD", {}},
        {ReporterTable::Flights, "AircraftID", "Equal to", "1", {"1", "3"}},
        {ReporterTable::Flights, "AircraftID", "More than", "2", {"4", "5", "6"}},
        {ReporterTable::Flights, "Callsign", "Begins with", "BAW", {"1", "3"}},
        {ReporterTable::Flights, "Callsign", "Equal to", "O'Brien", {"6"}},
        {ReporterTable::Sessions, "StartTime", "Begins with", "2011-02-04", {"2"}},
        {ReporterTable::Sessions, "Notes", "Similar to", "%trip", {"3"}},
    };
    // "Less than" and "More than" compare by character code: the empty text and G-ABCD come before
    // H, while g-abxy comes after N because small letters follow capitals. An empty value sets no
    // condition and shows every row, but an unknown column shows none.
    for (const Case& c : cases)
    {
        ReporterRowSource rows = Filtered(c.table, c.column, c.op, c.value);
        EXPECT_EQ(Ids(rows), c.ids) << c.column << " " << c.op << " " << c.value;
    }
    // The filter the grid keeps names no text of the user's.
    const ReporterQuery query = ReporterFilter::Build("Begins with", 5, "O'", m_db.GetTableInfoNames("Aircraft"));
    // Column 5 is Registration. The condition holds only a placeholder, and the value travels
    // beside it in m_values, so both must be handed on together.
    EXPECT_EQ(query.m_condition, "\"Registration\" LIKE ?");
    EXPECT_TRUE(ReporterFilter::Build("Match Anything", 5, "x", m_db.GetTableInfoNames("Aircraft")).IsAll());
}

TEST_F(ReporterRowSourceTest, SortPutsEmptyTextsLastKeepsTheFilterAndBreaksTiesByRecord)
{
    ReporterRowSource aircraft(m_db, ReporterTable::Aircraft);
    aircraft.Show(ReporterQuery::All());
    const int registration = Column(aircraft, "Registration");
    // The length of NULL is NULL, which SQLite sorts first, and an empty text is put behind all
    // others. Between them the order is by character code: G-ABCD, O'Neil, g-abxy.
    aircraft.Sort(registration, true);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"5", "1", "3", "2", "4"})); // NULL first, "" last
    // Descending turns round only the middle, now 2, 3, 1. NULL stays first and the empty text
    // last in both directions.
    aircraft.Sort(registration, false);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"5", "2", "3", "1", "4"}));
    // The key has no ties and no empty values, so this is the plain reverse.
    aircraft.Sort(0, false);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // Sorting by an unknown column is not ignored: it leaves no rows at all.
    aircraft.Sort(42, true); // a column the table lacks
    EXPECT_EQ(aircraft.GetRowCount(), 0u);

    // The sort works within the filter: only aircraft 4 and 5 are German. One is empty and the
    // other NULL, whose places are fixed, so both directions give the same order.
    ReporterRowSource germans = Filtered(ReporterTable::Aircraft, "Country", "Equal to", "Germany");
    germans.Sort(registration, true);
    EXPECT_EQ(Ids(germans), (std::vector<std::string>{"5", "4"}));
    germans.Sort(registration, false);
    EXPECT_EQ(Ids(germans), (std::vector<std::string>{"5", "4"}));

    ReporterRowSource flights(m_db, ReporterTable::Flights);
    flights.Show(ReporterQuery::All());
    // Session 3 comes first with flights 5 and 6, then 3 and 4, then 1 and 2. Ties go by rising
    // record id even when the column itself is falling.
    flights.Sort(Column(flights, "SessionID"), false);
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"5", "6", "3", "4", "1", "2"}));
}

TEST_F(ReporterRowSourceTest, LinksFollowTheFlightsBetweenTheTables)
{
    // The key names are looked up in the file, because flight logs differ in them, as the older
    // log at the end of these tests does.
    const ReporterLinks links(FlightLogKeys::Find(m_db));
    struct Case
    {
        ReporterTable table;
        ReporterQuery query;
        std::vector<std::string> ids;
    };
    // Aircraft and sessions are joined only by flights. Aircraft 1 has flights 1 and 3, which lie
    // in sessions 1 and 2; session 3 has flights 5 and 6, which lead to aircraft 3 and 4.
    const Case cases[] = {
        {ReporterTable::Flights, links.FlightsOfAircraft(1), {"1", "3"}},
        {ReporterTable::Sessions, links.SessionsOfAircraft(1), {"1", "2"}},
        {ReporterTable::Aircraft, links.AircraftOfFlight(4), {"3"}},
        {ReporterTable::Sessions, links.SessionOfFlight(4), {"2"}},
        {ReporterTable::Flights, links.FlightsOfSession(3), {"5", "6"}},
        {ReporterTable::Aircraft, links.AircraftOfSession(3), {"3", "4"}},
        {ReporterTable::Flights, links.FlightsOfAircraft(99), {}},
    };
    for (const Case& c : cases)
    {
        // A link query holds a condition on the columns of one table, so it must be shown by a
        // source of that same table.
        ReporterRowSource rows(m_db, c.table);
        rows.Show(c.query);
        EXPECT_EQ(Ids(rows), c.ids) << c.query.m_condition;
    }
}

TEST_F(ReporterRowSourceTest, EditsAreWrittenToTheRecordByItsKeyAndReadBack)
{
    ReporterRowSource sessions(m_db, ReporterTable::Sessions);
    sessions.Show(ReporterQuery::All());
    wxString refusal;
    // The arguments are the row shown and the column, not the record's id: row 2 is session 3, and
    // column 0 is its note.
    ASSERT_TRUE(sessions.SetCellText(2, 0, "it's late", refusal)) << refusal;
    EXPECT_EQ(sessions.GetCellText(2, 0), "it's late");
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Notes FROM Sessions WHERE SessionId = 3;")[0][0], "it's late");
    // The description takes the record's id and writes the value out in quotes, with the
    // apostrophe doubled.
    EXPECT_EQ(sessions.DescribeWrite("3", 0, "it's late"),
              "update Sessions set 'Notes'='it''s late' where SessionID='3';");

    ReporterRowSource flights(m_db, ReporterTable::Flights);
    flights.Show(ReporterQuery::All());
    // Row 5 is flight 6. The column is an integer one, so SQLite turns the text 035000 into the
    // number 35000, and the cell must be read back or it would go on showing the zero typed.
    const int altitude = Column(flights, "FirstAltitude");
    ASSERT_TRUE(flights.SetCellText(5, altitude, "035000", refusal)) << refusal;
    // The column's type decides what is stored, and the cell shows what was stored.
    EXPECT_EQ(flights.GetCellText(5, altitude), "35000");
    EXPECT_EQ(ReadFileRows(m_path, "SELECT typeof(FirstAltitude) FROM Flights WHERE FlightID = 6;")[0][0], "integer");
    // WriteRecord names the record by its id and needs no row position. An empty text is stored as
    // an empty text and does not become NULL.
    ASSERT_TRUE(flights.WriteRecord("4", Column(flights, "Callsign"), "", refusal));
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Callsign IS NULL, Callsign FROM Flights WHERE FlightID = 4;")[0],
              (std::vector<std::string>{"0", ""}));
    EXPECT_TRUE(NoOpenStatement());
}

TEST_F(ReporterRowSourceTest, RefusedEditsAreReportedAndTheRowKeepsWhatTheTableHolds)
{
    ReporterRowSource aircraft(m_db, ReporterTable::Aircraft);
    aircraft.Show(ReporterQuery::All());
    const int registration = Column(aircraft, "Registration");
    wxString refusal;
    EXPECT_FALSE(aircraft.SetCellText(0, 0, "77", refusal)); // the key
    EXPECT_FALSE(refusal.empty());
    EXPECT_FALSE(aircraft.SetCellText(0, 42, "x", refusal));           // no such column
    EXPECT_FALSE(aircraft.SetCellText(9, registration, "x", refusal)); // no such row
    // None of the three refused edits reached the table: there is neither a key 77 nor a
    // registration x.
    EXPECT_EQ(ReadFileRows(m_path, "SELECT count(*) FROM Aircraft WHERE AircraftID = 77 OR Registration = 'x';")[0][0],
              "0");

    // A constraint of the file refuses the value.
    m_db.Execute("CREATE TRIGGER NoBad BEFORE UPDATE OF Registration ON Aircraft WHEN NEW.Registration = 'BAD' "
                 "BEGIN SELECT RAISE(ABORT, 'registration refused'); END;");
    // The text is cleared before each attempt, so what is found in it afterwards comes from this
    // refusal and not from an earlier one.
    refusal.clear();
    EXPECT_FALSE(aircraft.SetCellText(0, registration, "BAD", refusal));
    // The database's own message reaches the user, here the text the trigger raised.
    EXPECT_NE(refusal.Find("registration refused"), wxNOT_FOUND) << refusal;
    EXPECT_EQ(aircraft.GetCellText(0, registration), "G-ABCD");

    // Another program holds the file for writing.
    OtherConnection other(m_path);
    // BEGIN IMMEDIATE takes the write lock at once. The file can still be read, so the cell can be
    // shown with its old text although the edit is refused.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE; UPDATE Aircraft SET Country = 'Wales' WHERE AircraftID = 2;"), SQLITE_OK);
    refusal.clear();
    EXPECT_FALSE(aircraft.SetCellText(1, registration, "G-WXYZ", refusal));
    EXPECT_NE(refusal.Find("locked"), wxNOT_FOUND) << refusal;
    EXPECT_EQ(aircraft.GetCellText(1, registration), "g-abxy");
    ASSERT_EQ(other.Exec("COMMIT;"), SQLITE_OK);

    // The record went away after the grid read its id.
    ASSERT_EQ(other.Exec("DELETE FROM Aircraft WHERE AircraftID = 3;"), SQLITE_OK);
    refusal.clear();
    // The update matches no row, which must count as a refusal. Row 2 stays in the list but its
    // cell is now empty, because the table no longer holds O'Neil.
    EXPECT_FALSE(aircraft.SetCellText(2, registration, "EI-ABC", refusal));
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(aircraft.GetCellText(2, registration), "");
    // Five aircraft less the deleted one: the refused edit did not bring the record back.
    EXPECT_EQ(ReadFileRows(m_path, "SELECT count(*) FROM Aircraft;")[0][0], "4");
    EXPECT_TRUE(NoOpenStatement());
}

TEST_F(ReporterRowSourceTest, PagesAreReadWhenTheGridFirstAsksForThem)
{
    // One transaction around all the inserts spares a commit to disk for each of the 1500 rows.
    m_db.Begin();
    for (int i = 0; i < 1500; ++i)
        m_db.Execute("INSERT INTO Aircraft (ModeS, Registration) VALUES(?, ?);",
                     {wxString::Format("%06X", 0x500000 + i), wxString::Format("N%d", i)});
    m_db.Commit();
    ReporterRowSource aircraft(m_db, ReporterTable::Aircraft);
    aircraft.Show(ReporterQuery::All());
    Finish(aircraft);
    // The table holds 1505 aircraft, but no more than kRowLimit are shown.
    ASSERT_EQ(aircraft.GetRowCount(), static_cast<size_t>(ReporterRowSource::kRowLimit));
    // Showing a query finds the record ids only. The cells are read when one of them is asked for,
    // so after Finish even row 0 is not fetched.
    EXPECT_FALSE(aircraft.IsRowFetched(0));
    EXPECT_EQ(aircraft.GetCellText(0, 5), "G-ABCD");
    // Asking for row 0 brought in the page of rows 0 to 99 and nothing beyond it.
    EXPECT_TRUE(aircraft.IsRowFetched(99));
    EXPECT_FALSE(aircraft.IsRowFetched(100));
    // Five aircraft of the fixture come first, so row 999 is the insert with i = 994. Its page is
    // read without the pages between, as row 500 shows.
    EXPECT_EQ(aircraft.GetCellText(999, 5), "N994");
    EXPECT_FALSE(aircraft.IsRowFetched(500));
}

TEST_F(ReporterRowSourceTest, ALongSearchGoesOnInStepsAndFindsTheSameRows)
{
    m_db.Begin();
    // Every seventh insert from i = 3 on is a needle, which makes 429 in 3000. The other altitudes
    // stay below 3000 and cannot be mistaken for 99999.
    for (int i = 0; i < 3000; ++i)
        m_db.Execute("INSERT INTO Flights (SessionID, AircraftID, Callsign, FirstAltitude) VALUES(1, 1, ?, ?);",
                     {i % 7 == 3 ? wxString("NEEDLE") : wxString::Format("X%d", i), i % 7 == 3 ? 99999 : i});
    m_db.Commit();
    // The reference is read with the ordinary limits and run to its end.
    ReporterRowSource whole = Filtered(ReporterTable::Flights, "FirstAltitude", "Equal to", "99999");
    ASSERT_FALSE(whole.IsReading());
    ASSERT_EQ(whole.GetRowCount(), 429u);

    // An unindexed column is looked for in ranges of ids, each step adding what it found.
    ReporterRowSource stepped(m_db, ReporterTable::Flights);
    stepped.SetReadLimits(0, 250); // a step of one statement; 250 ids in the first range
    stepped.Show(ReporterFilter::Build("Equal to", Column(stepped, "FirstAltitude"), "99999",
                                       stepped.GetColumns().GetSqlNames()));
    // Show returns before the search is complete. A range of 250 ids can hold at most 36 needles,
    // so the first count is well below 429.
    ASSERT_TRUE(stepped.IsReading());
    const size_t first = stepped.GetRowCount();
    EXPECT_LT(first, 429u);
    int steps = 0;
    for (; steps < 1000 && stepped.IsReading(); ++steps)
    {
        const size_t before = stepped.GetRowCount();
        // The result says whether rows were added, not whether the search is over. A step can find
        // nothing while ranges remain, so the loop has to ask IsReading.
        const bool changed = stepped.ReadMore(0);
        EXPECT_EQ(changed, stepped.GetRowCount() != before);
        EXPECT_GE(stepped.GetRowCount(), before); // rows are only added, in their final order
    }
    // More than one step is needed here, otherwise the limits had no effect and the search was
    // never split.
    EXPECT_GT(steps, 1);
    EXPECT_FALSE(stepped.IsReading());
    // Ranges are searched in rising order of ids, so adding at the end gives the same order as the
    // search in one go.
    EXPECT_EQ(Ids(stepped), Ids(whole));
    EXPECT_EQ(stepped.GetCellText(428, Column(stepped, "Callsign")), "NEEDLE");
    EXPECT_TRUE(NoOpenStatement());

    // An indexed column finds the same rows, in record order.
    EXPECT_EQ(Ids(Filtered(ReporterTable::Flights, "Callsign", "Equal to", "NEEDLE")), Ids(whole));

    // A search that finds nothing says so when it has looked at every range.
    ReporterRowSource none(m_db, ReporterTable::Flights);
    none.SetReadLimits(0, 250);
    none.Show(ReporterFilter::Build("Similar to", Column(none, "Notes"), "go-around", none.GetColumns().GetSqlNames()));
    // Until IsReading turns false, a row count of 0 means only that nothing has been found yet.
    for (int step = 0; step < 1000 && none.IsReading(); ++step)
        none.ReadMore(0);
    EXPECT_FALSE(none.IsReading());
    EXPECT_EQ(none.GetRowCount(), 0u);
}

// Every way a sort can go (the column's index in order, one statement, the best of each
// range of ids, in steps on this thread or all at once on threads of their own) gives
// the order SQLite gives the sort's own statement.
TEST_F(ReporterRowSourceTest, EveryWayOfSortingGivesTheSortsOrder)
{
    m_db.Begin();
    // Ids far apart, so that the table's ids span more than a small table's; values of
    // every kind: NULL, empty texts and blobs, numbers, texts, ties.
    for (int i = 0; i < 400; ++i)
    {
        // The first test that fits decides: i = 143 is a multiple of 11 and 13 and gives NULL, not
        // an empty text. An ordinary value is a letter and a number, and i = 1 and i = 186 both
        // give B001, a tie that only the record id can break.
        const SqlValue callsign = i % 11 == 0   ? SqlValue()
                                  : i % 13 == 0 ? SqlValue("")
                                  : i % 17 == 0 ? SqlValue(static_cast<long long>(i))
                                                : SqlValue(wxString::Format("%c%03d", 'A' + i % 5, i % 37));
        // Numbers from 0 to 4900 repeat every 50 inserts and so give many ties. The texts among
        // them test the order between kinds, where SQLite puts numbers before texts.
        const SqlValue altitude = i % 19 == 0 ? SqlValue("") : i % 23 == 0 ? SqlValue("high") : SqlValue(i % 50 * 100);
        // The ids run from 1000 to 39703 in steps of 97, so a narrow range of ids holds only a few
        // rows or none.
        m_db.Execute("INSERT INTO Flights (FlightID, SessionID, AircraftID, Callsign, FirstAltitude, Notes) "
                     "VALUES(?, 1, 1, ?, ?, ?);",
                     {SqlValue(1000 + i * 97LL), callsign, altitude, i % 29 == 0 ? SqlValue() : SqlValue("")});
    }
    // An empty blob has length 0 like an empty text, so it belongs to the last group, but within
    // that group it sorts after the texts. Its id of 90000 leaves a long gap without rows.
    m_db.Execute("INSERT INTO Flights (FlightID, SessionID, AircraftID, Callsign, FirstAltitude) "
                 "VALUES(90000, 2, 2, X'', X'');");
    m_db.Commit();
    struct Case
    {
        const char* column; // sorted by
        const char* filtered;
        const char* op;
        const char* value;
    };
    // The first four cases sort the whole table, whatever column the filter names. The others
    // filter by another column than the sort's, or by the same one.
    const Case cases[] = {
        {"Callsign", "Callsign", "Match Anything", ""},
        {"FirstAltitude", "Callsign", "Match Anything", ""},
        {"FlightID", "Callsign", "Match Anything", ""},
        {"Notes", "Callsign", "Match Anything", ""},
        {"FirstAltitude", "Callsign", "Begins with", "b"},
        {"Callsign", "FirstAltitude", "More than", "2000"},
        {"FirstAltitude", "FirstAltitude", "Not Equal to", "100"},
    };
    for (const Case& c : cases)
        for (bool ascending : {true, false})
            for (long long span : {0LL, ReporterIdSearch::kFirstSpan, 500LL}) // 0: on threads of their own
            {
                // A new source for each round keeps the limits and rows of one way of sorting out
                // of the next.
                ReporterRowSource rows(m_db, ReporterTable::Flights);
                rows.SetReadsInBackground(span == 0);
                // A span of 500 goes with a step time of 0, which cuts the sort into many small
                // steps. The background round uses the ordinary first span, since 0 only marks it
                // here.
                rows.SetReadLimits(span == 500 ? 0 : ReporterRowSource::kStepMilliseconds,
                                   span == 0 ? ReporterIdSearch::kFirstSpan : span);
                rows.Show(
                    ReporterFilter::Build(c.op, Column(rows, c.filtered), c.value, rows.GetColumns().GetSqlNames()));
                // The filter's own search is finished first, so that the sort starts from a
                // complete list of rows.
                Finish(rows);
                rows.Sort(Column(rows, c.column), ascending);
                // Only the background setting moves the sort off this thread. This is asked before
                // Finish, which would drive either kind to its end.
                EXPECT_EQ(rows.IsSearchOnItsOwnThread(), span == 0);
                Finish(rows);
                const ReporterQuery query =
                    ReporterFilter::Build(c.op, Column(rows, c.filtered), c.value, rows.GetColumns().GetSqlNames());
                // This statement defines the order: NULL first because its length is NULL, empty
                // values last, then the column, then the id. The table holds 407 flights, so the
                // limit of 1000 cuts nothing off.
                const wxString sql = "SELECT FlightID FROM Flights" +
                                     (query.IsAll() ? wxString() : " WHERE " + query.m_condition) +
                                     " ORDER BY length(" + c.column + ")=0 ASC, " + c.column +
                                     (ascending ? " ASC" : " DESC") + ", FlightID ASC LIMIT 1000;";
                std::vector<std::string> expected;
                // The condition holds placeholders, so the reference needs the same bound values
                // as the rows under test.
                for (const wxArrayString& row : m_db.Query(sql, query.m_values))
                    expected.push_back(row[0].ToStdString());
                EXPECT_EQ(Ids(rows), expected) << c.column << " " << c.op << " " << ascending << " " << span;
            }
    // After every way of sorting, none may leave a statement open on this connection.
    EXPECT_TRUE(NoOpenStatement());
}

TEST_F(ReporterRowSourceTest, AnotherProgramRecordsWhileTheRowsAreShown)
{
    OtherConnection recorder(m_path); // no busy time-out: any lock left behind fails it
    ReporterRowSource flights(m_db, ReporterTable::Flights);
    flights.Show(ReporterQuery::All());
    for (int i = 0; i < 5; ++i)
    {
        // The inserts alternate with cell reads. A read that kept its statement open would make
        // the next insert fail at once with a busy error.
        EXPECT_EQ(recorder.Exec("INSERT INTO Flights (SessionID, AircraftID, Callsign) VALUES(3, 5, 'NEW');"),
                  SQLITE_OK);
        // Rows 3 and 4 are flights 4 and 5, whose callsigns are an empty text and NULL. The new
        // flights do not disturb the rows already shown.
        EXPECT_EQ(flights.GetCellText(i, 5).empty(), i == 3 || i == 4);
    }
    // While the recorder's transaction is open, the rows can still be read.
    ASSERT_EQ(recorder.Exec("BEGIN; INSERT INTO Flights (SessionID, AircraftID, Callsign) VALUES(3, 5, 'NEW');"),
              SQLITE_OK);
    // Six flights of the fixture and five committed ones make 11. The one in the open transaction
    // is not visible to this connection, so row 10 is the fifth insert.
    flights.Show(ReporterQuery::All());
    EXPECT_EQ(flights.GetRowCount(), 11u);
    EXPECT_EQ(flights.GetCellText(10, 5), "NEW");
    EXPECT_EQ(recorder.Exec("COMMIT;"), SQLITE_OK);
    // The rows are a list taken when Show ran, so the flight committed since then appears only
    // after another Show.
    flights.Show(ReporterQuery::All());
    EXPECT_EQ(flights.GetRowCount(), 12u);
    EXPECT_TRUE(NoOpenStatement());
}

TEST(ReporterOlderFlightLogTest, KeysAndLinksAreFoundByTheirNames)
{
    TempDir dir;
    SQLiteDatabase db;
    ASSERT_TRUE(db.ConnectToFile(wxString::FromUTF8(dir.File("Qelx.sqb"))));
    // An earlier version's tables: other key names, a text FlightId, display names never filled.
    db.Execute(
        "CREATE TABLE Flights (FlightIdx integer PRIMARY KEY, SessionID integer, AircraftIdx integer, "
        "FlightId varchar(20), Start datetime, Notes varchar(500));"
        "CREATE TABLE FlightsColumns (ColumnID INTEGER PRIMARY KEY, Name TEXT, Position NUMERIC, Type NUMERIC);");
    // This has to come after the older tables are made: it keeps the Flights table it finds and
    // adds those that are missing, such as Aircraft and Sessions.
    db.CreateTables();
    FillFlightLog(db); // Flights stays empty: its columns differ
    db.Execute("INSERT INTO Flights VALUES(7, 2, 3, 'EIN22', '2011-02-04 12:00:00', ''), "
               "(8, 3, 4, 'DLH9', '2011-02-05 15:00:00', '');");
    // The index on Flights has to be made with the column's name in this file, AircraftIdx, or its
    // creation would fail.
    EXPECT_EQ(
        db.Query(
            "SELECT count(*) FROM sqlite_master WHERE name = 'FlightsAircraftSession' AND sql LIKE '%AircraftIdx%';")
            [0][0],
        "1");

    ReporterRowSource flights(db, ReporterTable::Flights);
    flights.Show(ReporterQuery::All());
    // FlightsColumns exists but has no rows, so there is no display name and the label falls back
    // to the SQL name.
    EXPECT_EQ(flights.GetColumnLabel(0), "FlightIdx");
    EXPECT_EQ(flights.GetColumns().GetKeyIndex(), 0);
    // The ids come from FlightIdx. Taking the column called FlightId for the key would give EIN22
    // and DLH9.
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"7", "8"}));

    // With the names found in this file, the links work as in a current log: flight 7 joins
    // session 2 to aircraft 3, and flight 8 joins session 3 to aircraft 4.
    const ReporterLinks links(FlightLogKeys::Find(db));
    flights.Show(links.FlightsOfAircraft(4));
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"8"}));
    ReporterRowSource aircraft(db, ReporterTable::Aircraft);
    aircraft.Show(links.AircraftOfSession(2));
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"3"}));
    aircraft.Show(links.AircraftOfFlight(7));
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"3"}));

    wxString refusal;
    // Notes is column 5 in this table, counted from 0. The write finds its record through
    // FlightIdx, so the edit path has to use the key found by name as well.
    ASSERT_TRUE(flights.WriteRecord("8", 5, "diverted", refusal)) << refusal;
    EXPECT_EQ(db.Query("SELECT Notes FROM Flights WHERE FlightIdx = 8;")[0][0], "diverted");
}

} // namespace
