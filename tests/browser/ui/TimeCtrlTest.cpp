// The time control under Xvfb: its text and spin button beside it, keys and spins through the real
// windows, the change event with the whole text, and TAB out of the control.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "browser/TimeChangeEvent.h"
#include "support/ScreenPixels.h"
#include "browser/ui/SpinButton.h"
#include "browser/ui/TextCtrl.h"
#include "browser/ui/TimeCtrl.h"

namespace
{

// Drives a time control in a shown window and checks its text, selection, focus and change events.
// The fixture puts the control between two buttons on a panel, and a handler on that panel records
// the text and source object of each change event. The tests send key and spin events straight to
// the handlers of the text and the spin button, so the new value can be read as soon as the call
// returns, while focus changes need the event loop to run. The time format is checked without a
// window.
class TimeCtrlTest : public ::testing::Test
{
protected:
    TimeCtrlTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "time", wxPoint(0, 0), wxSize(400, 200));
        m_panel = new wxPanel(m_frame);
        m_before = new wxButton(m_panel, wxID_ANY, "before", wxPoint(10, 10));
        // Made between the two buttons because the tab order follows the order of creation.
        // TimeCtrl takes its size before its position, the reverse of wxButton.
        m_time = new TimeCtrl(m_panel, "09:41:07 PM", wxDefaultSize, wxPoint(50, 60));
        m_after = new wxButton(m_panel, wxID_ANY, "after", wxPoint(10, 120));
        m_panel->Bind(wxEventTypeTag<TimeChangeEvent>(wxEVT_TIME_CHANGE), [this](TimeChangeEvent& changed) {
            m_changes.push_back(changed.m_value);
            m_sources.push_back(changed.GetEventObject());
        });
        m_frame->Show();
        ProcessEventsFor(100);
    }
    // Deleting the frame destroys its child windows, so the panel and the controls on it are not
    // deleted here.
    ~TimeCtrlTest() override { delete m_frame; }

    // The insertion point chooses the field the key acts on: in "09:41:07 PM", 1 is in the hours,
    // 4 in the minutes, 7 in the seconds and 10 in the PM.
    void Key(long insertionPoint, int key, bool shift = false)
    {
        TextCtrl* text = m_time->GetTextCtrl();
        text->SetInsertionPoint(insertionPoint);
        wxKeyEvent press(wxEVT_CHAR);
        press.m_keyCode = key;
        press.m_shiftDown = shift;
        text->GetEventHandler()->ProcessEvent(press);
    }
    wxString Selected()
    {
        long from = 0, to = 0;
        m_time->GetTextCtrl()->GetSelection(&from, &to);
        return m_time->GetValue().Mid(from, to - from);
    }

    wxFrame* m_frame;
    wxPanel* m_panel;
    wxButton* m_before;
    TimeCtrl* m_time;
    wxButton* m_after;
    std::vector<wxString> m_changes;
    std::vector<wxObject*> m_sources;
};

TEST_F(TimeCtrlTest, TheTextAndSpinSitSideBySideBesideTheDisabledControl)
{
    EXPECT_EQ(m_time->GetValue(), "09:41:07 PM");
    EXPECT_EQ(m_time->GetTextCtrl()->GetParent(), m_panel);
    EXPECT_EQ(m_time->GetSpinButton()->GetParent(), m_panel);
    EXPECT_FALSE(m_time->IsThisEnabled());
    EXPECT_TRUE(m_time->GetTextCtrl()->IsEnabled());
    const wxRect text = m_time->GetTextCtrl()->GetRect();
    const wxRect spin = m_time->GetSpinButton()->GetRect();
    EXPECT_EQ(text.GetPosition(), wxPoint(50, 60));
    // GetRight() is the last column inside the text, so + 1 is the first column past it and + 2
    // the gap: a text at 50 that is 80 wide ends at 129, and the spin starts at 132.
    EXPECT_EQ(spin.GetLeft(), text.GetRight() + 1 + 2);
    EXPECT_EQ(spin.GetTop(), 60);
    EXPECT_EQ(m_time->GetRect(), wxRect(wxPoint(50, 60), m_time->GetBestSize()));
    EXPECT_GT(InkIn(ScreenPixels(m_panel, text)), 30); // the whole time is drawn in its text
    EXPECT_GT(text.width, m_time->GetTextCtrl()->GetTextExtent("00:00:00 PM").x);
    m_time->Enable(false);
    EXPECT_FALSE(m_time->GetTextCtrl()->IsEnabled());
    EXPECT_FALSE(m_time->GetSpinButton()->IsEnabled());
    m_time->Show(false);
    EXPECT_FALSE(m_time->GetTextCtrl()->IsShown());
}

TEST_F(TimeCtrlTest, KeysEditTheRealTextAndRaiseOneChangeEachWithTheWholeText)
{
    Key(1, WXK_UP);
    EXPECT_EQ(m_time->GetValue(), "10:41:07 PM");
    EXPECT_EQ(Selected(), "10");
    // A digit comes in from the right and pushes the tens out: 41 and then 5 gives 15.
    Key(4, '5');
    EXPECT_EQ(m_time->GetValue(), "10:15:07 PM");
    Key(10, 'a');
    EXPECT_EQ(m_time->GetValue(), "10:15:07 AM");
    // Neither key means anything in the minutes, so the value stays and no fourth change is
    // recorded.
    Key(4, WXK_BACK);
    Key(4, 'x');
    EXPECT_EQ(m_time->GetValue(), "10:15:07 AM");
    EXPECT_EQ(m_changes, (std::vector<wxString>{"10:41:07 PM", "10:15:07 PM", "10:15:07 AM"}));
    for (wxObject* source : m_sources)
        EXPECT_EQ(source, m_time);
}

TEST_F(TimeCtrlTest, TheSpinStepsTheFieldOfTheInsertionPoint)
{
    m_time->GetTextCtrl()->SetInsertionPoint(7);
    wxSpinEvent down(wxEVT_SPIN_DOWN, m_time->GetSpinButton()->GetId());
    m_time->GetSpinButton()->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(m_time->GetValue(), "09:41:06 PM");
    wxSpinEvent up(wxEVT_SPIN_UP, m_time->GetSpinButton()->GetId());
    m_time->GetSpinButton()->GetEventHandler()->ProcessEvent(up);
    m_time->GetSpinButton()->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(m_time->GetValue(), "09:41:08 PM");
    // Each step raises its own event: 07 to 06, back to 07, then to 08.
    EXPECT_EQ(m_changes.size(), 3u);
}

TEST_F(TimeCtrlTest, TabLeavesTheControlPastEitherEnd)
{
    m_time->GetTextCtrl()->SetFocus();
    ProcessEventsUntil([&] { return m_time->GetTextCtrl()->HasFocus(); });
    Key(7, WXK_TAB);
    EXPECT_EQ(Selected(), "PM");
    EXPECT_TRUE(m_time->GetTextCtrl()->HasFocus());
    Key(10, WXK_TAB);
    // On to the next window in the tab order: the spin button beside the text, or past it.
    EXPECT_TRUE(ProcessEventsUntil(
        [&] { return wxWindow::FindFocus() == m_after || wxWindow::FindFocus() == m_time->GetSpinButton(); }));
    EXPECT_EQ(m_time->GetValue(), "09:41:07 PM");
    m_time->GetTextCtrl()->SetFocus();
    ProcessEventsUntil([&] { return m_time->GetTextCtrl()->HasFocus(); });
    // Shift+TAB in the hours, the first field, has no field to go back to, so focus goes to the
    // button before the control.
    Key(1, WXK_TAB, true);
    EXPECT_TRUE(ProcessEventsUntil([&] { return wxWindow::FindFocus() == m_before; }));
}

TEST(TimeCtrlFormatTest, LocalTimesOfDayOnTheTwelveHourClock)
{
    // Midnight is written as hour 00, not 12, while noon keeps its 12 and 13 becomes 01.
    EXPECT_EQ(TimeCtrl::FormatTime(wxDateTime(3, wxDateTime::Feb, 2011, 0, 5, 0)), "00:05:00 AM");
    EXPECT_EQ(TimeCtrl::FormatTime(wxDateTime(3, wxDateTime::Feb, 2011, 12, 30, 0)), "12:30:00 PM");
    EXPECT_EQ(TimeCtrl::FormatTime(wxDateTime(3, wxDateTime::Feb, 2011, 13, 15, 9)), "01:15:09 PM");
}

} // namespace
