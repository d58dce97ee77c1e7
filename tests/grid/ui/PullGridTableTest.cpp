// Window tests of the pull table: a real grid over a page of text rows, its row and column counts, styles,
// read-only columns, and edits written or refused with a reason.
#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <algorithm>
#include <vector>

#include "grid/TextPageSource.h"
#include "grid/ui/PullGridTable.h"
#include "support/GuiEvents.h"
#include "support/ScreenPixels.h"

namespace
{

// Draws cells as the grid's own renderer does and records which texts it drew.
class RecordingRenderer : public wxGridCellStringRenderer
{
public:
    explicit RecordingRenderer(std::vector<wxString>* drawn) : m_drawn(drawn) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override
    {
        // Reading through the grid asks the table at paint time, so the record holds the text of
        // that very paint, not one kept from earlier.
        m_drawn->push_back(grid.GetCellValue(row, col));
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    }
    // A clone shares the same vector, so cells drawn by a copy are recorded as well.
    wxGridCellRenderer* Clone() const override { return new RecordingRenderer(m_drawn); }

private:
    // Not owned. No paint may run once the test's vector is gone.
    std::vector<wxString>* m_drawn;
};

// Each test starts with a page of two rows and three columns already behind the grid, but the grid
// shows no rows until the test calls Resync. Tests change the page directly and then check what
// the grid makes of it.
class PullGridTableTest : public ::testing::Test
{
protected:
    PullGridTableTest()
    {
        auto page = std::make_unique<TextPageSource>();
        // Taken before the page is moved into the table, so that tests can still reach it
        // afterwards.
        m_page = page.get();
        m_page->m_labels = {"SessionID", "Start", "End"};
        m_page->m_rows = {{"1", "2026-12-14 10:00:00", ""}, {"2", "2026-12-14 11:00:00", "2026-12-14 12:00:00"}};
        m_table = new PullGridTable(std::move(page));
        m_frame = new wxFrame(nullptr, wxID_ANY, "pull", wxDefaultPosition, wxSize(600, 300));
        m_grid = new wxGrid(m_frame, wxID_ANY);
        // With false the grid does not take ownership of the table, which is why the destructor
        // deletes it.
        m_grid->SetTable(m_table, false, wxGrid::wxGridSelectCells);
        // An unusual colour, so a cell that falls back to the grid's default can be told from a
        // styled one.
        m_grid->SetDefaultCellBackgroundColour(wxColour(1, 2, 3));
        m_frame->Show();
    }
    ~PullGridTableTest() override
    {
        // The order matters: the grid lets go of the table first, then the frame takes its child
        // grid with it, and the table goes last, when nothing points at it.
        m_grid->SetTable(nullptr);
        delete m_frame;
        delete m_table;
    }

    TextPageSource* m_page = nullptr;
    PullGridTable* m_table = nullptr;
    wxFrame* m_frame = nullptr;
    wxGrid* m_grid = nullptr;
};

TEST_F(PullGridTableTest, TheGridFollowsThePageOnlyWhenTold)
{
    ASSERT_EQ(m_grid->GetNumberCols(), 3);
    EXPECT_EQ(m_grid->GetColLabelValue(1), "Start");
    EXPECT_EQ(m_grid->GetNumberRows(), 0);
    m_table->Resync();
    ASSERT_EQ(m_grid->GetNumberRows(), 2);
    EXPECT_EQ(m_grid->GetCellValue(1, 2), "2026-12-14 12:00:00");
    m_page->m_rows.push_back({"3", "2026-12-14 13:00:00"});
    EXPECT_EQ(m_grid->GetNumberRows(), 2);
    m_table->Resync();
    EXPECT_EQ(m_grid->GetNumberRows(), 3);
    // The new row has two fields, so its column 2 has no text to show and the placeholder stands
    // in.
    EXPECT_EQ(m_grid->GetCellValue(2, 2), "Unknown #3");
    // One row is left while the grid still counts three. Row 1 now lies past the page and must
    // give a placeholder instead of reading beyond the vector.
    m_page->m_rows.erase(m_page->m_rows.begin(), m_page->m_rows.begin() + 2);
    EXPECT_EQ(m_grid->GetCellValue(1, 0), "Unknown #2");
    m_table->UpdateRowCount();
    // Three rows shrink to one, and the session that was in row 2 is now read at row 0.
    EXPECT_EQ(m_grid->GetNumberRows(), 1);
    EXPECT_EQ(m_grid->GetCellValue(0, 0), "3");
    wxYield();
}

TEST_F(PullGridTableTest, RefreshValuesRepaintsTheShownCells)
{
    std::vector<wxString> drawn;
    m_grid->SetDefaultRenderer(new RecordingRenderer(&drawn));
    m_grid->SetDefaultCellTextColour(wxColour(255, 255, 255)); // on the fixture's dark cells
    m_table->Resync();
    // The first paint has to be over before the picture is taken and the record cleared, or a late
    // one could pass for the repaint under test.
    WaitForPaint(m_grid->GetGridWindow());
    const wxRect cell = m_grid->CellToRect(0, 0);
    const wxImage before = CaptureWindow(m_grid->GetGridWindow(), cell);
    ASSERT_TRUE(before.IsOk());

    // The page changes behind the grid; nothing else happens to the window.
    drawn.clear();
    m_page->m_rows[0][0] = "8888888";
    // The row count is unchanged, so no resizing of the grid can cause the repaint.
    m_table->RefreshValues();
    ASSERT_TRUE(RunEventsUntil([&] { return !drawn.empty(); }, 3000)) << "the grid did not repaint";
    // The wait above ends at the first cell drawn; this gives the others time to be drawn and
    // reach the screen.
    RunEventsFor(100);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "8888888"), drawn.end());
    EXPECT_FALSE(SameImages(before, CaptureWindow(m_grid->GetGridWindow(), cell)))
        << "the cell on screen still shows the old text";
}

TEST_F(PullGridTableTest, StyledCellsGetTheirColoursAndOthersTheGridsOwn)
{
    m_page->m_styledRow = 1;
    m_page->m_style.m_background = ConfigColour(255, 255, 255);
    m_page->m_style.m_hasTextColour = true;
    m_page->m_style.m_textColour = ConfigColour(0, 0, 255);
    m_table->Resync();
    EXPECT_EQ(m_grid->GetCellBackgroundColour(1, 0), wxColour(255, 255, 255));
    EXPECT_EQ(m_grid->GetCellTextColour(1, 2), wxColour(0, 0, 255));
    EXPECT_EQ(m_grid->GetCellBackgroundColour(0, 0), wxColour(1, 2, 3));
}

TEST_F(PullGridTableTest, EditsReachTheSourceWhichMayRefuseThem)
{
    m_table->Resync();
    // The page refuses edits by default, so the empty end time stays.
    m_grid->SetCellValue(0, 2, "2026-12-14 10:30:00");
    EXPECT_EQ(m_grid->GetCellValue(0, 2), "");
    m_page->m_editable = true;
    m_grid->SetCellValue(0, 2, "2026-12-14 10:30:00");
    EXPECT_EQ(m_grid->GetCellValue(0, 2), "2026-12-14 10:30:00");
    EXPECT_EQ(m_page->m_rows[0][2], "2026-12-14 10:30:00");
}

TEST_F(PullGridTableTest, ARefusedEditIsToldWithItsReasonAndTheCellKeepsTheStoredText)
{
    struct Refusal
    {
        int row, col;
        wxString text, reason;
    };
    std::vector<Refusal> refusals;
    m_table->SetRefusalHandler([&](int row, int col, const wxString& text, const wxString& reason) {
        refusals.push_back({row, col, text, reason});
    });
    m_table->Resync();
    m_page->m_editable = true;
    // The page checks this text before its editable flag, so "soon" is refused even though other
    // edits are accepted.
    m_page->m_refusedText = "soon";
    m_grid->SetCellValue(1, 2, "soon");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].row, 1);
    EXPECT_EQ(refusals[0].col, 2);
    EXPECT_EQ(refusals[0].text, "soon");
    EXPECT_EQ(refusals[0].reason, "\"soon\" is not a valid entry.");
    // The table keeps the text that was typed even when the source turns it down; the cell below
    // keeps the stored one.
    EXPECT_EQ(m_table->GetLastEditText(), "soon");
    EXPECT_EQ(m_grid->GetCellValue(1, 2), "2026-12-14 12:00:00");

    // A written edit is no refusal, and its text is the last edit's.
    m_grid->SetCellValue(1, 2, "2026-12-14 12:30:00");
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_EQ(m_table->GetLastEditText(), "2026-12-14 12:30:00");

    // A source that takes no edits gives its reason too; so does the table for a row
    // the grid still shows but the source no longer has.
    m_page->m_editable = false;
    m_grid->SetCellValue(0, 1, "2026-12-14 09:00:00");
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_FALSE(refusals[1].reason.empty());
    EXPECT_EQ(m_grid->GetCellValue(0, 1), "2026-12-14 10:00:00");
    // Without a Resync the grid still shows two rows, so the edit goes to row 1 of a page that has
    // just row 0.
    m_page->m_rows.pop_back();
    m_grid->SetCellValue(1, 1, "2026-12-14 09:00:00");
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_EQ(refusals[2].row, 1);
    EXPECT_FALSE(refusals[2].reason.empty());
}

TEST_F(PullGridTableTest, CellsOfAReadOnlyColumnOpenNoEditorAndKeepTheirStyle)
{
    m_page->m_readOnlyColumn = 0;
    // Row 1 is both styled and read-only in column 0, so the cell's attribute has to carry both at
    // once.
    m_page->m_styledRow = 1;
    m_page->m_style.m_background = ConfigColour(255, 255, 255);
    m_table->Resync();
    EXPECT_TRUE(m_grid->IsReadOnly(0, 0));
    EXPECT_TRUE(m_grid->IsReadOnly(1, 0));
    EXPECT_FALSE(m_grid->IsReadOnly(0, 1));
    EXPECT_EQ(m_grid->GetCellBackgroundColour(1, 0), wxColour(255, 255, 255));
    // The edit control opens at the cursor, so the cursor moves first. Column 1 then shows that an
    // editor does open where editing is allowed.
    m_grid->SetGridCursor(0, 0);
    m_grid->EnableCellEditControl();
    EXPECT_FALSE(m_grid->IsCellEditControlEnabled());
    m_grid->SetGridCursor(0, 1);
    m_grid->EnableCellEditControl();
    EXPECT_TRUE(m_grid->IsCellEditControlEnabled());
    m_grid->DisableCellEditControl();
}

TEST_F(PullGridTableTest, AResyncTellsTheGridOfColumnsAppendedAndDeletedAtTheEnd)
{
    m_table->Resync();
    m_page->m_labels.push_back("Notes");
    // Row 1 alone gets a fourth field; row 0 shows the placeholder in the new column.
    m_page->m_rows[1].push_back("late");
    EXPECT_EQ(m_grid->GetNumberCols(), 3);
    m_table->Resync();
    ASSERT_EQ(m_grid->GetNumberCols(), 4);
    EXPECT_EQ(m_grid->GetColLabelValue(3), "Notes");
    EXPECT_EQ(m_grid->GetCellValue(1, 3), "late");
    EXPECT_EQ(m_grid->GetCellValue(0, 3), "Unknown #3");
    EXPECT_GT(m_grid->GetColSize(3), 0);
    // Four columns become one, so three go from the end, while the rows keep their extra fields
    // and their number.
    m_page->m_labels.resize(1);
    m_table->Resync();
    EXPECT_EQ(m_grid->GetNumberCols(), 1);
    EXPECT_EQ(m_grid->GetNumberRows(), 2);
    EXPECT_EQ(m_grid->GetCellValue(1, 0), "2");
    wxYield();
}

TEST_F(PullGridTableTest, ATextWiderThanItsCellShowsItsStartAndEndsInAnEllipsis)
{
    // The same text in a narrow column and in a wide one, centred as the aircraft grid
    // centres its cells.
    const wxString text = "British Airways Shuttle";
    // The text sits at (0, 0) in the narrow column and at (1, 1) in the wide one.
    m_page->m_rows = {{text, "", ""}, {"", text, ""}};
    m_table->Resync();
    m_grid->SetDefaultCellBackgroundColour(*wxWHITE);
    m_grid->SetDefaultCellTextColour(*wxBLACK);
    m_grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_grid->SetColSize(0, 70);
    m_grid->SetColSize(1, 300);
    m_grid->SetRowLabelSize(0);
    m_grid->SetGridCursor(1, 2); // its frame over an empty cell, away from the texts
    WaitForPaint(m_grid->GetGridWindow());
    auto cell = [&](int row, int col) {
        const wxRect rect = m_grid->CellToRect(row, col);
        // Inside the grid lines.
        return CaptureWindow(m_grid->GetGridWindow(), wxRect(rect.x, rect.y, rect.width - 1, rect.height - 1));
    };
    const wxImage narrow = cell(0, 0);
    const wxImage wide = cell(1, 1);
    ASSERT_TRUE(narrow.IsOk() && wide.IsOk());
    const int narrowStart = FirstInkColumn(narrow);
    const int wideStart = FirstInkColumn(wide);
    ASSERT_GE(narrowStart, 0);
    ASSERT_GT(wideStart, 10) << "the whole text is centred in the wide cell";
    // The narrow cell begins as the whole text begins: its first letters, at its left.
    EXPECT_LE(narrowStart, 6);
    int both = 0;
    int either = 0;
    // Lines both texts up at their first ink and compares 16 pixel columns. Ink found in both must
    // be at least nine tenths of the ink found in either: 200 pixels in either need 180 in both.
    for (int dx = 0; dx < 16; ++dx)
        for (int y = 0; y < narrow.GetHeight(); ++y)
        {
            const bool a = IsInk(narrow, narrowStart + dx, y);
            const bool b = IsInk(wide, wideStart + dx, y);
            both += a && b;
            either += a || b;
        }
    EXPECT_GE(both * 10, either * 9) << "the narrow cell does not show the text's start";
    // An ellipsis ends it, not a letter cut at the cell's edge.
    EXPECT_TRUE(InkEndsInDots(narrow));
}

TEST_F(PullGridTableTest, OnlyASourceThatLetsTextsOverflowHasEmptyCells)
{
    m_table->Resync();
    // The cell's text is empty, yet it counts as filled, which keeps a neighbour's long text from
    // running into it.
    EXPECT_FALSE(m_table->IsEmptyCell(0, 2));
    m_page->m_overflows = true;
    EXPECT_TRUE(m_table->IsEmptyCell(0, 2));
    EXPECT_FALSE(m_table->IsEmptyCell(0, 1));
}

} // namespace
