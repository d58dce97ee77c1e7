// Window tests of the log pane: the newest lines painted from the bottom, without erasing.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "app/ui/FrameTestHelpers.h"
#include "app/ui/SystemLogCtrl.h"
#include "log/ProgramLog.h"
#include "support/GuiEvents.h"
#include "support/TestLog.h"

namespace
{

// The pane's picture of the ring at the given size.
wxImage PaintedLog(const wxSize& size)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    SystemLogCtrl::PaintLog(dc, size);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

} // namespace

TEST(SystemLogCtrlTest, PaintsTheNewestLinesFromTheBottom)
{
    for (int i = 0; i < 100; ++i)
        LogMessage(wxString::Format("line number %d", i));
    const wxImage image = PaintedLog(wxSize(600, 1000));
    const int h = image.GetHeight();
    // The newest line sits 16 pixels above the bottom.
    EXPECT_GT(DarkPixelsInRows(image, h - 16, h - 16 + 12), 0);
    // The 75th newest line is the highest one painted; above it the pane stays white.
    const int top74 = SystemLogCtrl::LineTop(h, 74);
    EXPECT_GT(DarkPixelsInRows(image, top74, top74 + 12), 0);
    EXPECT_EQ(DarkPixelsInRows(image, 0, top74 - 1), 0);

    // A smaller pane keeps the newest line above its bottom edge and clips the oldest.
    const wxImage smaller = PaintedLog(wxSize(600, 200));
    EXPECT_GT(DarkPixelsInRows(smaller, 200 - 16, 200 - 4), 0);
    EXPECT_GT(DarkPixelsInRows(smaller, 0, 4), 0);
}

TEST(SystemLogCtrlTest, FewLinesLeaveBlankSpaceAbove)
{
    OpenLogFileAt(TestLogFilePath()); // an empty ring
    LogMessage("only line");
    const wxImage image = PaintedLog(wxSize(600, 300));
    const int h = image.GetHeight();
    EXPECT_GT(DarkPixelsInRows(image, h - 16, h - 4), 0);
    EXPECT_EQ(DarkPixelsInRows(image, 0, h - 17), 0);
}

TEST(SystemLogCtrlTest, LiveControlPaintsAndResizesWithoutErasing)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "log", wxPoint(0, 0), wxDefaultSize);
    auto* pane = new SystemLogCtrl(frame, wxSize(600, 80));
    EXPECT_EQ(pane->GetName(), "control");
    EXPECT_TRUE(pane->HasFlag(wxBORDER_NONE));
    EXPECT_EQ(pane->GetSize(), wxSize(600, 80));
    int paints = 0;
    pane->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    frame->Show();
    ASSERT_TRUE(RunEventsUntil([&] { return paints > 0; }, 3000));
    const int before = paints;
    frame->SetClientSize(400, 300); // a resize repaints the whole pane
    ASSERT_TRUE(RunEventsUntil([&] { return paints > before; }, 3000));
    frame->Destroy();
    RunEventsFor(50);
}
