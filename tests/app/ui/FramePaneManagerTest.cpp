// Window test of the main window's pane manager: a pane's own repaint leaves the captions and sashes alone, and they are drawn whenever the main window's own part is repainted.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "app/ui/FramePaneManager.h"
#include "support/GuiEvents.h"

TEST(FramePaneManagerTest, APanesRepaintLeavesTheCaptionsAloneAndTheWindowsOwnRepaintDrawsThem)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "panes", wxPoint(0, 0), wxSize(700, 500));
    FramePaneManager manager(frame);
    auto* grid = new wxGrid(frame, wxID_ANY);
    grid->CreateGrid(30, 4);
    grid->SetCellValue(0, 0, "BAW123");
    auto* log = new wxTextCtrl(frame, wxID_ANY, "log", wxDefaultPosition, wxSize(200, 200), wxTE_MULTILINE);
    manager.AddPane(grid, wxAuiPaneInfo().Name("grid").Caption("Aircraft List").Centre().CaptionVisible(true));
    manager.AddPane(log, wxAuiPaneInfo().Name("log").Caption("System Log").Left().BestSize(200, 300));
    manager.Update();
    frame->Show();
    WaitForPaint(frame);
    // The window manager's and the toolkit's first exposes may come late on a busy
    // machine: the main window has settled once half a second passes without a render.
    for (int i = 0; i < 20; ++i)
    {
        const unsigned long renders = manager.Renders();
        RunEventsFor(500);
        if (manager.Renders() == renders)
            break;
    }

    // What lies wholly within a shown pane window is covered; a caption or sash is not.
    const wxRect gridRect = grid->GetRect();
    EXPECT_TRUE(manager.CoveredByAChild(wxRect(gridRect.x + 5, gridRect.y + 5, 40, 20)));
    EXPECT_FALSE(manager.CoveredByAChild(wxRect(gridRect.x - 3, gridRect.y, 40, 20)));
    EXPECT_FALSE(manager.CoveredByAChild(wxRect(gridRect.x, gridRect.y - 12, 40, 20)));
    EXPECT_FALSE(manager.CoveredByAChild(wxRect()));
    const wxImage captionsBefore = CaptureWindow(frame, wxRect(0, 0, frame->GetClientSize().x, gridRect.y));

    // The grid's rows change several times a second: its repaints draw no caption. A
    // late expose from outside (the window manager's, the toolkit's) draws them once
    // more now and then on a busy machine: the five repaints are tried again after it,
    // up to three times, where a caption drawn with each of the grid's repaints fails
    // every time.
    unsigned long before = manager.Renders();
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        before = manager.Renders();
        for (int i = 0; i < 5; ++i)
        {
            grid->SetCellValue(0, 0, wxString::Format("BAW%d", 200 + i));
            grid->ForceRefresh();
            WaitForPaint(grid);
        }
        if (manager.Renders() == before)
            break;
        RunEventsFor(500);
    }
    EXPECT_EQ(manager.Renders(), before);
    // And the captions still show what they showed.
    EXPECT_TRUE(SameImages(captionsBefore, CaptureWindow(frame, wxRect(0, 0, frame->GetClientSize().x, gridRect.y))));

    // A repaint of the main window's own part (here all of it) draws them.
    frame->Refresh();
    RunEventsUntil([&] { return manager.Renders() > before; }, 3000);
    EXPECT_GT(manager.Renders(), before);

    manager.UnInit();
    frame->Destroy();
    RunEventsFor(50);
}
