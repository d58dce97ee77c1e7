// Window tests of fitting a dialog to the work area of its display, under a window manager.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "model/ui/FitToWorkArea.h"
#include "support/EventLoopWait.h"
// Last: X11's macros clash with names above.
#include "support/UnderAWindowManager.h"
#include "support/XWindowTitled.h"

namespace
{

// The work area in the X server's pixels (more of them than the window's on a scaled display).
wxRect ServerPixels(const wxRect& area, double scale)
{
    return wxRect(wxRound(area.x * scale), wxRound(area.y * scale), wxRound(area.width * scale),
                  wxRound(area.height * scale));
}

class FitToWorkAreaTest : public UnderAWindowManager
{
protected:
    void SetUp() override
    {
        UnderAWindowManager::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_area = wxDisplay(0u).GetClientArea();
    }

    // Shows the dialog until its window manager has framed and placed it; where the
    // X server has it, frame included, in its pixels.
    wxRect ShowAndSettle(wxDialog& dialog)
    {
        EXPECT_TRUE(ShowFramed(dialog));
        return FrameOnScreen(dialog.GetTitle().ToStdString());
    }

    wxRect m_area;
};

// Controls at fixed places over more than the work area: they go into a scrolled page
// at their places, the dialog and its frame within the work area, and the far corner's
// button comes into view when the page is scrolled there.
TEST_F(FitToWorkAreaTest, ADialogOfFixedPlacesLargerThanTheWorkAreaScrollsItsPage)
{
    wxDialog dialog(m_main, wxID_ANY, "Too large", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    const wxSize content = m_area.GetSize() + wxSize(200, 150);
    auto* first = new wxButton(&dialog, wxID_ANY, "First", wxPoint(10, 10), wxSize(100, 30));
    const wxSize corner = content - wxSize(110, 40);
    auto* far = new wxButton(&dialog, wxID_OK, "Far", wxPoint(corner.x, corner.y), wxSize(100, 30));
    dialog.SetClientSize(content);
    dialog.CentreOnParent();
    int firstPressed = 0;
    first->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++firstPressed; });
    first->SetFocus();
    FitDialogToWorkArea(&dialog);

    const wxRect frame = ShowAndSettle(dialog);
    ASSERT_FALSE(frame.IsEmpty()) << "the dialog is not on the screen";
    const double scale = dialog.GetContentScaleFactor();
    EXPECT_TRUE(ServerPixels(m_area, scale).Contains(frame))
        << frame.x << "," << frame.y << " " << frame.width << " x " << frame.height;

    auto* page = wxDynamicCast(dialog.FindWindow(kWorkAreaPageName), wxScrolledWindow);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(first->GetParent(), page);
    EXPECT_EQ(far->GetParent(), page);
    EXPECT_EQ(first->GetPosition(), wxPoint(10, 10));
    EXPECT_EQ(page->GetViewStart(), wxPoint(0, 0));
    EXPECT_GE(page->GetVirtualSize().x, content.x);
    EXPECT_GE(page->GetVirtualSize().y, content.y);

    const wxRect shown(dialog.GetClientAreaOrigin() + dialog.GetScreenPosition(), dialog.GetClientSize());
    EXPECT_FALSE(shown.Contains(far->GetScreenRect())) << "the far button shows before the page is scrolled";
    page->Scroll(content.x, content.y); // as far as it goes
    RunEventsFor(200);
    EXPECT_TRUE(shown.Contains(far->GetScreenRect()))
        << far->GetScreenRect().x << "," << far->GetScreenRect().y << " in " << shown.x << "," << shown.y << " "
        << shown.width << " x " << shown.height;

    // The keyboard stays where it was before the controls moved into the page.
    dialog.Raise();
    RunEventsFor(300);
    wxUIActionSimulator keys;
    keys.Char(WXK_SPACE);
    EXPECT_TRUE(RunEventsUntil([&] { return firstPressed == 1; }, 2000)) << "the space did not press the button";
    keys.Char(WXK_ESCAPE);
    EXPECT_TRUE(RunEventsUntil([&] { return !dialog.IsShown(); }, 2000)) << "Escape did not end the dialog";
    dialog.Hide();
}

// A dialog laid out by sizers whose controls can take less gets smaller instead, and a
// dialog that fits keeps its size and place.
TEST_F(FitToWorkAreaTest, ASizerDialogShrinksAndOneThatFitsStaysAsItWas)
{
    {
        wxDialog dialog(m_main, wxID_ANY, "Shrinks", wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* list = new wxListBox(&dialog, wxID_ANY);
        list->SetMinSize(wxSize(200, 150));
        column->Add(list, 1, wxEXPAND | wxALL, 5);
        column->Add(new wxButton(&dialog, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 5);
        dialog.SetSizer(column);
        dialog.SetMinSize(m_area.GetSize() + wxSize(300, 300)); // as a fit to a large size leaves it
        dialog.SetClientSize(m_area.GetSize() + wxSize(300, 300));
        FitDialogToWorkArea(&dialog);

        const wxRect frame = ShowAndSettle(dialog);
        ASSERT_FALSE(frame.IsEmpty()) << "the dialog is not on the screen";
        EXPECT_TRUE(ServerPixels(m_area, dialog.GetContentScaleFactor()).Contains(frame))
            << frame.x << "," << frame.y << " " << frame.width << " x " << frame.height;
        EXPECT_EQ(dialog.FindWindow(kWorkAreaPageName), nullptr);
        EXPECT_EQ(list->GetParent(), &dialog);
        // The list takes what the smaller dialog has room for.
        EXPECT_EQ(list->GetSize().x, dialog.GetClientSize().x - 10);
        dialog.Hide();
    }
    {
        wxDialog dialog(m_main, wxID_ANY, "Fits", wxPoint(m_area.x + 40, m_area.y + 50), wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE);
        new wxButton(&dialog, wxID_OK, "OK", wxPoint(10, 10), wxSize(100, 30));
        dialog.SetClientSize(300, 200);
        FitDialogToWorkArea(&dialog);
        EXPECT_EQ(dialog.GetClientSize(), wxSize(300, 200));
        EXPECT_EQ(dialog.GetPosition(), wxPoint(m_area.x + 40, m_area.y + 50));
        ShowAndSettle(dialog);
        EXPECT_EQ(dialog.GetClientSize(), wxSize(300, 200));
        EXPECT_EQ(dialog.FindWindow(kWorkAreaPageName), nullptr);
        dialog.Hide();
    }
}

} // namespace
