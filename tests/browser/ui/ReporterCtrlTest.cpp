// The Reporter under Xvfb on a real flight-log file: three grids, filters as the user types, sorting with
// arrows, selections followed into the other grids, edits written back or refused, widths in config.ini.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <wx/button.h>
#include <wx/uiaction.h>

#include <algorithm>

#include "browser/ui/ReporterFixture.h"
#include "browser/ui/TextsFit.h"
#include "support/SqliteFileRows.h"
#include "support/TestLog.h"

namespace
{

using ReporterCtrlTest = ReporterFixture;

TEST_F(ReporterCtrlTest, ThreeGridsShowTheFlightLogWithQuotesEmptyAndNullCells)
{
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    EXPECT_EQ(m_reporter->GetNotebook()->GetPageCount(), 3u);
    EXPECT_EQ(m_reporter->GetNotebook()->GetPageText(1), "Flights");
    EXPECT_EQ(aircraft->GetNumberRows(), 5);
    EXPECT_EQ(aircraft->GetNumberCols(), 10);
    EXPECT_EQ(aircraft->GetColLabelValue(5), "Registration");
    EXPECT_EQ(Grid(ReporterTable::Flights)->GetNumberRows(), 6);
    EXPECT_EQ(Grid(ReporterTable::Flights)->GetNumberCols(), 26);
    EXPECT_EQ(Grid(ReporterTable::Sessions)->GetNumberRows(), 3);
    EXPECT_EQ(Grid(ReporterTable::Sessions)->GetColLabelValue(0), "Notes");
    EXPECT_EQ(Page(ReporterTable::Aircraft).m_column->GetCount(), 10u);
    EXPECT_EQ(Page(ReporterTable::Aircraft).m_operator->GetString(6), "Begins with");
    // The value box stays disabled until an operator that needs a value is chosen; "Match
    // Anything" needs none.
    EXPECT_FALSE(Page(ReporterTable::Aircraft).m_value->IsEnabled());

    // The page must be in front before its cells' pixels are read from the screen.
    ShowPage(ReporterTable::Aircraft);
    const int registration = Column(aircraft, "Registration");
    EXPECT_EQ(aircraft->GetCellValue(2, registration), "O'Neil");
    EXPECT_GT(InkIn(CellPixels(aircraft, 2, registration)), 20); // O'Neil is drawn
    EXPECT_EQ(InkIn(CellPixels(aircraft, 3, registration)), 0);  // an empty text
    // NULL must look the same as an empty text, with no word or mark drawn in its place.
    EXPECT_EQ(InkIn(CellPixels(aircraft, 4, registration)), 0);  // NULL
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    EXPECT_EQ(sessions->GetCellValue(2, 0), "O'Hare trip");
    EXPECT_GT(InkIn(CellPixels(sessions, 2, 0)), 20);
    EXPECT_EQ(InkIn(CellPixels(sessions, 1, 0)), 0);
}

TEST_F(ReporterCtrlTest, FiltersRunAsTheUserTypesWithQuotesSearchedLiterally)
{
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    ChooseOperator(ReporterTable::Aircraft, "Begins with");
    EXPECT_TRUE(Page(ReporterTable::Aircraft).m_value->IsEnabled());
    EXPECT_TRUE(Page(ReporterTable::Aircraft).m_column->IsEnabled());
    // Each page has a filter of its own, so choosing an operator for the aircraft leaves the
    // flights' controls disabled.
    EXPECT_FALSE(Page(ReporterTable::Flights).m_value->IsEnabled());
    Page(ReporterTable::Aircraft).m_column->SetSelection(Column(aircraft, "Registration"));
    Page(ReporterTable::Aircraft).m_value->SetValue("g-ab"); // every change runs the query
    // The small letters of "g-ab" find both "G-ABCD" and "g-abxy", so the search ignores case.
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2"}));
    ChooseOperator(ReporterTable::Aircraft, "Equal to");
    Page(ReporterTable::Aircraft).m_value->SetValue("O'Neil");
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"3"}));
    // Read as SQL, this text would close the quoted value and add a condition that is true for
    // each row. No rows at all shows that it was compared as plain text.
    Page(ReporterTable::Aircraft).m_value->SetValue("' OR ''='");
    EXPECT_EQ(aircraft->GetNumberRows(), 0);
    Page(ReporterTable::Aircraft).m_value->SetValue("");
    // An empty value drops the filter although the operator is still "Equal to". It does not look
    // for empty registrations, which would leave out the aircraft that have one.
    EXPECT_EQ(aircraft->GetNumberRows(), 5);
    EXPECT_TRUE(aircraft->GetFilter().IsAll());

    // "Match Anything" with a value left in the disabled box shows every row.
    Page(ReporterTable::Aircraft).m_value->SetValue("G-ABCD");
    EXPECT_EQ(aircraft->GetNumberRows(), 1);
    ChooseOperator(ReporterTable::Aircraft, "Match Anything");
    EXPECT_FALSE(Page(ReporterTable::Aircraft).m_value->IsEnabled());
    LogCapture log;
    wxCommandEvent go(wxEVT_BUTTON, Page(ReporterTable::Aircraft).m_go->GetId());
    Send(Page(ReporterTable::Aircraft).m_go, go);
    // "G-ABCD" is still in the box and would give one row, so five rows show that the operator
    // decides.
    EXPECT_EQ(aircraft->GetNumberRows(), 5);
    EXPECT_TRUE(log.Contains("ReporterCtrl::AircraftGo(wxCommandEvent &event)"));

    ReporterGrid* flights = Grid(ReporterTable::Flights);
    ChooseOperator(ReporterTable::Flights, "Similar to");
    Page(ReporterTable::Flights).m_column->SetSelection(Column(flights, "Callsign"));
    // The underscore stands for one character of any kind, as in SQL's LIKE, and case is ignored
    // again.
    Page(ReporterTable::Flights).m_value->SetValue("baw12_");
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"1", "3"}));
}

TEST_F(ReporterCtrlTest, ALabelClickSortsWithAnArrowAndKeepsTheFilteredRows)
{
    ShowPage(ReporterTable::Aircraft);
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    const int registration = Column(aircraft, "Registration");
    // Before any sort the first column carries the down arrow.
    EXPECT_GT(PixelsOf(LabelPixels(aircraft, 0), kDownArrow), 20);
    // Row -1 marks a click on a column's label. The same event is sent again below to turn the
    // order round.
    wxGridEvent click(aircraft->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, aircraft, -1, registration);
    Send(aircraft, click);
    // Capitals sort before small letters: "G-ABCD" (1), "O'Neil" (3), "g-abxy" (2). Aircraft 5 and
    // 4, whose registrations draw nothing, stand at the two ends.
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"5", "1", "3", "2", "4"}));
    EXPECT_GT(PixelsOf(LabelPixels(aircraft, registration), kDownArrow), 20);
    EXPECT_EQ(PixelsOf(LabelPixels(aircraft, 0), kDownArrow), 0);
    Send(aircraft, click);
    // Only 1, 3 and 2 are turned round. Aircraft 5 stays first and 4 last in both directions.
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"5", "2", "3", "1", "4"}));
    EXPECT_GT(PixelsOf(LabelPixels(aircraft, registration), kUpArrow), 20);

    // A filter shows its rows in record order, and the arrow says so again.
    ChooseOperator(ReporterTable::Aircraft, "Equal to");
    Page(ReporterTable::Aircraft).m_column->SetSelection(Column(aircraft, "Country"));
    Page(ReporterTable::Aircraft).m_value->SetValue("United Kingdom");
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2"}));
    // Running a filter sets the sort back to the first column, ascending, and the arrow must move
    // with it.
    EXPECT_EQ(aircraft->GetSortColumn(), 0);
    EXPECT_TRUE(aircraft->IsSortAscending());
    EXPECT_GT(PixelsOf(LabelPixels(aircraft, 0), kDownArrow), 20);
    EXPECT_EQ(PixelsOf(LabelPixels(aircraft, registration), kUpArrow), 0);
    wxGridEvent first(aircraft->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, aircraft, -1, 0);
    Send(aircraft, first);
    // The first column already counts as sorted upwards, so a single click on it turns the order
    // round at once.
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"2", "1"}));
    Send(aircraft, first);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2"}));

    // So does clearing the filter after a sort.
    Send(aircraft, click);
    // "G-ABCD" sorts before "g-abxy", so this order equals the record order and cannot show the
    // sort by itself. The arrows checked after clearing the filter do that.
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2"}));
    Page(ReporterTable::Aircraft).m_value->SetValue("");
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_GT(PixelsOf(LabelPixels(aircraft, 0), kDownArrow), 20);
    EXPECT_EQ(PixelsOf(LabelPixels(aircraft, registration), kDownArrow), 0);
}

TEST_F(ReporterCtrlTest, KeyCellsKeepTheCursorFromRealKeysAndClicks)
{
    ShowPage(ReporterTable::Flights);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    m_frame->Raise();
    // Column 2 leaves room for two steps to the left: the first reaches an ordinary column, the
    // second tries to enter the key.
    flights->SetGridCursor(0, 2); // AircraftID: an ordinary column
    flights->GetGridWindow()->SetFocus();
    // Simulated keys go to the window with the focus, so none may be sent before the grid has it.
    ASSERT_TRUE(ProcessEventsUntil([&] { return flights->GetGridWindow()->HasFocus(); }));
    wxUIActionSimulator user;
    user.Char(WXK_LEFT); // to SessionID, an ordinary column
    ASSERT_TRUE(ProcessEventsUntil([&] { return flights->GetGridCursorCol() == 1; }));
    user.Char(WXK_LEFT); // to FlightID, the key
    // The cursor should not move, so there is nothing to wait for. Events run for a while to give
    // a wrong move time to happen.
    ProcessEventsFor(300);
    EXPECT_EQ(flights->GetGridCursorRow(), 0);
    EXPECT_EQ(flights->GetGridCursorCol(), 1);
    EXPECT_EQ(m_config->m_reporterFlightId, 1); // the row is still published

    // A click on another row's key cell selects that row, the cursor stays.
    const wxRect cell = flights->CellToRect(2, 0);
    user.MouseMove(flights->GetGridWindow()->ClientToScreen(flights->CalcScrolledPosition(cell.GetPosition()) +
                                                            wxPoint(cell.width / 2, cell.height / 2)));
    ProcessEventsFor(100);
    user.MouseClick();
    // Row 2 holds flight 3, and its id being published is the sign that the click has arrived.
    ASSERT_TRUE(ProcessEventsUntil([&] { return m_config->m_reporterFlightId == 3; }));
    ProcessEventsFor(100);
    EXPECT_EQ(flights->GetGridCursorRow(), 0);
    EXPECT_EQ(flights->GetGridCursorCol(), 1);
    // The click was in column 0, so finding column 5 selected shows that the whole row is.
    EXPECT_TRUE(flights->IsInSelection(2, 5));
}

TEST_F(ReporterCtrlTest, ShownAgainTheReporterReadsTheFlightLogAsItIsNow)
{
    ShowPage(ReporterTable::Flights);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    const int callsign = Column(flights, "Callsign");
    wxGridEvent click(flights->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, flights, -1, callsign);
    Send(flights, click);
    // This order by callsign is the reference for the check after the pane is shown again.
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"5", "1", "2", "6", "3", "4"}));
    m_reporter->Hide();
    ProcessEventsFor(50);
    // Recorded while the pane was hidden.
    g_database->Execute("INSERT INTO Flights (FlightID, SessionID, AircraftID, Callsign) VALUES(7, 3, 5, 'AAL1');");
    g_database->Execute("INSERT INTO Sessions (SessionId, StartTime) VALUES(4, '2011-02-06 08:00:00');");
    // While hidden, the grid keeps its old six rows; only showing the pane reads the file again.
    EXPECT_EQ(flights->GetNumberRows(), 6);
    m_reporter->Show();
    // Showing the pane starts a reading that may still be running when Show returns, so the rows
    // are compared only once it has ended.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !flights->GetRows().IsReading(); }));
    // Flight 7, "AAL1", lands between flights 5 and 1. Appended in record order it would be last,
    // so the sort was applied to the new rows too.
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"5", "7", "1", "2", "6", "3", "4"})); // still sorted
    EXPECT_EQ(Ids(Grid(ReporterTable::Sessions)), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(ReporterCtrlTest, ALongSearchAndASortFillTheGridInStepsInTheirOrder)
{
    // Flights far apart in their ids and a column without an index: the search goes
    // range by range, and so does the sort, under its notice.
    g_database->Begin();
    // The ids run from 100 to 60599 in steps of 101. Each third flight gets an altitude from 39000
    // down to 38403 and the others at most 599, so exactly 200 of the 600 lie above 30000. One
    // transaction around the loop spares SQLite a commit for each row.
    for (int i = 0; i < 600; ++i)
        g_database->Execute("INSERT INTO Flights (FlightID, SessionID, AircraftID, Callsign, FirstAltitude) "
                            "VALUES(?, 1, 1, 'X', ?);",
                            {SqlValue(100 + i * 101LL), SqlValue(i % 3 == 0 ? 39000 - i : i)});
    g_database->Commit();
    ShowPage(ReporterTable::Flights);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    const int altitude = Column(flights, "FirstAltitude");
    // Set before the filter runs, because the checks right after it need a search that is still
    // under way.
    flights->GetRows().SetReadLimits(0, 300);
    ChooseOperator(ReporterTable::Flights, "More than");
    Page(ReporterTable::Flights).m_column->SetSelection(altitude);
    Page(ReporterTable::Flights).m_value->SetValue("30000");
    EXPECT_TRUE(flights->GetRows().IsReading());
    // Fewer than 200 rows at this point shows that the rows arrive in steps and not all at once.
    EXPECT_LT(flights->GetNumberRows(), 200);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !flights->GetRows().IsReading(); }, 10000));
    EXPECT_EQ(flights->GetNumberRows(), 200);
    const std::vector<std::string> found = Ids(flights);
    // The ids are compared as numbers, because as text "1009" would come before "403".
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return std::stoll(a) < std::stoll(b);
    }));

    // Looks for the sort's notice by its window label among the top-level windows, since the test
    // holds no pointer to it. A hidden notice counts as gone.
    auto notice = [] {
        for (wxWindow* window : wxTopLevelWindows)
            if (window->GetLabel() == "Sort Layer" && window->IsShown())
                return true;
        return false;
    };
    // The found altitudes fall as the ids rise, so sorting upwards must reverse the rows: flight
    // 60397 with 38403 comes first and flight 100 with 39000 last. A sort that did nothing would
    // be noticed.
    wxGridEvent click(flights->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, flights, -1, altitude);
    Send(flights, click);
    EXPECT_TRUE(flights->GetRows().IsReading());
    EXPECT_TRUE(notice());
    ASSERT_TRUE(ProcessEventsUntil([&] { return !flights->GetRows().IsReading(); }, 10000));
    EXPECT_FALSE(notice());
    std::vector<std::string> expected;
    // SQLite itself gives the expected order in one query, with the id deciding between equal
    // altitudes. The sort done in steps must match it row for row.
    for (const wxArrayString& row : g_database->Query("SELECT FlightID FROM Flights WHERE FirstAltitude > '30000' "
                                                      "ORDER BY FirstAltitude, FlightID;"))
        expected.push_back(row[0].ToStdString());
    EXPECT_EQ(Ids(flights), expected);
}

TEST_F(ReporterCtrlTest, ASelectedRowBringsTheOtherGridsToItsLinkedRecords)
{
    ShowPage(ReporterTable::Aircraft);
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    Select(aircraft, 0, Column(aircraft, "Registration"));
    EXPECT_EQ(m_config->m_reporterAircraftId, 1);
    // The flag stays set until the other grids have followed the selection, so their rows are
    // compared only after it is cleared.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !m_config->m_reporterAircraftChanged; }));
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Ids(sessions), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(aircraft->GetNumberRows(), 5); // the grid that was clicked is not asked again
    // The row is highlighted in dark grey (while the grid has the focus, as after a click).
    aircraft->GetGridWindow()->SetFocus();
    ProcessEventsUntil([&] { return aircraft->GetGridWindow()->HasFocus(); });
    EXPECT_GT(PixelsOf(CellPixels(aircraft, 0, 3), wxColour(100, 100, 100)), 200);

    ShowPage(ReporterTable::Flights);
    // The flights grid now holds only flights 1 and 3, so row 1 is flight 3. It leads to aircraft
    // 1 and session 2.
    Select(flights, 1, Column(flights, "Callsign"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !m_config->m_reporterFlightChanged; }));
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Ids(sessions), (std::vector<std::string>{"2"}));

    // Sessions keep Notes first: the id comes from the key column, found by its name.
    ShowPage(ReporterTable::Sessions);
    // The grid was just narrowed to session 2, so all rows are read again to make row 2 session 3.
    sessions->Populate(ReporterQuery::All());
    Select(sessions, 2, 0);
    EXPECT_EQ(m_config->m_reporterSessionId, 3);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !m_config->m_reporterSessionChanged; }));
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"3", "4"}));

    // A key cell publishes its record but the cursor stays where it was.
    sessions->SetGridCursor(0, 0);
    // Column 1 is the key of the sessions grid. The cursor was put on row 0 before, so a wrongly
    // moved cursor would show.
    Select(sessions, 1, 1);
    EXPECT_EQ(m_config->m_reporterSessionId, 2);
    EXPECT_EQ(sessions->GetGridCursorRow(), 0);
    EXPECT_EQ(sessions->GetGridCursorCol(), 0);
}

TEST_F(ReporterCtrlTest, ARefusedEditIsLoggedAsRefused)
{
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    sqlite3* recorder = nullptr;
    // A second connection plays another program that is writing to the file. BEGIN IMMEDIATE takes
    // SQLite's write lock and holds it until the ROLLBACK, so the grid's own write is refused in
    // the meantime.
    sqlite3_open(m_path.c_str(), &recorder);
    ASSERT_EQ(
        sqlite3_exec(recorder, "BEGIN IMMEDIATE; INSERT INTO Aircraft (ModeS) VALUES('x');", nullptr, nullptr, nullptr),
        SQLITE_OK);
    LogCapture log;
    {
        CollectMessages messages;
        Edit(sessions, 0, 0, "locked out");
        ASSERT_TRUE(ProcessEventsUntil([&] { return !messages.m_messages.empty(); }));
    }
    // Releases the lock and drops the inserted aircraft, so the file is left as it was.
    sqlite3_exec(recorder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(recorder);
    EXPECT_TRUE(log.ContainsSubstring(
        "Not written (database is locked): update Sessions set 'Notes'='locked out' where SessionID='1';"));
    // The refused line above contains this same statement. Contains must therefore match a whole
    // message, and only a write that succeeded logs the bare statement.
    EXPECT_FALSE(log.Contains("update Sessions set 'Notes'='locked out' where SessionID='1';"));
    EXPECT_EQ(sessions->GetCellValue(0, 0), "first run");
}

TEST_F(ReporterCtrlTest, EditsAreWrittenBackAndAFreshQueryReadsThem)
{
    ShowPage(ReporterTable::Aircraft);
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    const int registration = Column(aircraft, "Registration");
    // Row 4 is aircraft 5. The quote in the new text must reach the file as a single character and
    // not end the SQL text early.
    Edit(aircraft, 4, registration, "O'Neil-2");
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Registration FROM Aircraft WHERE AircraftID = 5;")[0][0], "O'Neil-2");
    EXPECT_EQ(aircraft->GetCellValue(4, registration), "O'Neil-2");
    EXPECT_TRUE(aircraft->IsReadOnly(0, 0)); // the id column

    // The selection of aircraft 5 brought the sessions grid to its sessions: none.
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    EXPECT_EQ(sessions->GetNumberRows(), 0);
    // Needed before the edit, since row 1 does not exist in the empty grid.
    sessions->Populate(ReporterQuery::All());
    LogCapture log;
    Edit(sessions, 1, 0, "calm; it's fine");
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Notes FROM Sessions WHERE SessionId = 2;")[0][0], "calm; it's fine");
    // The log shows the statement as SQL would spell it, with the quote doubled. The file holds
    // the text with one quote, as checked above.
    EXPECT_TRUE(log.Contains("update Sessions set 'Notes'='calm; it''s fine' where SessionID='2';"));
    // In this grid the key is column 1 and the notes are column 0, so the read-only column is not
    // simply the first one.
    EXPECT_TRUE(sessions->IsReadOnly(0, 1));
    EXPECT_FALSE(sessions->IsReadOnly(0, 0));
    // Another grid on the same table, filled afresh, reads the stored texts.
    sessions->Populate(ReporterQuery::All());
    EXPECT_EQ(sessions->GetCellValue(1, 0), "calm; it's fine");
}

TEST_F(ReporterCtrlTest, AnEditTheFileRefusesPutsTheOldValueBackAndTellsTheUser)
{
    ShowPage(ReporterTable::Aircraft);
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    const int registration = Column(aircraft, "Registration");
    sqlite3* recorder = nullptr;
    sqlite3_open(m_path.c_str(), &recorder);
    // The lock is taken by a write to Sessions while the edit goes to Aircraft. That is enough,
    // because SQLite locks the whole file and not single tables.
    ASSERT_EQ(
        sqlite3_exec(recorder, "BEGIN IMMEDIATE; INSERT INTO Sessions (Notes) VALUES('x');", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        CollectMessages messages;
        Edit(aircraft, 0, registration, "G-LOCK");
        ASSERT_TRUE(ProcessEventsUntil([&] { return !messages.m_messages.empty(); }));
        EXPECT_EQ(messages.m_captions[0], "Message");
        EXPECT_NE(messages.m_messages[0].Find("locked"), wxNOT_FOUND) << messages.m_messages[0];
    }
    EXPECT_EQ(aircraft->GetCellValue(0, registration), "G-ABCD");
    // The old value must also be drawn again, not just be held by the grid.
    EXPECT_GT(InkIn(CellPixels(aircraft, 0, registration)), 20);
    sqlite3_exec(recorder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(recorder);
    // Read after the rollback, when no lock is left that could disturb it.
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Registration FROM Aircraft WHERE AircraftID = 1;")[0][0], "G-ABCD");

    // A second kind of refusal, by a rule in the file and not by a lock. "G-TOOLONGNAME" has 13
    // characters, more than the 8 allowed.
    g_database->Execute("CREATE TRIGGER NoLongNames BEFORE UPDATE OF Registration ON Aircraft "
                        "WHEN length(NEW.Registration) > 8 BEGIN SELECT RAISE(ABORT, 'too long'); END;");
    // The collector above ended with its block, so the first message in this one belongs to the
    // second edit.
    CollectMessages messages;
    Edit(aircraft, 1, registration, "G-TOOLONGNAME");
    ASSERT_TRUE(ProcessEventsUntil([&] { return !messages.m_messages.empty(); }));
    EXPECT_NE(messages.m_messages[0].Find("too long"), wxNOT_FOUND);
    EXPECT_EQ(aircraft->GetCellValue(1, registration), "g-abxy");
}

// A country far wider than its saved column, beside a registration and beside none.
class ReporterLongTextTest : public ReporterFixture
{
protected:
    // The fifth width, 70, belongs to the country and the sixth, 90, to the registration. Of the
    // two changed aircraft, 1 has a registration and 4 has none, which gives the long text a
    // filled and an empty neighbour.
    ReporterLongTextTest()
        : ReporterFixture("ReporterAircraftColumnWidths=40,150,150,70,70,90\n", [](SQLiteDatabase& db) {
              db.Execute("UPDATE Aircraft SET Country = 'United Kingdom of Great Britain' WHERE AircraftID IN (1, 4);");
          })
    {}
};

TEST_F(ReporterLongTextTest, ALongTextStaysInItsOwnCellShowingItsStartAndAnEllipsis)
{
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    const int country = Column(aircraft, "Country");
    const int registration = Column(aircraft, "Registration");
    // The test rests on the registration being the cell directly to the right, where a text that
    // is too long would run.
    ASSERT_EQ(registration, country + 1);
    ASSERT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // The width the user saved stays.
    EXPECT_EQ(aircraft->GetColSize(country), 70);
    // Aircraft 4 (row 3) has no registration: nothing of its country runs into that cell.
    EXPECT_EQ(InkIn(CellPixels(aircraft, 3, registration)), 0);
    for (int row : {0, 3})
    {
        const wxImage cell = CellPixels(aircraft, row, country);
        // Ink within the first few pixels shows that the text begins at its start and was not
        // centred or pushed left. The dots at the end show that it was shortened.
        EXPECT_LE(FirstInkColumn(cell), 4) << "row " << row;
        EXPECT_TRUE(InkEndsInDots(cell)) << "row " << row;
    }
    // Aircraft 1's registration shows whole, from its own cell's start.
    const wxImage shown = CellPixels(aircraft, 0, registration);
    EXPECT_GT(InkIn(shown), 0);
    // The same check must fail for a text that fits, so an ellipsis is drawn only where something
    // was cut.
    EXPECT_FALSE(InkEndsInDots(shown));
    SaveShot(m_frame, "browser_ui_reporter_long_country.png");
}

class ReporterWidthsTest : public ReporterFixture
{
protected:
    // Two widths stand for ten columns, and the sessions' list holds a part that is no number. The
    // Reporter has to open with both.
    ReporterWidthsTest() : ReporterFixture("ReporterAircraftColumnWidths=180,190\nReporterSessionsColumnWidths=70,x\n")
    {}
};

TEST_F(ReporterWidthsTest, ColumnWidthsComeFromTheConfigurationAndGoBackToIt)
{
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    EXPECT_EQ(aircraft->GetColSize(0), 180);
    EXPECT_EQ(aircraft->GetColSize(1), 190);
    aircraft->SetColSize(2, 177);
    // Taken now, because the grid is gone once the frame is deleted.
    const std::vector<int> flights = Grid(ReporterTable::Flights)->GetColumnWidths();
    // The widths go back into the configuration when the Reporter is destroyed, so the frame is
    // deleted here and the pointer cleared.
    delete m_frame;
    m_frame = nullptr;
    EXPECT_TRUE(m_config->ReporterAircraftColumnWidths.StartsWith("180,190,177,"));
    // Ten widths are parted by nine commas: the columns that had no saved width are written too,
    // and no comma follows the last.
    EXPECT_EQ(
        std::count(m_config->ReporterAircraftColumnWidths.begin(), m_config->ReporterAircraftColumnWidths.end(), ','),
        9);
    EXPECT_FALSE(m_config->ReporterFlightsColumnWidths.EndsWith(","));
    EXPECT_TRUE(m_config->ReporterFlightsColumnWidths.StartsWith(wxString::Format("%d,", flights[0])));
}

} // namespace

namespace
{

// A flight log whose display-name tables were emptied: the grids and the column
// choices show the tables' own column names, and the filters work on them.
class ReporterWithoutDisplayNamesTest : public ReporterFixture
{
protected:
    // The names are deleted but the tables stay, so looking them up gives no rows and not an SQL
    // error.
    ReporterWithoutDisplayNamesTest()
        : ReporterFixture("", [](SQLiteDatabase& db) {
              db.Execute("DELETE FROM AircraftColumns; DELETE FROM FlightsColumns; DELETE FROM SessionsColumns;");
          })
    {}
};

TEST_F(ReporterWithoutDisplayNamesTest, TheColumnChoiceListsTheColumnsTheGridShows)
{
    for (ReporterTable table : {ReporterTable::Aircraft, ReporterTable::Flights, ReporterTable::Sessions})
    {
        ReporterGrid* grid = Grid(table);
        // Without this check, a grid and a choice that were both empty would pass the comparison
        // below.
        ASSERT_GT(grid->GetNumberCols(), 0);
        ASSERT_EQ(Page(table).m_column->GetCount(), static_cast<unsigned>(grid->GetNumberCols()));
        // The choice and the grid must agree place by place, because the tests pass a grid
        // column's number straight to the choice as its selection.
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            EXPECT_EQ(Page(table).m_column->GetString(c), grid->GetColLabelValue(c));
    }
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    EXPECT_EQ(aircraft->GetColLabelValue(5), "Registration");
    ChooseOperator(ReporterTable::Aircraft, "Begins with");
    Page(ReporterTable::Aircraft).m_column->SetStringSelection("Registration");
    Page(ReporterTable::Aircraft).m_value->SetValue("g-ab");
    // The same two aircraft as with display names, so the filter reaches the right column by the
    // table's own name.
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2"}));
}

} // namespace

namespace
{

// Every column of the three grids shows its label as the grid draws it, a date-time
// column a whole date and time, and the grids that size to their rows those rows' texts.
void ExpectColumnsReadable(ReporterGrid* grid, bool sizedToRows)
{
    // Texts are measured with the fonts the grid draws with, set anew for the label and the cells,
    // since their widths can differ. The 2 and 4 added below are room beside the text.
    wxClientDC dc(grid->GetGridColLabelWindow());
    for (int c = 0; c < grid->GetNumberCols(); ++c)
    {
        dc.SetFont(ReporterGrid::LabelFont());
        EXPECT_GE(grid->GetColSize(c), 2 + dc.GetTextExtent(grid->GetColLabelValue(c)).x) << grid->GetColLabelValue(c);
        dc.SetFont(grid->GetDefaultCellFont());
        if (grid->GetRows().GetColumns().GetKind(c) == ReporterColumnKind::DateTime)
        {
            // A fixed sample is measured, so the column must be wide enough even when its rows are
            // empty.
            EXPECT_GE(grid->GetColSize(c), dc.GetTextExtent("2011-02-03 18:00:00").x + 4) << grid->GetColLabelValue(c);
        }
        // With sizedToRows false the loop ends before its first row, leaving only the label and
        // date checks.
        for (int r = 0; sizedToRows && r < grid->GetNumberRows(); ++r)
            EXPECT_GE(grid->GetColSize(c), CellNeeds(grid, r, c)) << grid->GetCellValue(r, c);
    }
}

class ReporterNarrowWidthsTest : public ReporterFixture
{
protected:
    // Five pixels are too narrow for the labels, so the grid has to widen these saved widths. A
    // saved width with room for its label stays, as the 70 for the country does above.
    ReporterNarrowWidthsTest() : ReporterFixture("ReporterAircraftColumnWidths=5,5,5,5,5,5,5,5,5,5\n") {}
};

TEST_F(ReporterNarrowWidthsTest, HeadersAndDatesAreShownWhole)
{
    const struct
    {
        ReporterTable table;
        bool sizedToRows;
        const char* shot;
    } pages[] = {{ReporterTable::Aircraft, false, "browser_ui_reporter_aircraft.png"},
                 {ReporterTable::Flights, true, "browser_ui_reporter_flights.png"},
                 {ReporterTable::Sessions, true, "browser_ui_reporter_sessions.png"}};
    for (const auto& page : pages)
    {
        ShowPage(page.table);
        ExpectColumnsReadable(Grid(page.table), page.sizedToRows);
        ExpectLabelsWhole(Page(page.table).m_panel, page.shot);
        SaveShot(m_frame, page.shot);
    }
}

} // namespace
