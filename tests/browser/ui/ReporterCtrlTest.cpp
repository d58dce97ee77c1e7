// The Reporter under Xvfb on a real flight-log file: three grids, filters as the user types, sorting with
// arrows, selections followed into the other grids, edits written back or refused, widths in config.ini.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <wx/button.h>

#include "browser/ui/ReporterFixture.h"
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
    EXPECT_FALSE(Page(ReporterTable::Aircraft).m_value->IsEnabled());

    ShowPage(ReporterTable::Aircraft);
    const int registration = Column(aircraft, "Registration");
    EXPECT_EQ(aircraft->GetCellValue(2, registration), "O'Neil");
    EXPECT_GT(InkIn(CellPixels(aircraft, 2, registration)), 20); // O'Neil is drawn
    EXPECT_EQ(InkIn(CellPixels(aircraft, 3, registration)), 0);  // an empty text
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
    EXPECT_FALSE(Page(ReporterTable::Flights).m_value->IsEnabled());
    Page(ReporterTable::Aircraft).m_column->SetSelection(Column(aircraft, "Registration"));
    Page(ReporterTable::Aircraft).m_value->SetValue("g-ab"); // every change runs the query
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2"}));
    ChooseOperator(ReporterTable::Aircraft, "Equal to");
    Page(ReporterTable::Aircraft).m_value->SetValue("O'Neil");
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"3"}));
    Page(ReporterTable::Aircraft).m_value->SetValue("' OR ''='");
    EXPECT_EQ(aircraft->GetNumberRows(), 0);
    Page(ReporterTable::Aircraft).m_value->SetValue("");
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
    EXPECT_EQ(aircraft->GetNumberRows(), 5);
    EXPECT_TRUE(log.Contains("ReporterCtrl::AircraftGo(wxCommandEvent &event)"));

    ReporterGrid* flights = Grid(ReporterTable::Flights);
    ChooseOperator(ReporterTable::Flights, "Similar to");
    Page(ReporterTable::Flights).m_column->SetSelection(Column(flights, "Callsign"));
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
    wxGridEvent click(aircraft->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, aircraft, -1, registration);
    Send(aircraft, click);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"5", "1", "3", "2", "4"}));
    EXPECT_GT(PixelsOf(LabelPixels(aircraft, registration), kDownArrow), 20);
    EXPECT_EQ(PixelsOf(LabelPixels(aircraft, 0), kDownArrow), 0);
    Send(aircraft, click);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"5", "2", "3", "1", "4"}));
    EXPECT_GT(PixelsOf(LabelPixels(aircraft, registration), kUpArrow), 20);

    ChooseOperator(ReporterTable::Aircraft, "Equal to");
    Page(ReporterTable::Aircraft).m_column->SetSelection(Column(aircraft, "Country"));
    Page(ReporterTable::Aircraft).m_value->SetValue("United Kingdom");
    wxGridEvent first(aircraft->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, aircraft, -1, 0);
    Send(aircraft, first);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1", "2"}));
    Send(aircraft, first);
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"2", "1"}));
}

TEST_F(ReporterCtrlTest, ASelectedRowBringsTheOtherGridsToItsLinkedRecords)
{
    ShowPage(ReporterTable::Aircraft);
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    Select(aircraft, 0, Column(aircraft, "Registration"));
    EXPECT_EQ(m_config->m_reporterAircraftId, 1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !m_config->m_reporterAircraftChanged; }));
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Ids(sessions), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(aircraft->GetNumberRows(), 5); // the grid that was clicked is not asked again
    // The row is highlighted in dark grey (while the grid has the focus, as after a click).
    aircraft->GetGridWindow()->SetFocus();
    ProcessEventsUntil([&] { return aircraft->GetGridWindow()->HasFocus(); });
    EXPECT_GT(PixelsOf(CellPixels(aircraft, 0, 3), wxColour(100, 100, 100)), 200);

    ShowPage(ReporterTable::Flights);
    Select(flights, 1, Column(flights, "Callsign"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !m_config->m_reporterFlightChanged; }));
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Ids(sessions), (std::vector<std::string>{"2"}));

    // Sessions keep Notes first: the id comes from the key column, found by its name.
    ShowPage(ReporterTable::Sessions);
    sessions->Populate(ReporterQuery::All());
    Select(sessions, 2, 0);
    EXPECT_EQ(m_config->m_reporterSessionId, 3);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !m_config->m_reporterSessionChanged; }));
    EXPECT_EQ(Ids(flights), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(Ids(aircraft), (std::vector<std::string>{"3", "4"}));

    // A key cell publishes its record but the cursor stays where it was.
    sessions->SetGridCursor(0, 0);
    Select(sessions, 1, 1);
    EXPECT_EQ(m_config->m_reporterSessionId, 2);
    EXPECT_EQ(sessions->GetGridCursorRow(), 0);
    EXPECT_EQ(sessions->GetGridCursorCol(), 0);
}

TEST_F(ReporterCtrlTest, EditsAreWrittenBackAndAFreshQueryReadsThem)
{
    ShowPage(ReporterTable::Aircraft);
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    const int registration = Column(aircraft, "Registration");
    Edit(aircraft, 4, registration, "O'Neil-2");
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Registration FROM Aircraft WHERE AircraftID = 5;")[0][0], "O'Neil-2");
    EXPECT_EQ(aircraft->GetCellValue(4, registration), "O'Neil-2");
    EXPECT_TRUE(aircraft->IsReadOnly(0, 0)); // the id column

    // The selection of aircraft 5 brought the sessions grid to its sessions: none.
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    EXPECT_EQ(sessions->GetNumberRows(), 0);
    sessions->Populate(ReporterQuery::All());
    LogCapture log;
    Edit(sessions, 1, 0, "calm; it's fine");
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Notes FROM Sessions WHERE SessionId = 2;")[0][0], "calm; it's fine");
    EXPECT_TRUE(log.Contains("update Sessions set 'Notes'='calm; it''s fine' where SessionID='2';"));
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
    EXPECT_GT(InkIn(CellPixels(aircraft, 0, registration)), 20);
    sqlite3_exec(recorder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(recorder);
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Registration FROM Aircraft WHERE AircraftID = 1;")[0][0], "G-ABCD");

    g_database->Execute("CREATE TRIGGER NoLongNames BEFORE UPDATE OF Registration ON Aircraft "
                        "WHEN length(NEW.Registration) > 8 BEGIN SELECT RAISE(ABORT, 'too long'); END;");
    CollectMessages messages;
    Edit(aircraft, 1, registration, "G-TOOLONGNAME");
    ASSERT_TRUE(ProcessEventsUntil([&] { return !messages.m_messages.empty(); }));
    EXPECT_NE(messages.m_messages[0].Find("too long"), wxNOT_FOUND);
    EXPECT_EQ(aircraft->GetCellValue(1, registration), "g-abxy");
}

class ReporterWidthsTest : public ReporterFixture
{
protected:
    ReporterWidthsTest() : ReporterFixture("ReporterAircraftColumnWidths=80,120\nReporterSessionsColumnWidths=70,x\n")
    {}
};

TEST_F(ReporterWidthsTest, ColumnWidthsComeFromTheConfigurationAndGoBackToIt)
{
    ReporterGrid* aircraft = Grid(ReporterTable::Aircraft);
    EXPECT_EQ(aircraft->GetColSize(0), 80);
    EXPECT_EQ(aircraft->GetColSize(1), 120);
    aircraft->SetColSize(2, 77);
    const std::vector<int> flights = Grid(ReporterTable::Flights)->GetColumnWidths();
    delete m_frame;
    m_frame = nullptr;
    EXPECT_TRUE(m_config->ReporterAircraftColumnWidths.StartsWith("80,120,77,"));
    EXPECT_EQ(
        std::count(m_config->ReporterAircraftColumnWidths.begin(), m_config->ReporterAircraftColumnWidths.end(), ','),
        9);
    EXPECT_FALSE(m_config->ReporterFlightsColumnWidths.EndsWith(","));
    EXPECT_TRUE(m_config->ReporterFlightsColumnWidths.StartsWith(wxString::Format("%d,", flights[0])));
}

} // namespace
