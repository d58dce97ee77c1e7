// Window tests of the small dialogs the commands build: every label shown whole, every control inside the dialog.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/FtpUploadForm.h"
#include "app/ui/FtpUploadDialog.h"
#include "app/ui/HexCodeDialog.h"
#include "app/ui/SharingPositionDialog.h"
#include "settings/ui/GlobalConfigDialog.h"
#include "support/CapturedStderr.h"
#include "support/ConfigFixture.h"
#include "support/EventLoopWait.h"
#include "support/ScreenPixels.h"
#include "support/TempDir.h"

namespace
{

// Shows the dialog, saves what the screen shows of it beside the build and checks that
// the toolkit's fonts fit: no label is cut and no control sticks out of the dialog.
void CheckDialog(wxDialog* dialog, const char* shotName)
{
    dialog->Show();
    const wxSize client = dialog->GetClientSize();
    const wxImage shot = ScreenPixels(dialog, wxRect(client));
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(wxString(SKYLOOM_BINARY_DIR "/") + shotName, wxBITMAP_TYPE_PNG));
    EXPECT_GT(InkIn(shot), 0);
    for (wxWindow* child : dialog->GetChildren())
    {
        const wxRect area = child->GetRect();
        EXPECT_TRUE(wxRect(client).Contains(area))
            << shotName << ": \"" << child->GetLabel() << "\" at " << area.x << "," << area.y << " " << area.width
            << "x" << area.height << " outside " << client.x << "x" << client.y;
        // A text needs its best size; a button or check box at least its label's text
        // beside its frame or box.
        wxSize needed;
        if (dynamic_cast<wxStaticText*>(child))
            needed = child->GetBestSize();
        else if (dynamic_cast<wxButton*>(child))
            needed = child->GetTextExtent(child->GetLabel()) + wxSize(8, 0);
        else if (dynamic_cast<wxCheckBox*>(child))
            needed = child->GetTextExtent(child->GetLabel()) + wxSize(20, 0);
        else
            needed = wxSize(child->GetBestSize().x, 0); // a choice's entries, a spin control's arrows
        EXPECT_GE(area.width, needed.x) << shotName << ": \"" << child->GetLabel() << "\" is cut";
        EXPECT_GE(area.height, needed.y) << shotName << ": \"" << child->GetLabel() << "\" is cut";
    }
    dialog->Destroy();
}

} // namespace

TEST(CommandDialogs, HexCodeDialogShowsItsLabelsWhole)
{
    CheckDialog(new HexCodeDialog(nullptr), "app_ui_hex_code_dialog.png");
}

TEST(CommandDialogs, SharingPositionDialogShowsItsLabelsWhole)
{
    CheckDialog(new SharingPositionDialog(nullptr, "51.500000", "-0.250000"), "app_ui_sharing_position_dialog.png");
}

TEST(CommandDialogs, FtpUploadDialogShowsItsLabelsWhole)
{
    ScopedGlobalConfig config;
    CheckDialog(new FtpUploadDialog(nullptr, FtpUploadForm::From(config.Config())), "app_ui_ftp_upload_dialog.png");
}

namespace
{

// Shows the dialog modally and, once it is up, closes it as its close box does.
int CloseBoxAnswer(wxDialog* dialog)
{
    wxTimer close;
    close.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) { dialog->Close(); });
    close.StartOnce(300);
    return dialog->ShowModal();
}

} // namespace

TEST(CommandDialogs, TheCloseBoxOfADialogWithOnlyAnOkButtonIsNoOk)
{
    ScopedGlobalConfig config;
    {
        SharingPositionDialog position(nullptr, "1", "2");
        EXPECT_EQ(CloseBoxAnswer(&position), wxID_CANCEL);
    }
    {
        FtpUploadDialog ftp(nullptr, FtpUploadForm::From(config.Config()));
        EXPECT_EQ(CloseBoxAnswer(&ftp), wxID_CANCEL);
    }
}

// Spin controls get the size the toolkit asks for: showing the dialogs that hold them
// (every page of the settings) brings no GTK warning about a size below the minimum.
TEST(CommandDialogs, SpinControlsGetTheSizeTheToolkitAsksFor)
{
    ScopedGlobalConfig config;
    CapturedStderr stderrText;
    std::vector<wxWindow*> destroyed;
    {
        auto* ftp = new FtpUploadDialog(nullptr, FtpUploadForm::From(config.Config()));
        ftp->Show();
        RunEventsFor(300);
        ftp->Destroy();
        destroyed.push_back(ftp);
    }
    {
        auto* settings = new GlobalConfigDialog(nullptr, config.Config(), "GlobalConfigDialogBase");
        settings->FillPages();
        settings->Show();
        for (size_t page = 0; page < settings->Notebook->GetPageCount(); ++page)
        {
            settings->Notebook->SetSelection(page);
            RunEventsFor(200);
        }
        settings->Destroy();
        destroyed.push_back(settings);
    }
    RunEventsFor(100);
    // Gone before the settings they use: the settings dialog saves into them as it goes,
    // and a slow run would otherwise leave that to a later test's events.
    EXPECT_TRUE(RunEventsUntil(
        [&] {
            return std::none_of(destroyed.begin(), destroyed.end(),
                                [](wxWindow* w) { return wxTheApp->IsScheduledForDestruction(w); });
        },
        5000));
    const std::string text = stderrText.Text();
    EXPECT_EQ(text.find("smaller than min-size"), std::string::npos) << text;
    EXPECT_EQ(text.find("GtkSpinButton"), std::string::npos) << text;
}
