// Window tests of the aircraft viewer: a fixture aircraft with flights, sessions, notes and pictures, and its corrections.
#include <gtest/gtest.h>

#include <map>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "browser/ViewerFlightLog.h"
#include "browser/ui/AircraftViewer.h"
#include "browser/ui/AircraftViewerFlightsGrid.h"
#include "browser/ui/AircraftViewerSessionsGrid.h"
#include "browser/ui/BrowserDialogTest.h"
#include "browser/ui/ListChoice.h"
#include "browser/ui/TextsFit.h"
#include "browser/ui/OpenAircraftViewer.h"
#include "model/Clock.h"
#include "model/ui/BitmapPictureLoader.h"
#include "model/zrAircraftList.h"
#include "support/AssertHandler.h"
#include "support/ConfigFixture.h"
#include "support/SqliteFileRows.h"
#include "support/TestLog.h"
#include "support/EventLoopWait.h"
#include "support/ScreenPixels.h"
#include "support/OutsideResize.h"
// Last: X11's macros clash with names above.
#include "support/ScreenWithWindowManager.h"

namespace
{

using Rows = std::vector<std::vector<std::string>>;

// A BMP picture of one colour.
void WriteBmp(const std::string& path, int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_BMP));
}

class AircraftViewerTest : public ConfigFixture
{
protected:
    AircraftViewerTest()
    {
        wxInitAllImageHandlers();
        // The live list's reference data: a country block with its flag and an airline with its logo.
        const TempDir& dir = m_scopedConfig.Dir();
        dir.Write("hex/Countries.csv", "400000,43FFFF,United Kingdom,uk.bmp\n");
        WriteBmp(dir.File("hex/uk.bmp"), 24, 16, 0, 0, 200);
        dir.Write("airliners/Airliners.csv", "EZY,easyJet\n");
        WriteBmp(dir.File("airliners/EZY.bmp"), 40, 16, 255, 102, 0);
        PictureLoader::Install(&m_loader);
        m_list = std::make_unique<zrAircraftList>(nullptr);
    }
    ~AircraftViewerTest() override
    {
        m_list.reset();
        PictureLoader::Install(nullptr);
    }

    // A live record as the receiver makes it: the address as a number, the texts, a type picture.
    AircraftRecord* AddLiveAircraft(int32_t address, const wxString& registration, const wxString& callsign)
    {
        AircraftRecord* r = m_list->NewRecord();
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        auto cell = [&](AircraftColumnId id) -> zrAircraftAttribute& { return (*r)[m_list->GetColumnPosition(id)]; };
        cell(colHex).SetLong(address);
        cell(colHex).SetShowHex(true);
        cell(colRegistration).SetString(registration);
        cell(colCallsign).SetString(callsign);
        cell(colSquawk).SetInt(7000);
        cell(colCountry).SetString("United Kingdom");
        cell(colManufacturer).SetString("Airbus");
        cell(colICAO).SetString("A319");
        wxImage type(30, 12);
        type.SetRGB(wxRect(0, 0, 30, 12), 0, 160, 0);
        cell(colTypeImage).SetObject(new wxBitmap(type));
        return r;
    }
    wxString LiveText(int32_t address, AircraftColumnId id)
    {
        AircraftRecord* r = m_list->GetSingleRecordByAttribute(
            m_list->GetColumnPosition(colHex), zrAircraftAttribute(wxString::Format("%06X", address), true));
        return r ? (*r)[m_list->GetColumnPosition(id)].GetAsString() : wxString("(gone)");
    }
    AircraftViewer* MakeViewer(const AircraftRecord* record)
    {
        return new AircraftViewer(nullptr, record, m_list.get());
    }
    static void ChooseFlight(AircraftViewer* viewer, int n)
    {
        viewer->m_flightChoice->SetSelection(n);
        wxCommandEvent choice(wxEVT_COMBOBOX, AircraftViewerDialog::kFlightChoiceId);
        choice.SetInt(n);
        viewer->GetEventHandler()->ProcessEvent(choice);
    }
    static wxArrayString ChoiceItems(AircraftViewer* viewer) { return viewer->m_flightChoice->GetStrings(); }
    // Gives the aircraft that many more flights in session 3, one a minute from noon on
    // 2012-01-01; the second of them has the note "second".
    void AddFlights(int aircraftId, int count)
    {
        ASSERT_TRUE(
            m_log.Db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                               "INSERT INTO Flights (SessionID, AircraftID, Start, End, Callsign, Notes) "
                               "SELECT 3, ?, datetime('2012-01-01 12:00:00', '+' || i || ' minutes'), '', 'EZY' || i, "
                               "CASE i WHEN 2 THEN 'second' ELSE '' END FROM n;",
                               {count, aircraftId}));
    }

    ViewerFlightLog m_log;
    BitmapPictureLoader m_loader;
    std::unique_ptr<zrAircraftList> m_list;
};

} // namespace

TEST_F(AircraftViewerTest, ShowsTheAircraftWithItsFlightsSessionsAndPictures)
{
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    EXPECT_EQ(viewer->GetTitle(), "Aircraft Viewer");
    EXPECT_EQ(viewer->m_hexText->GetValue(), "400A1B");
    EXPECT_EQ(viewer->m_registrationText->GetValue(), "G-EZUA");
    EXPECT_EQ(viewer->m_callsignText->GetValue(), "EZY12AB");
    EXPECT_EQ(viewer->m_squawkText->GetValue(), "7000");
    EXPECT_EQ(viewer->m_countryText->GetValue(), "United Kingdom");
    EXPECT_EQ(viewer->m_operatorText->GetValue(), "Airbus");
    EXPECT_EQ(viewer->m_operatorLabel->GetLabel(), "Manufacturer");
    EXPECT_EQ(viewer->m_icaoText->GetValue(), "A319");
    EXPECT_EQ(viewer->m_firstSeenText->GetValue(), "2011-02-03 14:05:00");
    EXPECT_EQ(viewer->m_lastSeenText->GetValue(), "2011-02-04 09:30:00");
    EXPECT_EQ(viewer->GetAircraftId(), 1);
    EXPECT_FALSE(viewer->m_hexText->IsEnabled());
    EXPECT_FALSE(viewer->m_firstSeenText->IsEnabled());
    EXPECT_TRUE(viewer->m_registrationText->IsEnabled());
    EXPECT_TRUE(viewer->m_notesText->IsEnabled());

    // Flag, airline logo and type picture.
    EXPECT_EQ(viewer->m_flagBitmap->GetBitmap().GetSize(), wxSize(24, 16));
    EXPECT_EQ(viewer->m_logoBitmap->GetBitmap().GetSize(), wxSize(40, 16));
    EXPECT_EQ(viewer->m_typeBitmap->GetBitmap().GetSize(), wxSize(30, 12));

    // The flights, the second one with a note.
    const wxArrayString items = ChoiceItems(viewer);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "2011-02-03 14:05:00");
    EXPECT_EQ(items[1], "*2011-02-03 16:00:00");
    EXPECT_EQ(viewer->m_flightChoice->GetSelection(), 0);
    EXPECT_EQ(viewer->m_notesText->GetValue(), "");

    AircraftViewerFlightsGrid* flights = viewer->m_flightsGrid;
    ASSERT_EQ(flights->GetNumberRows(), 3);
    ASSERT_EQ(flights->GetNumberCols(), 22);
    EXPECT_EQ(flights->GetColLabelValue(4), "Callsign Used");
    EXPECT_EQ(flights->GetCellValue(1, 4), "EZY13CD");
    EXPECT_EQ(flights->GetCellValue(0, 2), "2011-02-03 14:05:00");
    EXPECT_EQ(flights->GetCellValue(0, 12), "34000");
    EXPECT_EQ(flights->GetCellValue(1, 21), "") << "a note never shows in the grid";
    for (int key : {0, 1})
    {
        EXPECT_EQ(flights->GetColLabelValue(key), "");
        EXPECT_EQ(flights->GetColSize(key), 0);
    }
    AircraftViewerSessionsGrid* sessions = viewer->m_sessionsGrid;
    ASSERT_EQ(sessions->GetNumberRows(), 2) << "two flights in session 1, one in session 2";
    EXPECT_EQ(sessions->GetCellValue(1, 3), "O'Hare trip");
    EXPECT_EQ(sessions->GetColSize(0), 0);
    EXPECT_EQ(sessions->GetColLabelValue(1), "Start Time");

    // What the screen shows: the selected row in grey, the flag in blue, the logo in orange.
    viewer->Show();
    const wxImage shown = ScreenPixels(viewer, wxRect(viewer->GetClientSize()));
    EXPECT_GT(PixelsOf(shown, wxColour(100, 100, 100), 40), 1000);
    EXPECT_GE(PixelsOf(shown, wxColour(0, 0, 200), 40), 24 * 16);
    EXPECT_GE(PixelsOf(shown, wxColour(255, 102, 0), 40), 40 * 16);
    viewer->m_notebook->SetSelection(1);
    ScreenPixels(viewer, wxRect(viewer->GetClientSize()));
    viewer->m_notebook->SetSelection(0);

    // The first row is selected after loading; a click selects a whole row and leaves the cursor.
    EXPECT_EQ(flights->GetSelectedRows(), wxArrayInt(1, 0));
    const int cursorRow = flights->GetGridCursorRow();
    wxGridEvent select(flights->GetId(), wxEVT_GRID_SELECT_CELL, flights, 2, 5);
    flights->GetEventHandler()->ProcessEvent(select);
    EXPECT_EQ(flights->GetSelectedRows(), wxArrayInt(1, 2));
    EXPECT_EQ(flights->GetGridCursorRow(), cursorRow);
    wxGridEvent label(flights->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, flights, -1, 3);
    flights->GetEventHandler()->ProcessEvent(label);
    EXPECT_EQ(flights->GetSelectedRows(), wxArrayInt(1, 2));

    viewer->Destroy();
}

TEST_F(AircraftViewerTest, CorrectionsReachTheFlightLogAndTheLiveRecord)
{
    AnswerMessageBoxes answers(wxID_YES);
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    const int result = RunModal(viewer, [&] {
        viewer->m_registrationText->SetValue("G-O'BRI");
        viewer->m_countryText->SetValue("Isle of Man");
        viewer->m_operatorText->SetValue("Airbus 'Industrie'");
        viewer->m_icaoText->SetValue("A320");
        ClickButton(viewer, wxID_OK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(answers.m_messages.empty()) << "no note changed, nothing asked";
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Registration, Country, Manufacturer, ICAOTypeCode, LastModified "
                                         "FROM Aircraft WHERE AircraftID=1"),
              (Rows{{"G-O'BRI", "Isle of Man", "Airbus 'Industrie'", "A320", "2011-02-04 09:30:00"}}));
    EXPECT_EQ(LiveText(0x400A1B, colRegistration), "G-O'BRI");
    EXPECT_EQ(LiveText(0x400A1B, colManufacturer), "Airbus 'Industrie'");
    EXPECT_EQ(LiveText(0x400A1B, colICAO), "A320");
    viewer->Destroy();

    // Cancel writes nothing.
    viewer = MakeViewer(AddLiveAircraft(0x4CA2D6, "EI-DEF", "RYR1"));
    EXPECT_EQ(RunModal(viewer,
                       [&] {
                           viewer->m_registrationText->SetValue("EI-XXX");
                           ClickButton(viewer, wxID_CANCEL);
                       }),
              0);
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Registration FROM Aircraft WHERE AircraftID=2"), (Rows{{"EI-DEF"}}));
    EXPECT_EQ(LiveText(0x4CA2D6, colRegistration), "EI-DEF");
    viewer->Destroy();
}

TEST_F(AircraftViewerTest, ARefusedWriteIsReportedAndTheFieldsShowWhatTheFlightLogHolds)
{
    AnswerMessageBoxes answers(wxID_OK);
    ASSERT_TRUE(m_log.Db().Execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Aircraft BEGIN SELECT RAISE(ABORT, 'read only'); END;"));
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    bool stillOpen = false;
    RunModal(viewer, [&] {
        viewer->m_registrationText->SetValue("G-NEW");
        viewer->m_countryText->SetValue("Nowhere");
        ClickButton(viewer, wxID_OK);
        stillOpen = viewer->IsModal();
        EXPECT_EQ(viewer->m_registrationText->GetValue(), "G-EZUA");
        EXPECT_EQ(viewer->m_countryText->GetValue(), "United Kingdom");
        ClickButton(viewer, wxID_CANCEL);
    });
    EXPECT_TRUE(stillOpen) << "the user sees the fields put back";
    ASSERT_EQ(answers.m_messages.size(), 1u);
    EXPECT_NE(answers.m_messages[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(LiveText(0x400A1B, colRegistration), "G-EZUA") << "the record keeps what the flight log holds";
    viewer->Destroy();
}

TEST_F(AircraftViewerTest, AnAircraftRemovedFromTheListWhileOpenIsNeverReached)
{
    // The record falls silent: the list's maintenance removes it (and frees its pictures)
    // while the viewer is open, as the timer would.
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    const int result = RunModal(viewer, [&] {
        m_list->DoMaintainance();
        EXPECT_EQ(m_list->GetCount(), 0u);
        viewer->m_registrationText->SetValue("G-LATE");
        ClickButton(viewer, wxID_OK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Registration FROM Aircraft WHERE AircraftID=1"), (Rows{{"G-LATE"}}));
    EXPECT_EQ(viewer->GetRecord()[m_list->GetColumnPosition(colRegistration)].GetAsString(), "G-LATE");
    viewer->Destroy();
}

TEST_F(AircraftViewerTest, WithoutARecordTheViewerIsEmptyAndSavesNothing)
{
    const LogCapture log;
    AircraftViewer* viewer = MakeViewer(nullptr);
    EXPECT_EQ(viewer->m_hexText->GetValue(), "");
    EXPECT_EQ(viewer->GetAircraftId(), -1);
    EXPECT_EQ(viewer->m_flightChoice->GetCount(), 0u);
    EXPECT_EQ(viewer->m_flightsGrid->GetNumberRows(), 0);
    EXPECT_EQ(viewer->m_flightsGrid->GetColLabelValue(2), "Start Time");
    EXPECT_EQ(RunModal(viewer, [&] { ClickButton(viewer, wxID_OK); }), 1);
    EXPECT_TRUE(log.Contains("Couldnt get sql AircraftID"));
    viewer->Destroy();
}

TEST_F(AircraftViewerTest, ChangedNotesAreOfferedForSaving)
{
    AnswerMessageBoxes answers(wxID_YES);
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    // Choosing another flight without a change asks nothing.
    ChooseFlight(viewer, 1);
    EXPECT_TRUE(answers.m_messages.empty());
    EXPECT_EQ(viewer->m_notesText->GetValue(), "Diverted to Stansted");
    EXPECT_EQ(viewer->GetCurrentFlight(), 1);

    // An emptied note, saved: the mark goes.
    viewer->m_notesText->SetValue("");
    ChooseFlight(viewer, 2);
    ASSERT_EQ(answers.m_messages, (std::vector<std::string>{"Would you like to save this note?"}));
    EXPECT_EQ(answers.m_captions[0], "Note Changed");
    EXPECT_EQ(ChoiceItems(viewer)[1], "2011-02-03 16:00:00");
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Notes FROM Flights WHERE FlightID=2"), (Rows{{""}}));

    // A new note with an apostrophe, saved: the mark comes.
    viewer->m_notesText->SetValue("Crew's last leg");
    ChooseFlight(viewer, 0);
    EXPECT_EQ(ChoiceItems(viewer)[2], "*2011-02-04 09:10:00");
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Notes FROM Flights WHERE FlightID=3"), (Rows{{"Crew's last leg"}}));

    // Answered No: the stored note stays, and the box shows the chosen flight's note.
    answers.SetAnswer(wxID_NO);
    viewer->m_notesText->SetValue("not kept");
    ChooseFlight(viewer, 2);
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Notes FROM Flights WHERE FlightID=1"), (Rows{{""}}));
    EXPECT_EQ(viewer->m_notesText->GetValue(), "Crew's last leg");

    // OK asks about a changed note before the aircraft is saved.
    answers.SetAnswer(wxID_YES);
    const size_t asked = answers.m_messages.size();
    EXPECT_EQ(RunModal(viewer,
                       [&] {
                           viewer->m_notesText->SetValue("Saved with OK");
                           ClickButton(viewer, wxID_OK);
                       }),
              1);
    EXPECT_EQ(answers.m_messages.size(), asked + 1);
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Notes FROM Flights WHERE FlightID=3"), (Rows{{"Saved with OK"}}));
    viewer->Destroy();
}

TEST_F(AircraftViewerTest, OpeningAnUnknownHexCodeMakesItsRowOnce)
{
    Clock::Set(1300000000);
    AnswerMessageBoxes answers(wxID_OK);
    std::vector<wxString> shown;
    answers.CancelEach<AircraftViewer>([&](AircraftViewer* viewer) {
        shown.push_back(viewer->m_hexText->GetValue() + "|" + viewer->m_countryText->GetValue() + "|" +
                        wxString::Format("%d", viewer->GetAircraftId()));
    });
    const LogCapture log;
    OpenAircraftViewer(m_list.get(), nullptr, "43BEEF");
    OpenAircraftViewer(m_list.get(), nullptr, "43BEEF");
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT AircraftID, FirstCreated = LastModified, ModeS, Country, Interested "
                                         "FROM Aircraft WHERE ModeS='43BEEF'"),
              (Rows{{"5", "1", "43BEEF", "United Kingdom", "0"}}));
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT FirstCreated FROM Aircraft WHERE AircraftID=5"),
              (Rows{{Clock::FormatLocal(1300000000).ToStdString()}}));
    int created = 0;
    for (const std::string& line : log.Lines())
        created += line == "Creating Aircraft SQL";
    EXPECT_EQ(created, 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "43BEEF|United Kingdom|5");

    // A code stored in the other letter case: no new row, but no flights found either.
    OpenAircraftViewer(m_list.get(), nullptr, "3C6545");
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT COUNT(*) FROM Aircraft"), (Rows{{"5"}}));
    EXPECT_EQ(shown.back(), "3C6545||-1");

    // A live aircraft opens with its own record.
    AddLiveAircraft(0x406B73, "G-LIVE", "EZY99");
    OpenAircraftViewer(m_list.get(), nullptr, "406B73");
    EXPECT_EQ(shown.back(), "406B73|United Kingdom|4");
    Clock::Reset();
}

TEST_F(AircraftViewerTest, ShowsItsFlightChoiceAndFlightColumnsWhole)
{
    // Twelve flights: the flights grid has more rows than it needs to show at once.
    AddFlights(1, 9);
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    viewer->Show();
    ProcessEventsFor(200);
    // The flight choice shows a start time with its note mark.
    ListChoice* choice = viewer->m_flightChoice;
    EXPECT_GE(choice->GetSize().x, choice->GetSizeFromTextSize(choice->GetTextExtent("*2011-02-03 16:00:00").x).x);
    // The flights grid's columns show their labels and texts whole.
    AircraftViewerFlightsGrid* flights = viewer->m_flightsGrid;
    for (int c = 2; c < flights->GetNumberCols(); ++c)
    {
        wxClientDC dc(flights->GetGridColLabelWindow());
        dc.SetFont(flights->GetLabelFont());
        EXPECT_GE(flights->GetColSize(c), dc.GetTextExtent(flights->GetColLabelValue(c)).x) << c;
        for (int r = 0; r < flights->GetNumberRows(); ++r)
            EXPECT_GE(flights->GetColSize(c), CellNeeds(flights, r, c)) << flights->GetCellValue(r, c);
    }
    // The grids take the room below the fields: the flights grid shows at least eight
    // whole rows, inside the dialog, below its column labels.
    ASSERT_GE(flights->GetNumberRows(), 8);
    wxWindow* rows = flights->GetGridWindow();
    int eightRows = 0;
    for (int r = 0; r < 8; ++r)
        eightRows += flights->GetRowSize(r);
    EXPECT_GE(rows->GetClientSize().y, eightRows) << "rows of " << flights->GetRowSize(0) << " pixels";
    const wxRect shown(rows->GetScreenPosition(), rows->GetClientSize());
    const wxRect dialog(viewer->GetClientAreaOrigin() + viewer->GetScreenPosition(), viewer->GetClientSize());
    EXPECT_TRUE(dialog.Contains(shown)) << "the grid's rows lie outside the dialog";
    EXPECT_TRUE(viewer->m_notebook->GetScreenRect().Contains(shown));
    // The fields above keep their natural height: nothing of the top row is cut, and it
    // ends where the grids begin.
    wxWindow* information = viewer->m_notesText->GetParent();
    ExpectLabelsWhole(information, "information");
    EXPECT_TRUE(wxRect(viewer->GetClientSize()).Contains(information->GetRect()));
    EXPECT_LE(information->GetRect().GetBottom(), viewer->m_notebook->GetRect().GetTop());
    SaveShot(viewer, "browser_ui_aircraft_viewer.png");
    viewer->Destroy();
}

TEST_F(AircraftViewerTest, GridsWiderThanTheDialogScrollInsideIt)
{
    // Positions and speeds as the recorder stores them, with all their digits: the
    // flights grid's columns together are far wider than the dialog.
    ASSERT_TRUE(m_log.Db().Execute(
        "UPDATE Flights SET FirstLat = 51.4712345678901, LastLat = 52.1098765432109, FirstLon = -0.4512345678901, "
        "LastLon = 0.2012345678901, FirstGroundSpeed = 180.123456789, LastGroundSpeed = 420.987654321;"));
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    viewer->Show();
    ProcessEventsFor(200);
    const wxRect dialog(viewer->GetClientAreaOrigin() + viewer->GetScreenPosition(), viewer->GetClientSize());
    for (int page : {0, 1})
    {
        viewer->m_notebook->SetSelection(page);
        ProcessEventsFor(100);
        AircraftViewerGrid* grid = page == 0 ? static_cast<AircraftViewerGrid*>(viewer->m_flightsGrid)
                                             : static_cast<AircraftViewerGrid*>(viewer->m_sessionsGrid);
        int columns = 0;
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            columns += grid->GetColSize(c);
        if (page == 0)
        {
            ASSERT_GT(columns, dialog.width) << "the columns fit: nothing to show";
        }
        // The whole grid, its scroll bars included, lies inside its page and the dialog;
        // its last columns are reached by scrolling.
        const wxRect shown = grid->GetScreenRect();
        EXPECT_TRUE(dialog.Contains(shown)) << "page " << page << ": the grid reaches past the dialog's edge, "
                                            << shown.GetRight() << " > " << dialog.GetRight();
        EXPECT_TRUE(grid->GetParent()->GetScreenRect().Contains(shown)) << "page " << page;
        EXPECT_GT(grid->GetGridWindow()->GetClientSize().y, 3 * grid->GetDefaultRowSize()) << "page " << page;
        if (page == 0)
        {
            EXPECT_LT(grid->GetGridWindow()->GetClientSize().x, columns);
        }
    }
    viewer->m_notebook->SetSelection(0);
    SaveShot(viewer, "browser_ui_aircraft_viewer_wide.png");
    viewer->Destroy();
}

// Under a window manager, as the user sees it: the form takes the dialog's width with
// a margin, the flights grid scrolls inside the dialog, and made smaller the dialog
// keeps its buttons whole at its foot.
TEST_F(AircraftViewerTest, UnderAWindowManagerTheLayoutUsesTheDialogAndKeepsItsButtons)
{
    if (!ScreenWithWindowManager::WindowManagerInstalled())
        GTEST_SKIP() << ScreenWithWindowManager::kWindowManager << " is not installed (scripts/setup.sh installs it)";
    const auto manager = ScreenWithWindowManager::OnTestDisplay();
    ASSERT_TRUE(manager.Ready()) << "no display, or the window manager did not come up";
    // Positions and speeds with all their digits, and flights enough to scroll.
    AddFlights(1, 30);
    ASSERT_TRUE(m_log.Db().Execute("UPDATE Flights SET FirstLat = 51.4712345678901, LastLat = 52.1098765432109, "
                                   "FirstGroundSpeed = 180.123456789, LastGroundSpeed = 420.987654321;"));
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x400A1B, "G-EZUA", "EZY12AB"));
    viewer->Show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return viewer->IsShownOnScreen(); }));
    ProcessEventsFor(1000);

    AircraftViewerFlightsGrid* grid = viewer->m_flightsGrid;
    wxWindow* form = viewer->m_notesText->GetParent();
    const auto check = [&] {
        const wxSize client = viewer->GetClientSize();
        const wxRect dialog(viewer->ClientToScreen(wxPoint(0, 0)), client);
        // The form spans the width, 5 pixels in from either edge; its labels, with their
        // own border, stand 10 pixels in.
        EXPECT_EQ(form->GetPosition().x, 5);
        EXPECT_EQ(form->GetRect().GetRight(), client.x - 1 - 5) << "the form ends short of the dialog's edge";
        for (wxWindow* child : form->GetChildren())
            if (dynamic_cast<wxStaticText*>(child))
            {
                EXPECT_GE(child->GetScreenPosition().x - dialog.x, 10) << child->GetLabel();
            }
        ExpectLabelsWhole(form, "form");
        // The grid with its scroll bars lies inside the dialog; its columns, wider than
        // the dialog, scroll.
        int columns = 0;
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            columns += grid->GetColSize(c);
        EXPECT_TRUE(dialog.Contains(grid->GetScreenRect()))
            << "the grid reaches to " << grid->GetScreenRect().GetRight() << ", the dialog to " << dialog.GetRight();
        EXPECT_LT(grid->GetGridWindow()->GetClientSize().x, columns);
        EXPECT_GT(grid->GetScrollRange(wxHORIZONTAL), grid->GetScrollThumb(wxHORIZONTAL)) << "no scroll bar";
        EXPECT_GT(grid->GetGridWindow()->GetClientSize().y, grid->GetDefaultRowSize()) << "no whole row shows";
        // The buttons whole, at the foot, below the grids.
        for (int id : {wxID_OK, wxID_CANCEL})
        {
            wxWindow* button = viewer->FindWindow(id);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(dialog.Contains(button->GetScreenRect())) << "button " << id << " cut";
            EXPECT_GE(button->GetSize().y, button->GetBestSize().y);
            EXPECT_GE(button->GetScreenRect().GetTop(), viewer->m_notebook->GetScreenRect().GetBottom());
        }
        EXPECT_LE(viewer->m_notebook->GetScreenRect().GetBottom(), dialog.GetBottom());
    };
    {
        SCOPED_TRACE("900 x 600");
        check();
    }
    SaveShot(viewer, "browser_ui_aircraft_viewer_managed.png");
    // Made smaller by the user: a little, then far below what the form needs.
    for (const wxSize size : {wxSize(760, 500), wxSize(400, 250)})
    {
        SCOPED_TRACE(testing::Message() << "made " << size.x << " x " << size.y);
        const wxSize before = viewer->GetSize();
        ASSERT_TRUE(ResizeFromOutside(viewer->GetTitle(), size.x, size.y));
        EXPECT_TRUE(ProcessEventsUntil([&] { return viewer->GetSize() != before; }));
        ProcessEventsFor(500);
        EXPECT_LT(viewer->GetSize().y, before.y);
        check();
    }
    SaveShot(viewer, "browser_ui_aircraft_viewer_smallest.png");
    viewer->Destroy();
}

TEST_F(AircraftViewerTest, AFlightChoiceOfThirtyThousandFlightsOpensAndPicks)
{
    AnswerMessageBoxes answers(wxID_NO);
    const int asserts = g_testAssertCount;
    AddFlights(4, 30000);
    AircraftViewer* viewer = MakeViewer(AddLiveAircraft(0x406B73, "G-O'NE", "EZY7"));
    ListChoice* choice = viewer->m_flightChoice;
    ASSERT_EQ(choice->GetCount(), 30000u);
    EXPECT_EQ(choice->GetString(0), "2012-01-01 12:01:00");
    EXPECT_EQ(choice->GetString(1), "*2012-01-01 12:02:00");
    EXPECT_EQ(choice->GetString(29999), "2012-01-22 08:00:00");
    EXPECT_EQ(choice->GetSelection(), 0);
    // The choice and the grid come from one read of the flights: item, key and grid row
    // are the same flight at every index, and an item is marked exactly when its flight
    // has a note in the flight log.
    AircraftViewerFlightsGrid* grid = viewer->m_flightsGrid;
    ASSERT_EQ(grid->GetNumberRows(), 30000);
    ASSERT_EQ(viewer->GetFlightIds().size(), 30000u);
    std::map<std::string, std::string> notes;
    for (const auto& row : ReadFileRows(m_log.Path(), "SELECT FlightID, Notes FROM Flights WHERE AircraftID=4"))
        notes[row[0]] = row[1];
    int mismatches = 0;
    for (int r = 0; r < 30000 && mismatches < 5; ++r)
    {
        const wxString id = grid->GetCellValue(r, 0);
        const bool marked = !notes.at(id.ToStdString()).empty();
        const wxString item = (marked ? "*" : "") + grid->GetCellValue(r, 2);
        if (viewer->GetFlightIds()[r] != id || choice->GetString(r) != item || grid->GetCellValue(r, 21) != "")
        {
            ++mismatches;
            ADD_FAILURE() << "row " << r << ": flight " << id << " item " << choice->GetString(r);
        }
    }
    viewer->Show();
    ProcessEventsFor(200);

    // The user opens the choice, goes one item down and takes it: its note shows.
    wxUIActionSimulator user;
    user.MouseMove(choice->GetScreenRect().GetPosition() + choice->GetSize() / 2);
    ProcessEventsFor(50);
    user.MouseClick();
    EXPECT_TRUE(ProcessEventsUntil([&] { return choice->IsPopupShown(); }));
    ProcessEventsFor(100);
    // The list drops down below the choice at a few rows' height, not the whole list's.
    EXPECT_LE(choice->GetPopupWindow()->GetSize().y, 400);
    user.Char(WXK_DOWN);
    ProcessEventsFor(50);
    user.Char(WXK_RETURN);
    EXPECT_TRUE(ProcessEventsUntil([&] { return viewer->GetCurrentFlight() == 1; }));
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(viewer->m_notesText->GetValue(), "second");

    // Far down the list, chosen by its index.
    ChooseFlight(viewer, 4900);
    EXPECT_EQ(viewer->GetCurrentFlight(), 4900);
    EXPECT_EQ(choice->GetString(choice->GetSelection()), "2012-01-04 21:41:00");
    EXPECT_TRUE(answers.m_messages.empty());
    EXPECT_EQ(g_testAssertCount, asserts);
    viewer->Destroy();
}
