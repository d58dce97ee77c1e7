// Window test of the grid's text renderer: a text that fits is drawn exactly where and as the stock renderer draws it, and one that does not is still cut with an ellipsis.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include "grid/ui/TextFitRenderer.h"
#include "support/GuiEvents.h"
#include "support/ScreenPixels.h"

namespace
{

// Counts the cells it drew through the fitting text's road.
class CountingRenderer : public TextFitRenderer
{
public:
    explicit CountingRenderer(int* drawn) : m_drawn(drawn) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override
    {
        ++*m_drawn;
        TextFitRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        // The cell's own fit mode is left as it was found.
        EXPECT_FALSE(attr.HasOverflowMode());
    }
    wxGridCellRenderer* Clone() const override { return new CountingRenderer(m_drawn); }

private:
    int* m_drawn;
};

} // namespace

TEST(TextFitRendererTest, AFittingTextIsDrawnAsTheStockRendererDrawsItAndAWideOneIsCut)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "fit", wxPoint(0, 0), wxSize(700, 400));
    auto* grid = new wxGrid(frame, wxID_ANY);
    grid->CreateGrid(8, 2);
    grid->SetRowLabelSize(0);
    grid->SetColSize(0, 110);
    grid->SetColSize(1, 110);
    grid->SetDefaultCellBackgroundColour(*wxWHITE);
    grid->SetDefaultCellTextColour(*wxBLACK);
    grid->SetDefaultCellFitMode(wxGridFitMode::Ellipsize(wxELLIPSIZE_END));
    int drawn = 0;
    // Column 0 the stock renderer, column 1 this one, for the same texts.
    for (int col = 0; col < 2; ++col)
    {
        auto* attr = new wxGridCellAttr;
        if (col == 1)
            attr->SetRenderer(new CountingRenderer(&drawn));
        else
            attr->SetRenderer(new wxGridCellStringRenderer);
        grid->SetColAttr(col, attr);
    }
    // A text's width in the grid's font, to make one that just fits and one a pixel too wide.
    wxClientDC measure(grid->GetGridWindow());
    measure.SetFont(grid->GetDefaultCellFont());
    const int cellWidth = grid->GetColSize(0);
    wxString exact = "W";
    while (measure.GetTextExtent(exact + "i").x <= cellWidth - 2)
        exact += "i";
    const struct
    {
        wxString text;
        int horizontal;
        int vertical;
    } cases[] = {
        {"BAW123", wxALIGN_CENTRE, wxALIGN_CENTRE}, {"G-EUPT", wxALIGN_LEFT, wxALIGN_TOP},
        {"37000", wxALIGN_RIGHT, wxALIGN_BOTTOM},   {"", wxALIGN_CENTRE, wxALIGN_CENTRE},
        {exact, wxALIGN_CENTRE, wxALIGN_CENTRE},     {exact + "ii", wxALIGN_CENTRE, wxALIGN_CENTRE},
        {"British Airways Shuttle", wxALIGN_LEFT, wxALIGN_CENTRE},
    };
    int row = 0;
    for (const auto& c : cases)
    {
        for (int col = 0; col < 2; ++col)
        {
            grid->SetCellValue(row, col, c.text);
            grid->SetCellAlignment(row, col, c.horizontal, c.vertical);
        }
        ++row;
    }
    grid->SetGridCursor(7, 0);
    frame->Show();
    WaitForPaint(grid->GetGridWindow());
    EXPECT_GE(drawn, row);

    row = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        auto cell = [&](int col) {
            const wxRect rect = grid->CellToRect(row, col);
            return CaptureWindow(grid->GetGridWindow(), wxRect(rect.x, rect.y, rect.width - 1, rect.height - 1));
        };
        const wxImage stock = cell(0);
        const wxImage fitted = cell(1);
        EXPECT_TRUE(SameImages(stock, fitted));
        if (measure.GetTextExtent(c.text).x > cellWidth - 2)
        {
            EXPECT_TRUE(InkEndsInDots(fitted));
        }
        ++row;
    }
    frame->Destroy();
    RunEventsFor(50);
}
