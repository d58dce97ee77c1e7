// Window tests of the aircraft search: results as the user types, selection, Edit, double click, Close.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>

#include "browser/ViewerFlightLog.h"
#include "browser/ui/AircraftSearch.h"
#include "browser/ui/AircraftViewer.h"
#include "browser/ui/BrowserDialogTest.h"
#include "browser/ui/TextsFit.h"
#include "model/zrAircraftList.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"
#include "support/EventLoopWait.h"
#include "support/ScreenPixels.h"

namespace
{

// The search dialog over the filled flight log, with an aircraft list of its own. Tests act on the
// dialog through Type and SendGrid and read the outcome back from its grid.
class AircraftSearchTest : public ConfigFixture
{
protected:
    AircraftSearchTest() : m_list(nullptr), m_search(new AircraftSearch(&m_list, nullptr)) {}
    ~AircraftSearchTest() override { m_search->Destroy(); }

    wxGrid* Grid() { return m_search->GetResultGrid(); }
    // SetValue sends a text event, as typing does, and that event starts the search; ChangeValue
    // would change the text silently.
    void Type(const wxString& text) { m_search->GetSearchField()->SetValue(text); }
    // The Mode S codes the grid shows.
    std::vector<wxString> Shown()
    {
        std::vector<wxString> codes;
        for (int r = 0; r < Grid()->GetNumberRows(); ++r)
            codes.push_back(Grid()->GetCellValue(r, 0));
        return codes;
    }
    void SendGrid(wxEventType type, int row, int col)
    {
        // The event goes straight to the grid's handlers, so the dialog need not be visible nor
        // the mouse moved. ProcessEvent returns after the handlers have run, and a test can check
        // the grid at once. Row -1 stands for the column labels.
        wxGridEvent event(Grid()->GetId(), type, Grid(), row, col);
        Grid()->GetEventHandler()->ProcessEvent(event);
    }

    // The order of these members matters: m_log makes the filled log the g_database before the
    // dialog is built, and the dialog is given the address of m_list.
    ViewerFlightLog m_log;
    zrAircraftList m_list;
    AircraftSearch* m_search;
};

} // namespace

TEST_F(AircraftSearchTest, FindsAsTheUserTypesByEachKey)
{
    EXPECT_EQ(m_search->GetTitle(), "Search");
    EXPECT_EQ(m_search->GetMinSize(), wxSize(310, 500));
    EXPECT_EQ(m_search->GetSize(), wxSize(310, 500));
    EXPECT_EQ(m_search->GetCancelButton()->GetLabel(), "Close");
    EXPECT_EQ(m_search->GetEditButton()->GetLabel(), "Edit");
    ASSERT_EQ(Grid()->GetNumberCols(), 3);
    EXPECT_EQ(Grid()->GetColLabelValue(1), "Registration");
    EXPECT_EQ(Grid()->GetNumberRows(), 0) << "nothing is searched before the text changes";

    // The cases run in order on one dialog, so each result has to replace the one before. "4" also
    // finds 3c6545, where the digit stands inside the code: a match need not be at the start.
    const struct
    {
        const char* text;
        std::vector<wxString> codes;
    } cases[] = {
        {"4", {"400A1B", "4CA2D6", "3c6545", "406B73"}},
        {"4C", {"4CA2D6"}},   // as the user goes on typing
        {"ei-", {"4CA2D6"}},  // registration, lower case
        {"a320", {"3c6545"}}, // ICAO type code
        {"G-O'", {"406B73"}}, // a quote in the text
        {"", {}},             // deleting the last character empties the list
    };
    for (const auto& c : cases)
    {
        Type(c.text);
        EXPECT_EQ(Shown(), c.codes) << c.text;
    }
    Type("EI-DEF");
    ASSERT_EQ(Grid()->GetNumberRows(), 1);
    EXPECT_EQ(Grid()->GetCellValue(0, 1), "EI-DEF");
    EXPECT_EQ(Grid()->GetCellValue(0, 2), "B738");

    Type("G-");
    // Shown before its pixels are read, as the check is on what reaches the screen and not on the
    // cell values.
    m_search->Show();
    const wxImage shown = ScreenPixels(m_search, wxRect(m_search->GetClientSize()));
    EXPECT_GT(InkIn(shown), 100) << "the rows' texts are drawn";

    // The dialog cannot be made smaller than its first size.
    m_search->SetSize(wxSize(200, 300));
    EXPECT_EQ(m_search->GetSize(), wxSize(310, 500));
}

TEST_F(AircraftSearchTest, ShowsAtMostFiftyRows)
{
    // Registrations N700 to N759, with codes that lack the N, so the searches below can match by
    // registration alone.
    for (int i = 0; i < 60; ++i)
        m_log.Db().Execute("INSERT INTO Aircraft (ModeS, Registration) VALUES(?, ?);",
                           {wxString::Format("7000%02d", i), wxString::Format("N7%02d", i)});
    Type("N7");
    EXPECT_EQ(Grid()->GetNumberRows(), 50);
    // Matches N700 to N709, ten rows, which is below the limit of fifty; the rows of the wider
    // search must be gone.
    Type("N70");
    EXPECT_EQ(Grid()->GetNumberRows(), 10);
}

TEST_F(AircraftSearchTest, ALeftClickSelectsTheRowAndOtherClicksDoNothing)
{
    Type("G-");
    ASSERT_EQ(Grid()->GetNumberRows(), 2);
    // "G-" lists 400A1B in row 0 and 406B73 in row 1. The click is on the last column, yet the
    // whole row is to be selected; wxArrayInt(1, 1) is one entry with the value 1.
    SendGrid(wxEVT_GRID_CELL_LEFT_CLICK, 1, 2);
    EXPECT_EQ(Grid()->GetSelectedRows(), wxArrayInt(1, 1));
    // Kept because the events below name row 0 or the labels, and must move neither the selection
    // nor the cursor.
    const int cursor = Grid()->GetGridCursorRow();
    SendGrid(wxEVT_GRID_CELL_RIGHT_CLICK, 0, 0);
    SendGrid(wxEVT_GRID_LABEL_LEFT_CLICK, -1, 1);
    SendGrid(wxEVT_GRID_SELECT_CELL, 0, 1);
    EXPECT_EQ(Grid()->GetSelectedRows(), wxArrayInt(1, 1));
    EXPECT_EQ(Grid()->GetGridCursorRow(), cursor);
}

TEST_F(AircraftSearchTest, EditOpensTheViewerForTheSelectedRowThenEnds)
{
    AnswerMessageBoxes answers(wxID_OK);
    std::vector<wxString> viewed;
    // Set up before the dialog runs: Edit opens the viewer from within the modal loop, where the
    // test has no other chance to read its fields and close it.
    answers.CancelEach<AircraftViewer>([&](AircraftViewer* viewer) {
        viewed.push_back(viewer->m_hexText->GetValue() + " " + viewer->m_registrationText->GetValue());
    });
    const int result = RunModal(m_search, [&] {
        Type("G-");
        SendGrid(wxEVT_GRID_CELL_LEFT_CLICK, 1, 0);
        ClickButton(m_search, m_search->GetEditButton()->GetId());
    });
    // Edit ends the dialog with 1 and Close with 0, which is how a caller can tell them apart.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(viewed, (std::vector<wxString>{"406B73 G-O'NE"}));
    EXPECT_TRUE(answers.m_messages.empty());
}

TEST_F(AircraftSearchTest, EditWithoutASelectionSaysSoAndEnds)
{
    AnswerMessageBoxes answers(wxID_OK);
    const int result = RunModal(m_search, [&] {
        // Two rows are listed but none is clicked, so a freshly filled grid must not count its
        // first row as selected.
        Type("G-");
        ClickButton(m_search, m_search->GetEditButton()->GetId());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(answers.m_messages, (std::vector<std::string>{"Please select an aircraft."}));
    EXPECT_EQ(answers.m_captions, (std::vector<std::string>{"No aircraft selected"}));
    // The search dialog itself is the one other dialog met while the test ran; a viewer would have
    // been listed beside it.
    EXPECT_EQ(answers.m_others, (std::vector<wxDialog*>{m_search})) << "no viewer";
}

TEST_F(AircraftSearchTest, DoubleClickOpensTheViewerAndShowsItsChangesAfterwards)
{
    AnswerMessageBoxes answers(wxID_OK);
    std::vector<wxString> viewed;
    // What the user changes in the viewer, done while it is open.
    answers.CancelEach<AircraftViewer>([&](AircraftViewer* viewer) {
        viewed.push_back(viewer->m_hexText->GetValue());
        // Written straight to the flight log, and the viewer is then cancelled, so the grid can
        // get the new registration only by reading the log again.
        m_log.Db().Execute("UPDATE Aircraft SET Registration='G-CHGD' WHERE ModeS='400A1B';");
    });
    const LogCapture log;
    bool stayedOpen = false;
    const int result = RunModal(m_search, [&] {
        // The changed registration G-CHGD still matches "G-", so the aircraft is found again in
        // row 0 when the results are refreshed.
        Type("G-");
        SendGrid(wxEVT_GRID_CELL_LEFT_DCLICK, 0, 1);
        // Read before Close is clicked below, since the dialog is no longer modal after that.
        stayedOpen = m_search->IsModal();
        EXPECT_EQ(Grid()->GetCellValue(0, 1), "G-CHGD");
        ClickButton(m_search, m_search->GetCancelButton()->GetId());
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, 0) << "closed with Close";
    EXPECT_EQ(viewed, (std::vector<wxString>{"400A1B"}));
    EXPECT_TRUE(log.Contains("DoubleLClick"));
}

TEST_F(AircraftSearchTest, ShowsHexCodesRegistrationsAndTypesWhole)
{
    m_search->Show();
    {
        // Before the first search the hex column has room for a code.
        wxClientDC dc(Grid()->GetGridWindow());
        // Text widths depend on the font, so the code is measured in the font in which the grid
        // draws its cells.
        dc.SetFont(Grid()->GetDefaultCellFont());
        EXPECT_GE(Grid()->GetColSize(0), dc.GetTextExtent("415727").x + 4);
    }
    // Finds all four aircraft of the fixture, so every text it can show in the grid is measured.
    Type("4");
    ASSERT_EQ(Grid()->GetNumberRows(), 4);
    for (int c = 0; c < Grid()->GetNumberCols(); ++c)
    {
        // Labels and cells have fonts of their own, so a column has to be wide enough for its
        // label and, separately, for each of its texts.
        wxClientDC dc(Grid()->GetGridColLabelWindow());
        dc.SetFont(Grid()->GetLabelFont());
        EXPECT_GE(Grid()->GetColSize(c), dc.GetTextExtent(Grid()->GetColLabelValue(c)).x) << c;
        for (int r = 0; r < Grid()->GetNumberRows(); ++r)
            EXPECT_GE(Grid()->GetColSize(c), CellNeeds(Grid(), r, c)) << Grid()->GetCellValue(r, c);
    }
    ExpectLabelsWhole(m_search, "search");
    SaveShot(m_search, "browser_ui_aircraft_search.png");
}
