// The date-time popups over the Reporter's grids under Xvfb: opened beside a date-time cell, kept open while
// the focus is inside, on leaving writing the value only when the user changed it, and closed by Escape unwritten.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <wx/calctrl.h>
#include <wx/display.h>
#include <wx/uiaction.h>

#include "browser/ui/ReporterFixture.h"
#include "browser/ui/TextsFit.h"
#include "browser/ui/TextCtrl.h"
#include "browser/ui/TimeCtrl.h"
#include "browser/ui/zrAircraftDateTimePopup.h"
#include "support/SqliteFileRows.h"
#include "support/TestLog.h"
// Last: X11's macros clash with names above.
#include "support/ScreenWithWindowManager.h"

namespace
{

// Popups marked for deletion are skipped because wxWidgets destroys a closed top-level window
// later and may still list it. Null therefore means closed, which is what Leave and the Escape
// test wait for.
zrAircraftDateTimePopup* OpenPopup()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* popup = dynamic_cast<zrAircraftDateTimePopup*>(window); popup && !popup->IsBeingDeleted())
            return popup;
    return nullptr;
}

class DateTimePopupTest : public ReporterFixture
{
protected:
    // Selects the date-time cell and waits until its popup holds the focus.
    zrAircraftDateTimePopup* Open(ReporterGrid* grid, int row, int col)
    {
        Select(grid, row, col);
        zrAircraftDateTimePopup* popup = OpenPopup();
        // EXPECT is used because gtest's ASSERT macros need a function returning void. A null
        // popup goes back to the caller, and the tests assert on it before using it.
        EXPECT_NE(popup, nullptr);
        if (popup)
        {
            EXPECT_TRUE(ProcessEventsUntil(
                [&] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == popup; }));
        }
        return popup;
    }
    // Gives the focus back to the main window and waits until the popup is gone.
    void Leave(ReporterGrid* grid)
    {
        m_frame->Raise();
        grid->GetGridWindow()->SetFocus();
        // The popup closes and writes while events run, so a test may read the file or the cell
        // only after this wait.
        EXPECT_TRUE(ProcessEventsUntil([] { return OpenPopup() == nullptr; }));
    }
    // Sends the key straight to the text control, so no real keyboard is needed. The insertion
    // point picks the part to change: in "10:00:00 AM", 1 lies in the hour, 4 in the minutes and
    // 10 in the AM or PM.
    static void Type(TimeCtrl* time, long insertionPoint, int key)
    {
        TextCtrl* text = time->GetTextCtrl();
        text->SetInsertionPoint(insertionPoint);
        wxKeyEvent press(wxEVT_CHAR);
        press.m_keyCode = key;
        text->GetEventHandler()->ProcessEvent(press);
    }
};

TEST_F(DateTimePopupTest, ADateTimeCellOpensThePopupBesideItWithTheCellsValue)
{
    ShowPage(ReporterTable::Flights);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    const int start = Column(flights, "Start");
    flights->SetGridCursor(0, 5);
    zrAircraftDateTimePopup* popup = Open(flights, 2, start);
    ASSERT_NE(popup, nullptr);
    // Rows count from 0 and the ids from 1, so row 2 is flight 3.
    EXPECT_EQ(m_config->m_reporterFlightId, 3);
    EXPECT_EQ(flights->GetGridCursorRow(), 0); // the cursor stays
    EXPECT_EQ(flights->GetGridCursorCol(), 5);
    const wxRect cell = flights->CellToRect(2, start);
    // CellToRect ignores scrolling, so the point is first moved by the scroll position and then
    // turned into screen coordinates. GetRight is the last pixel inside the cell, hence + 1 for
    // the first one beside it.
    const wxPoint corner = flights->GetGridWindow()->ClientToScreen(
        flights->CalcScrolledPosition(wxPoint(cell.GetRight() + 1, cell.GetTop() - 1)));
    EXPECT_EQ(popup->GetScreenPosition(), corner);
    // At least 200 x 155, more when the toolkit's calendar and time control need it.
    const wxRect calendar = popup->GetCalendar()->GetRect();
    const wxRect time = popup->GetTimeCtrl()->GetRect();
    EXPECT_GE(popup->GetClientSize().x, 200);
    EXPECT_GE(popup->GetClientSize().y, 155);
    EXPECT_GE(calendar.GetSize().x, popup->GetCalendar()->GetBestSize().x);
    EXPECT_GE(calendar.GetSize().y, popup->GetCalendar()->GetBestSize().y);
    // GetBottom is the last row of pixels inside the calendar, so + 1 means the two controls touch
    // without a gap or an overlap.
    EXPECT_EQ(time.GetTop(), calendar.GetBottom() + 1);
    EXPECT_LE(time.GetRight(), popup->GetClientSize().x);
    EXPECT_EQ(popup->GetCalendar()->GetDate().FormatISODate(), "2011-02-04");
    EXPECT_EQ(popup->GetTimeCtrl()->GetValue(), "10:00:00 AM");
    // On the screen: the grey frame under the calendar, and the time drawn.
    const wxImage shown = ScreenPixels(popup, wxRect(wxPoint(0, 0), popup->GetClientSize()));
    // Looks at the strip left of the time control, as high as the control. More than half of its
    // pixels must be grey: for a strip of 20 x 30, more than 300 of 600.
    EXPECT_GT(PixelsOf(shown.GetSubImage(wxRect(0, time.GetTop(), time.GetLeft(), time.height)), wxColour("Gray"), 4),
              time.GetLeft() * time.height / 2);
    TextCtrl* text = popup->GetTimeCtrl()->GetTextCtrl();
    EXPECT_GT(InkIn(shown.GetSubImage(text->GetRect())), 30);
    // Clicks inside (the time control's text) keep it open.
    popup->GetTimeCtrl()->GetTextCtrl()->SetFocus();
    // Nothing is expected to happen, so there is no condition to wait for and events simply run
    // for a while.
    ProcessEventsFor(300);
    EXPECT_EQ(OpenPopup(), popup);
    Leave(flights);
}

TEST_F(DateTimePopupTest, LeavingWithoutAChangeWritesNothing)
{
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    LogCapture log;
    zrAircraftDateTimePopup* popup = Open(sessions, 1, 2); // 2011-02-04 00:00:00
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTimeCtrl()->GetValue(), "00:00:00 AM");
    Leave(sessions);
    EXPECT_EQ(ReadFileRows(m_path, "SELECT StartTime FROM Sessions WHERE SessionId = 2;")[0][0], "2011-02-04 00:00:00");
    EXPECT_FALSE(log.ContainsSubstring("update Sessions"));

    // An empty cell shows today at midnight, and leaving it unchanged keeps it empty.
    popup = Open(sessions, 2, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetCalendar()->GetDate().FormatISODate(), wxDateTime::Today().FormatISODate());
    EXPECT_EQ(popup->GetTimeCtrl()->GetValue(), "00:00:00 AM");
    Leave(sessions);
    // Asking for IS NULL tells an untouched cell from one that received an empty text or today's
    // midnight.
    EXPECT_EQ(ReadFileRows(m_path, "SELECT EndTime IS NULL FROM Sessions WHERE SessionId = 3;")[0][0], "1");
}

TEST_F(DateTimePopupTest, AChangedValueIsWrittenToTheRecordAndTheCellOnLeaving)
{
    ShowPage(ReporterTable::Flights);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    const int start = Column(flights, "Start");
    LogCapture log;
    zrAircraftDateTimePopup* popup = Open(flights, 2, start);
    ASSERT_NE(popup, nullptr);
    Type(popup->GetTimeCtrl(), 1, WXK_UP); // 10 -> 11
    Type(popup->GetTimeCtrl(), 10, 'p');
    EXPECT_EQ(popup->GetTimeCtrl()->GetValue(), "11:00:00 PM");
    popup->GetCalendar()->SetDate(wxDateTime(6, wxDateTime::Feb, 2011));
    Leave(flights);
    // The calendar's day and the time control's 11 PM are joined into one value, with the hour
    // written in 24-hour form: 11 PM becomes 23.
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Start FROM Flights WHERE FlightID = 3;")[0][0], "2011-02-06 23:00:00");
    EXPECT_EQ(flights->GetCellValue(2, start), "2011-02-06 23:00:00");
    EXPECT_TRUE(log.Contains("23:00:00"));
    EXPECT_TRUE(log.Contains("update Flights set 'Start'='2011-02-06 23:00:00' where FlightID='3';"));

    // 12 AM is the first hour of the day.
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    // Selecting flight 3 made the sessions grid follow to its linked session. All rows are read
    // again so that row 2 is session 3.
    sessions->Populate(ReporterQuery::All());
    popup = Open(sessions, 2, 2); // 2011-02-05 12:30:00
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTimeCtrl()->GetValue(), "12:30:00 PM");
    // Only the half of the day changes: 12:30 PM becomes 12:30 AM, which is stored as 00:30 on the
    // same day.
    Type(popup->GetTimeCtrl(), 10, 'a');
    Leave(sessions);
    EXPECT_EQ(ReadFileRows(m_path, "SELECT StartTime FROM Sessions WHERE SessionId = 3;")[0][0], "2011-02-05 00:30:00");
}

TEST_F(DateTimePopupTest, AWriteTheFileRefusesKeepsTheCellAndTellsTheUser)
{
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    // RAISE(ABORT) makes SQLite undo the statement and return this text as its error, so the
    // message to the user can be recognised by it.
    g_database->Execute("CREATE TRIGGER KeepEnds BEFORE UPDATE OF EndTime ON Sessions "
                        "BEGIN SELECT RAISE(ABORT, 'session ends are fixed'); END;");
    zrAircraftDateTimePopup* popup = Open(sessions, 0, 3); // 2011-02-03 18:00:00
    ASSERT_NE(popup, nullptr);
    Type(popup->GetTimeCtrl(), 4, '3'); // minutes 00 -> 03
    // Must exist before Leave, because leaving is what tries the write and brings up the message.
    CollectMessages messages;
    Leave(sessions);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !messages.m_messages.empty(); }));
    EXPECT_NE(messages.m_messages[0].Find("session ends are fixed"), wxNOT_FOUND);
    EXPECT_EQ(sessions->GetCellValue(0, 3), "2011-02-03 18:00:00");
    EXPECT_EQ(ReadFileRows(m_path, "SELECT EndTime FROM Sessions WHERE SessionId = 1;")[0][0], "2011-02-03 18:00:00");
}

} // namespace

TEST_F(DateTimePopupTest, EscapeClosesThePopupWithoutWriting)
{
    // Real clicks and keys need a window manager that gives the popup the keyboard. Without one
    // installed the test is skipped, but one that is installed and does not start is a failure.
    if (!ScreenWithWindowManager::WindowManagerInstalled())
        GTEST_SKIP() << ScreenWithWindowManager::kWindowManager << " is not installed (scripts/setup.sh installs it)";
    const auto manager = ScreenWithWindowManager::OnTestDisplay();
    ASSERT_TRUE(manager.Ready()) << "no display, or the window manager did not come up";
    ShowPage(ReporterTable::Flights);
    ReporterGrid* flights = Grid(ReporterTable::Flights);
    const int start = Column(flights, "Start");
    const wxString before = flights->GetCellValue(2, start);
    LogCapture log;
    // The user clicks the cell: the popup opens beside it with the keyboard.
    wxUIActionSimulator user;
    const wxRect cell = flights->CellToRect(2, start);
    user.MouseMove(flights->GetGridWindow()->ClientToScreen(flights->CalcScrolledPosition(cell.GetPosition())) +
                   wxPoint(5, 5));
    // Lets the pointer's move arrive before the click, so that the click lands on this cell.
    ProcessEventsFor(100);
    user.MouseClick();
    zrAircraftDateTimePopup* popup = nullptr;
    // A simulated key goes to whichever window has the keyboard, so an open popup is not enough:
    // it must also be active before Escape is sent.
    ASSERT_TRUE(ProcessEventsUntil([&] { return (popup = OpenPopup()) != nullptr && popup->IsActive(); }))
        << "no popup with the keyboard";
    // Without this change the test would prove nothing, since leaving an unchanged popup writes
    // nothing either.
    Type(popup->GetTimeCtrl(), 1, WXK_UP); // a change that Escape throws away
    user.Char(WXK_ESCAPE);
    EXPECT_TRUE(ProcessEventsUntil([] { return OpenPopup() == nullptr; })) << "Escape left the popup open";
    // Gives a late write time to show before the checks that nothing was written.
    ProcessEventsFor(200);
    EXPECT_EQ(flights->GetCellValue(2, start), before);
    EXPECT_EQ(ReadFileRows(m_path, "SELECT Start FROM Flights WHERE FlightID = 3;")[0][0], before.ToStdString());
    EXPECT_FALSE(log.ContainsSubstring("update Flights"));
    EXPECT_TRUE(m_frame->IsShown());
}

TEST_F(DateTimePopupTest, APopupBesideACellNearTheScreensBottomStaysOnTheScreen)
{
    // The Reporter docked at the bottom of the screen.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    // Puts the frame's top 220 pixels above the bottom of the usable screen. A popup at least 155
    // high, opened at the third row under the tabs and labels, then has too little room below.
    m_frame->Move(screen.x, screen.GetBottom() - 220);
    ProcessEventsFor(200);
    ShowPage(ReporterTable::Sessions);
    ReporterGrid* sessions = Grid(ReporterTable::Sessions);
    zrAircraftDateTimePopup* popup = Open(sessions, 2, Column(sessions, "EndTime"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(screen.Contains(popup->GetScreenRect()))
        << popup->GetScreenRect().y << " + " << popup->GetScreenRect().height << " below " << screen.GetBottom();
    // Still beside the cell: its left edge at the cell's right edge.
    const wxRect cell = sessions->CellToRect(2, Column(sessions, "EndTime"));
    // Only the horizontal place is compared, as the popup may move up to fit. GetTopRight gives
    // the cell's last pixel, so the popup starts one further.
    EXPECT_EQ(popup->GetScreenPosition().x,
              sessions->GetGridWindow()->ClientToScreen(sessions->CalcScrolledPosition(cell.GetTopRight())).x + 1);
    SaveShot(m_frame, "browser_ui_date_time_popup_frame.png");
    Leave(sessions);
}
