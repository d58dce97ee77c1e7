// Screenshots of the six settings pages, written when SKYLOOM_SETTINGS_SHOTS names a folder (needs imagemagick).
#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/utils.h>

#include <cstdlib>

#include "model/AircraftAlerts.h"
#include "settings/ui/GlobalConfigDialog.h"
#include "settings/ui/SettingsDialogHarness.h"

namespace
{
TEST(SettingsScreenshots, EveryPage)
{
    const char* folder = std::getenv("SKYLOOM_SETTINGS_SHOTS");
    if (!folder)
        GTEST_SKIP() << "SKYLOOM_SETTINGS_SHOTS not set";
    ScopedGlobalConfig config(SettingsFixtureIni());
    WriteSettingsDataFiles(config.Dir());
    config.Dir().Write("alerts/HexAlerts.txt", "2_3C4A21\r\n2_400F00\r\n");
    AircraftAlerts alerts(nullptr, "alerts/HexAlerts.txt", "");
    ScriptedModals modals;
    {
        GlobalConfigDialog dialog(nullptr, config.Config());
        dialog.FillPages();
        dialog.Show();
        for (size_t page = 0; page < dialog.Notebook->GetPageCount(); ++page)
        {
            dialog.Notebook->SetSelection(page);
            SettleWindows();
            // The X server's picture of the screen: what the user sees, decorations aside.
            wxRect rect = dialog.GetScreenRect();
            wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d %s/page%zu.png", rect.width,
                                                rect.height, rect.x, rect.y, folder, page);
            EXPECT_EQ(wxExecute(command, wxEXEC_SYNC), 0) << command;
        }
        dialog.Hide();
    }
}
} // namespace
