// Window tests of the Mode-A/C grid: labels, widths and rows that follow the session's array.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "app/ui/ModeACGridDB.h"
#include "app/ui/ModeACListCtrl.h"
#include "support/ConfigFixture.h"

namespace
{

TEST(ModeACListCtrl, RowsFollowTheArrayOnlyWhenUpdated)
{
    std::vector<wxArrayString> rows;
    auto add = [&](const char* code, const char* distance, const char* seen) {
        wxArrayString row;
        for (const char* t : {code, distance, seen, "1700000000", "", ""})
            row.Add(t);
        rows.push_back(row);
    };
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "modeac");
    auto* grid = new ModeACListCtrl(frame, std::make_unique<ModeACArraySource<std::vector<wxArrayString>>>(&rows));
    frame->Show();
    ASSERT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(grid->GetColLabelValue(0), "Squawk");
    EXPECT_EQ(grid->GetColLabelValue(1), "Distance (Est)");
    EXPECT_EQ(grid->GetColLabelValue(2), "Last Seen");
    EXPECT_GE(grid->GetColSize(1), 90); // wider when the label font needs it
    EXPECT_EQ(grid->GetRowLabelSize(), 0);
    for (int i = 0; i < 5; ++i)
        add(wxString::Format("%04d", 7000 + i).c_str(), "12", "10:00:00");
    EXPECT_EQ(grid->GetNumberRows(), 0); // not yet told
    grid->GetTableModel()->UpdateRowCount();
    grid->GetTableModel()->RefreshValues();
    EXPECT_EQ(grid->GetNumberRows(), 5);
    EXPECT_EQ(grid->GetCellValue(4, 0), "7004");
    rows.erase(rows.begin(), rows.begin() + 3); // expired
    EXPECT_EQ(grid->GetCellValue(3, 0), "Unknown #2");
    grid->GetTableModel()->UpdateRowCount();
    EXPECT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetCellValue(0, 0), "7003");
    delete frame; // before the rows it reads
}

} // namespace
