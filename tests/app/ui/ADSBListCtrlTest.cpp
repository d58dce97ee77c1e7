// Window tests of the aircraft grid: rows following the live list, labels, colours, sorting,
// tracking, alerts and copying, on a real grid under Xvfb.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/modalhook.h>

#include "app/ui/ADSBGridDB.h"
#include "app/ui/ADSBListCtrl.h"
#include "app/ui/FlagCellRenderer.h"
#include "model/zrAircraftList.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{

// Answers every modal dialog with a fixed id and counts them.
class AnswerDialogs : public wxModalDialogHook
{
public:
    // Registering here and unregistering in the destructor ties the hook to a scope, so a test can
    // give one dialog one answer and the next dialog another.
    explicit AnswerDialogs(int answer) : m_answer(answer) { Register(); }
    ~AnswerDialogs() override { Unregister(); }
    // Any result other than wxID_NONE keeps wxWidgets from showing the dialog and becomes the
    // result of ShowModal(). The tests therefore never wait for a user.
    int Enter(wxDialog* dialog) override
    {
        m_titles.push_back(dialog->GetTitle());
        return m_answer;
    }
    void Exit(wxDialog*) override {}
    std::vector<wxString> m_titles;

private:
    int m_answer;
};

// The grid with its pop-up replaced by a record of the click.
class TestGrid : public ADSBListCtrl
{
public:
    using ADSBListCtrl::ADSBListCtrl;
    int m_menus = 0;

private:
    // Only the pop-up is replaced. The tests send its commands themselves through Menu().
    void ShowOptionsMenu(const wxPoint&) override { ++m_menus; }
};

// Builds a live list and a shown grid over it, with known colours in the configuration. The frame
// owns the grid, while the grid works on a plain pointer to the list that the fixture owns. Tests
// change the list, call Resync() and then look at the grid; user actions are sent as events.
class ADSBListCtrlTest : public ConfigFixture
{
protected:
    ADSBListCtrlTest()
    {
        // The three colours share no channel value, so a mix-up of even rows, odd rows and text
        // shows in a failed comparison.
        Config().AircraftListBackgroundColour.Set(10, 20, 30);
        Config().AircraftListBackgroundAlternateColour.Set(40, 50, 60);
        Config().AircraftListTextColour.Set(200, 210, 220);
        m_list = std::make_unique<zrAircraftList>(nullptr);
        m_frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(900, 500));
        m_grid = new TestGrid(m_frame, m_list.get());
        m_frame->Show();
    }
    ~ADSBListCtrlTest() override
    {
        // The grid saves its widths into the list's columns: it goes first.
        delete m_frame;
        m_list.reset();
    }
    // The record is filled with one attribute per column first, because the lines after it index
    // into it. The address is kept as a number with the hex flag set, so 0x400003 shows as
    // "400003".
    void AddAircraft(int32_t address, const wxString& callsign)
    {
        AircraftRecord* r = m_list->NewRecord();
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        (*r)[m_list->GetColumnPosition(colHex)].SetLong(address);
        (*r)[m_list->GetColumnPosition(colHex)].SetShowHex(true);
        (*r)[m_list->GetColumnPosition(colCallsign)].SetString(callsign);
    }
    // Brings the grid level with the list, first the number of rows and then the values. Until
    // this is called, the grid keeps its old row count after the list has changed.
    void Resync()
    {
        m_grid->GetTableModel()->UpdateRowCount();
        m_grid->GetTableModel()->RefreshValues();
    }
    // GetAttr() hands over a counted reference, which DecRef() gives back. The colour is copied
    // out before that, as the attribute may go with its last reference.
    wxColour Background(int row, int col)
    {
        wxGridCellAttr* attr = m_grid->GetTableModel()->GetAttr(row, col, wxGridCellAttr::Any);
        const wxColour c = attr->GetBackgroundColour();
        attr->DecRef();
        return c;
    }
    // The event is handled before this returns, so the caller can check the outcome on the next
    // line. Clicks on a column label use row -1.
    void Send(wxEventType type, int row, int col)
    {
        wxGridEvent event(m_grid->GetId(), type, m_grid, row, col);
        m_grid->GetEventHandler()->ProcessEvent(event);
    }
    // The row commands carry no row of their own: they work on the row last right-clicked, so send
    // that click first.
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_grid->GetEventHandler()->ProcessEvent(event);
    }
    // Returns an empty text when the clipboard cannot be opened or holds no text. Close() belongs
    // inside the branch, as only a successful Open() needs it.
    static wxString ClipboardText()
    {
        wxString text;
        if (wxTheClipboard->Open())
        {
            wxTextDataObject data;
            if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
                text = data.GetText();
            wxTheClipboard->Close();
        }
        return text;
    }

    std::unique_ptr<zrAircraftList> m_list;
    wxFrame* m_frame = nullptr;
    TestGrid* m_grid = nullptr;
};

TEST_F(ADSBListCtrlTest, RowsFollowTheListAndShrinkByDeletion)
{
    EXPECT_EQ(m_grid->GetNumberRows(), 0);
    // Later lines use columns up to 20, so a wrong count ends the test here.
    ASSERT_EQ(m_grid->GetNumberCols(), 21);
    EXPECT_EQ(m_grid->GetColLabelValue(0), "?");
    EXPECT_EQ(m_grid->GetColLabelValue(2), "Hex");
    EXPECT_EQ(m_grid->GetColLabelValue(20), m_list->GetColumns().GetColumnName(20));
    EXPECT_EQ(m_grid->GetColSize(2), 60);
    for (int i = 0; i < 10; ++i)
        AddAircraft(0x400000 + i, wxString::Format("CS%d", i));
    Resync();
    EXPECT_EQ(m_grid->GetNumberRows(), 10);
    EXPECT_EQ(m_grid->GetCellValue(3, 2), "400003");
    // Removing index 7 three times takes out records 7, 8 and 9, as the later ones move down. The
    // list then has seven records while the grid still has ten rows, so reading row 8 must give a
    // placeholder and not reach past the list's end.
    for (int i = 0; i < 3; ++i)
        m_list->RemoveAt(7);
    EXPECT_EQ(m_grid->GetCellValue(8, 2), "Unknown #2");
    // Rows with their own heights make a negative append fatal; a deletion is not.
    m_grid->SetRowSize(9, 35);
    Resync();
    EXPECT_EQ(m_grid->GetNumberRows(), 7);
    // Lets waiting events, such as repaints, run against the shortened grid before the list is
    // emptied.
    wxYield();
    m_list->DoEmpty();
    Resync();
    EXPECT_EQ(m_grid->GetNumberRows(), 0);
    for (int i = 0; i < 4; ++i)
        AddAircraft(0x500000 + i, "");
    Resync();
    EXPECT_EQ(m_grid->GetNumberRows(), 4);
    EXPECT_EQ(m_grid->GetRowSize(3), 20);
}

TEST_F(ADSBListCtrlTest, RowColoursSelectionByDoubleClickAndTracking)
{
    for (int i = 0; i < 3; ++i)
        AddAircraft(0x400000 + i, "");
    Resync();
    EXPECT_EQ(Background(0, 8), wxColour(10, 20, 30));
    EXPECT_EQ(Background(1, 8), wxColour(40, 50, 60));
    // Starts as true so that the double click can be seen to switch it off: it selects the
    // aircraft without tracking it.
    Config().m_trackSelected = true;
    Send(wxEVT_GRID_CELL_LEFT_DCLICK, 1, 5);
    EXPECT_EQ(Config().m_selectedHex, "400001");
    EXPECT_FALSE(Config().m_trackSelected);
    // The selected row takes the configured text colour as its background, in place of the odd-row
    // colour it had.
    EXPECT_EQ(Background(1, 8), wxColour(200, 210, 220));
    // The right click remembers the aircraft of row 2 while 400001 is still the selected one. The
    // Track command must then follow the remembered aircraft, and it turns tracking back on.
    Send(wxEVT_GRID_CELL_RIGHT_CLICK, 2, 0);
    EXPECT_EQ(m_grid->m_menus, 1);
    EXPECT_EQ(m_grid->GetClickedHex(), "400002");
    Menu(ADSBListCtrl::kIdTrack);
    EXPECT_EQ(Config().m_selectedHex, "400002");
    EXPECT_TRUE(Config().m_trackSelected);
    Menu(ADSBListCtrl::kIdEdit);
    EXPECT_TRUE(Config().m_openViewerRequest);
}

TEST_F(ADSBListCtrlTest, ToggleAlertAsksAndMarksTheRow)
{
    AddAircraft(0x4ca3f1, "");
    Resync();
    // Picks the aircraft that the three alert commands below work on.
    Send(wxEVT_GRID_CELL_RIGHT_CLICK, 0, 3);
    {
        // The braces end this hook before the next block installs one with another answer.
        AnswerDialogs cancel(wxID_CANCEL);
        Menu(ADSBListCtrl::kIdToggleAlert);
        EXPECT_EQ(cancel.m_titles, std::vector<wxString>{"Add alert?"});
    }
    // Cancelling must leave the alerts unchanged. The 2 is the index of the "Hex" column, and the
    // address is looked up in upper case, as the grid shows it.
    EXPECT_FALSE(m_list->GetAlerts().HasAlert(2, "4CA3F1"));
    {
        AnswerDialogs ok(wxID_OK);
        Menu(ADSBListCtrl::kIdToggleAlert);
    }
    EXPECT_TRUE(m_list->GetAlerts().HasAlert(2, "4CA3F1"));
    // The alert colour wins over the even-row background, which would be 10, 20, 30 here.
    EXPECT_EQ(Background(0, 8), wxColour(255, 255, 255));
    {
        AnswerDialogs ok(wxID_OK);
        Menu(ADSBListCtrl::kIdToggleAlert);
        // The same command now offers removal, because the alert exists.
        EXPECT_EQ(ok.m_titles, std::vector<wxString>{"Remove alert?"});
    }
    EXPECT_FALSE(m_list->GetAlerts().HasAlert(2, "4CA3F1"));
}

TEST_F(ADSBListCtrlTest, LabelClicksSortTheList)
{
    // Callsign order and address order run opposite ways: A has the highest address and C the
    // lowest. The rows therefore show which column was sorted and in which direction.
    AddAircraft(0x400002, "B");
    AddAircraft(0x400001, "C");
    AddAircraft(0x400003, "A");
    Resync();
    const int callsign = m_list->GetColumnPosition(colCallsign);
    const int hex = m_list->GetColumnPosition(colHex);
    // The grid's rows, top to bottom, as "callsign/hex".
    auto rows = [&] {
        std::vector<wxString> shown;
        for (int row = 0; row < m_grid->GetNumberRows(); ++row)
            shown.push_back(m_grid->GetCellValue(row, callsign) + "/" + m_grid->GetCellValue(row, hex));
        return shown;
    };
    // A new sort column sorts upwards; a second click on it reverses the order.
    Send(wxEVT_GRID_LABEL_LEFT_CLICK, -1, callsign);
    EXPECT_EQ(Config().m_sortColumn, callsign);
    EXPECT_EQ(rows(), (std::vector<wxString>{"A/400003", "B/400002", "C/400001"}));
    Send(wxEVT_GRID_LABEL_LEFT_CLICK, -1, callsign);
    EXPECT_EQ(rows(), (std::vector<wxString>{"C/400001", "B/400002", "A/400003"}));
    // A click on a label sorts, and must not select the column as well.
    EXPECT_FALSE(m_grid->IsInSelection(0, callsign));
    Send(wxEVT_GRID_LABEL_LEFT_CLICK, -1, hex);
    // The new column starts upwards although the callsigns were last sorted downwards. Had the
    // direction carried over, 400003 would be on top.
    EXPECT_EQ(rows(), (std::vector<wxString>{"C/400001", "B/400002", "A/400003"}));
    Send(wxEVT_GRID_LABEL_LEFT_CLICK, -1, hex);
    EXPECT_EQ(rows(), (std::vector<wxString>{"A/400003", "B/400002", "C/400001"}));
}

TEST_F(ADSBListCtrlTest, CopiesCellsBlocksAndAircraftToTheClipboard)
{
    AddAircraft(0x400001, "AAA");
    AddAircraft(0x400002, "BBB");
    AddAircraft(0x400003, "CCC");
    AddAircraft(0x400004, "DDD");
    Resync();
    // Rows 2 to 3 and columns 2 to 4, which the log line below gives as "2 3 | 2 4".
    m_grid->SelectBlock(2, 2, 3, 4);
    LogCapture log;
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'C';
    key.SetControlDown(true);
    m_grid->GetEventHandler()->ProcessEvent(key);
    EXPECT_TRUE(log.Contains("2 3 | 2 4"));
    EXPECT_TRUE(log.Contains("Copy Box"));
    // Tabs separate the cells and every row ends with a line break, the last one too. Column 3 is
    // empty, hence two tabs in a row.
    EXPECT_EQ(ClipboardText(), wxString("400003\t\t") + "CCC" + "\r\n400004\t\tDDD\r\n");
    // Row 1 lies outside the selected block, so the copy must follow the right click and not the
    // selection.
    Send(wxEVT_GRID_CELL_RIGHT_CLICK, 1, 0);
    Menu(ADSBListCtrl::kIdCopyAircraft);
    const wxString row = ClipboardText();
    // 21 columns need 20 tabs between them, so the whole row was copied, empty cells included.
    EXPECT_EQ(row.Freq('\t'), 20u);
    EXPECT_TRUE(row.Contains("400002\t\tBBB"));
    // Arrow keys do nothing here.
    m_grid->SetGridCursor(0, 0);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    m_grid->GetEventHandler()->ProcessEvent(down);
    // The cursor is still on the row set above.
    EXPECT_EQ(m_grid->GetGridCursorRow(), 0);
}

} // namespace
