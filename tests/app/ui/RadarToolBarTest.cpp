// Window test of the radar toolbar on a narrow screen: the controls past its end are hidden, never squeezed (not even
// for one layout), and shown again when it widens.
#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/ui/RadarToolBar.h"
#include "support/CapturedStderr.h"
#include "support/GuiEvents.h"
#include "support/OutsideResize.h"
#include "support/ScreenPixels.h"

TEST(RadarToolBarTest, ControlsPastTheEndAreHiddenNotSqueezedAndShownAgainWhenItWidens)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "radar toolbar", wxPoint(0, 0), wxSize(1400, 200));
    auto* bar = new RadarToolBar(frame, wxID_ANY, wxDefaultPosition, wxSize(550, 100),
                                 wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT);
    std::vector<wxWindow*> controls;
    for (int i = 0; i < 12; ++i)
    {
        auto* button = new wxBitmapButton(bar, wxID_HIGHEST + 1 + i, wxBitmap(32, 32));
        bar->AddControl(button, wxEmptyString);
        if (i % 4 == 3)
            bar->AddSeparator();
        controls.push_back(button);
    }
    bar->Realize();
    // Docked at the top of a managed window, as in the main window: the window's
    // width is the bar's room.
    wxAuiManager manager(frame);
    manager.AddPane(bar, wxAuiPaneInfo().Name("bar").ToolbarPane().Layer(10).Gripper(false).Floatable(false).Top());
    manager.AddPane(new wxPanel(frame), wxAuiPaneInfo().Name("rest").CenterPane());
    manager.Update();
    frame->Show();
    RunEventsFor(200);
    const wxSize whole = bar->GetBestSize();
    ASSERT_GT(whole.x, 12 * 20);
    // Room for a sliver of the sixth control: laid out as it stands, the bar would
    // give it a few pixels, less than the toolkit's own border and padding.
    const int sliver = controls[5]->GetPosition().x + 4;
    std::vector<int> ends; // of the controls, with the whole bar shown
    for (wxWindow* control : controls)
        ends.push_back(control->GetPosition().x + control->GetSize().x);

    // Wide enough, a little short, a sliver, half, a single button's room, and wide again.
    for (const int room : {whole.x + 40, whole.x - 8, sliver, whole.x / 2, 30, whole.x + 40})
    {
        SCOPED_TRACE(testing::Message() << "window " << room << " pixels wide, the bar's whole width " << whole.x);
        CapturedStderr errors;
        // From outside, as a window manager or a screen sizes it: the toolkit then lays
        // out the window, the bar and its controls in one pass.
        ASSERT_TRUE(ResizeFromOutside(frame->GetTitle(), room, 300));
        EXPECT_TRUE(RunEventsUntil([&] { return frame->GetClientSize().x == room; }, 2000));
        RunEventsFor(100);
        const int width = bar->GetSize().x;
        // The toolkit sizes a control as soon as the layout does: a control squeezed
        // even for a moment shows as a warning here.
        const std::string said = errors.Text();
        EXPECT_EQ(said.find("Gtk-"), std::string::npos) << said;
        size_t shown = 0;
        for (wxWindow* control : controls)
        {
            if (!control->IsShown())
                continue;
            ++shown;
            EXPECT_GE(control->GetSize().x, control->GetEffectiveMinSize().x) << "a squeezed control";
            EXPECT_LE(control->GetPosition().x + control->GetSize().x, width) << "a control past the end";
        }
        // The hidden ones are the last.
        for (size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->IsShown(), i < shown) << "control " << i;
        EXPECT_EQ(bar->HiddenControls(), controls.size() - shown);
        // No more than those past the end: a control with room to spare stays.
        const auto fitting = std::count_if(ends.begin(), ends.end(), [&](int end) { return end + 10 <= width; });
        EXPECT_GE(shown, static_cast<size_t>(fitting));
        // Past the last control shown the bar is bare: no separator stands alone there.
        // The bar's background changes only from top to bottom.
        if (shown > 0 && shown < controls.size())
        {
            const wxWindow* last = controls[shown - 1];
            const int from = last->GetPosition().x + last->GetSize().x + 1;
            const wxRect rest(from, 4, std::max(width - 2 - from, 1), bar->GetClientSize().y - 8);
            const wxImage shot = ScreenPixels(bar, rest);
            ASSERT_TRUE(shot.IsOk());
            int mark = -1;
            for (int y = 0; y < shot.GetHeight() && mark < 0; ++y)
                for (int x = 1; x < shot.GetWidth() && mark < 0; ++x)
                    if (std::abs(shot.GetRed(x, y) - shot.GetRed(0, y)) + std::abs(shot.GetGreen(x, y) - shot.GetGreen(0, y)) +
                            std::abs(shot.GetBlue(x, y) - shot.GetBlue(0, y)) > 24)
                        mark = from + x;
            EXPECT_EQ(mark, -1) << "something is drawn past the last control, at x " << mark;
        }
        if (room > whole.x)
        {
            EXPECT_EQ(shown, controls.size());
        }
        if (width <= whole.x / 2)
        {
            EXPECT_LT(shown, controls.size());
        }
    }
    manager.UnInit();
    frame->Destroy();
    RunEventsFor(50);
}
