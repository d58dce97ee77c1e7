// Window test of the radar toolbar on a narrow screen: the controls past its end are hidden, never squeezed, and shown again when it widens.
#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/frame.h>

#include <vector>

#include "app/ui/RadarToolBar.h"
#include "support/GuiEvents.h"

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
    frame->Show();
    RunEventsFor(200);
    const wxSize whole = bar->GetBestSize();
    ASSERT_GT(whole.x, 12 * 20);

    // Wide enough, a little short, half, a single button's room, and wide again.
    for (const int width : {whole.x + 40, whole.x - 8, whole.x / 2, 30, whole.x + 40})
    {
        SCOPED_TRACE(testing::Message() << "bar " << width << " of " << whole.x << " pixels");
        bar->SetSize(0, 0, width, whole.y);
        RunEventsUntil([&] { return bar->GetSize().x == width; }, 2000);
        RunEventsFor(100);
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
        if (width > whole.x)
        {
            EXPECT_EQ(shown, controls.size());
        }
        if (width <= whole.x / 2)
        {
            EXPECT_LT(shown, controls.size());
        }
    }
    frame->Destroy();
    RunEventsFor(50);
}
