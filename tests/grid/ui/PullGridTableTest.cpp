// Window tests of the pull table: a real grid over a page of text rows, its row count, styles and edits.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <algorithm>
#include <vector>

#include "grid/TextPageSource.h"
#include "grid/ui/PullGridTable.h"
#include "support/GuiEvents.h"

namespace {

// Draws cells as the grid's own renderer does and records which texts it drew.
class RecordingRenderer : public wxGridCellStringRenderer
{
public:
    explicit RecordingRenderer(std::vector<wxString>* drawn) : m_drawn(drawn) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override
    {
        m_drawn->push_back(grid.GetCellValue(row, col));
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    }
    wxGridCellRenderer* Clone() const override { return new RecordingRenderer(m_drawn); }

private:
    std::vector<wxString>* m_drawn;
};

class PullGridTableTest : public ::testing::Test
{
protected:
    PullGridTableTest()
    {
        auto page = std::make_unique<TextPageSource>();
        m_page = page.get();
        m_page->m_labels = {"SessionID", "Start", "End"};
        m_page->m_rows = {{"1", "2026-12-14 10:00:00", ""}, {"2", "2026-12-14 11:00:00", "2026-12-14 12:00:00"}};
        m_table = new PullGridTable(std::move(page));
        m_frame = new wxFrame(nullptr, wxID_ANY, "pull", wxDefaultPosition, wxSize(600, 300));
        m_grid = new wxGrid(m_frame, wxID_ANY);
        m_grid->SetTable(m_table, false, wxGrid::wxGridSelectCells);
        m_grid->SetDefaultCellBackgroundColour(wxColour(1, 2, 3));
        m_frame->Show();
    }
    ~PullGridTableTest() override
    {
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
    EXPECT_EQ(m_grid->GetCellValue(2, 2), "Unknown #3");
    m_page->m_rows.erase(m_page->m_rows.begin(), m_page->m_rows.begin() + 2);
    EXPECT_EQ(m_grid->GetCellValue(1, 0), "Unknown #2");
    m_table->UpdateRowCount();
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
    WaitForPaint(m_grid->GetGridWindow());
    const wxRect cell = m_grid->CellToRect(0, 0);
    const wxImage before = CaptureWindow(m_grid->GetGridWindow(), cell);
    ASSERT_TRUE(before.IsOk());

    // The page changes behind the grid; nothing else happens to the window.
    drawn.clear();
    m_page->m_rows[0][0] = "8888888";
    m_table->RefreshValues();
    ASSERT_TRUE(RunEventsUntil([&] { return !drawn.empty(); }, 3000)) << "the grid did not repaint";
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
    m_grid->SetCellValue(0, 2, "2026-12-14 10:30:00");
    EXPECT_EQ(m_grid->GetCellValue(0, 2), "");
    m_page->m_editable = true;
    m_grid->SetCellValue(0, 2, "2026-12-14 10:30:00");
    EXPECT_EQ(m_grid->GetCellValue(0, 2), "2026-12-14 10:30:00");
    EXPECT_EQ(m_page->m_rows[0][2], "2026-12-14 10:30:00");
}

} // namespace
