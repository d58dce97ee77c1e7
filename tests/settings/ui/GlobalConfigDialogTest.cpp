// Window tests of the settings dialog: each page shows the configuration, edits reach config.ini when it closes.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cstdlib>
#include <string>

#include "model/AircraftAlerts.h"
#include "model/ui/AlsaSound.h"
#include "support/StringLists.h"
#include "settings/AlertsPage.h"
#include "settings/ui/GlobalConfigDialog.h"
#include "settings/ui/SettingsDialogHarness.h"
#include "support/ScopedLocale.h"
#include "support/WavBytes.h"

namespace
{
// Copying the rows in display order lets one comparison with MakeStrings check the texts, their
// number and their order together. It takes the common base class, so choices, list boxes and
// check list boxes can all be passed.
wxArrayString ListRows(const wxControlWithItems* list)
{
    wxArrayString rows;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        rows.Add(list->GetString(i));
    return rows;
}

// Entry i belongs to row i of ListRows for the same control, so the two results are read side by
// side.
std::vector<bool> Marks(const wxCheckListBox* list)
{
    std::vector<bool> marks;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        marks.push_back(list->IsChecked(i));
    return marks;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Each channel may differ by up to 8, so an expected 0x33 (51) accepts 43 to 59. IsOk comes first
// because ShownColourAtCentre returns an invalid colour when no picture could be taken, and that
// has to fail the check.
bool Near(const wxColour& shown, const wxColour& expected)
{
    return shown.IsOk() && std::abs(shown.Red() - expected.Red()) <= 8 &&
           std::abs(shown.Green() - expected.Green()) <= 8 && std::abs(shown.Blue() - expected.Blue()) <= 8;
}

// The fixture: config.ini, its data folders and the program's one alert list, with
// the request flags the load raised cleared, as the main window's timer would.
class SettingsDialogTest : public ::testing::Test
{
protected:
    // The alert file is written before the two lists are constructed on its path. m_config is
    // declared first, so the configuration and its folder already exist when this body runs.
    SettingsDialogTest()
    {
        // A chosen sound is played once; the tests' output is the silent device.
        AlsaSound::SetDeviceName("null");
        // A stored key is the hex address with "2_" in front; the Alerts page shows and edits only
        // the part behind it, so 2_3C4A21 appears as 3C4A21.
        m_config.Dir().Write("alerts/HexAlerts.txt", "2_3C4A21\r\n2_400F00\r\n");
        WriteSettingsDataFiles(m_config.Dir());
        m_liveAlerts = std::make_unique<AircraftAlerts>(nullptr, "alerts/HexAlerts.txt", "");
        m_networkAlerts = std::make_unique<AircraftAlerts>(nullptr, "alerts/HexAlerts.txt", "");
        m_config->m_locationsChanged = false;
        // Index 2 is Charlie, the last location of the fixture. Deleting Alpha in front of it must
        // therefore move this index to 1.
        m_config->m_selectedLocation = 2;
    }
    // Destroying the lists changes the configuration: m_alertKeys is null once both are gone. They
    // must therefore go while m_config is still alive.
    ~SettingsDialogTest() override
    {
        m_networkAlerts.reset();
        m_liveAlerts.reset();
    }
    GlobalConfig& Config() { return m_config.Config(); }
    std::string Ini() { return m_config.ConfigIniText(); }

    // Members are built in this order and destroyed in reverse, so the configuration outlives the
    // modal hook and both alert lists. Keep it first.
    ScopedGlobalConfig m_config{SettingsFixtureIni()};
    // Registered as long as the fixture lives, so a message box, colour dialog or file dialog
    // opened during a test is answered by script and does not block the run.
    ScriptedModals m_modals;
    std::unique_ptr<AircraftAlerts> m_liveAlerts;
    std::unique_ptr<AircraftAlerts> m_networkAlerts;
};

// FillPages alone must bring the configuration into the controls: the values are checked before
// the dialog is shown and without sending a single event. Expected values come from
// SettingsFixtureIni and WriteSettingsDataFiles, so a change there has to be repeated here.
TEST_F(SettingsDialogTest, EveryPageShowsTheConfiguration)
{
    GlobalConfigDialog dialog(nullptr, Config());
    dialog.FillPages();

    // Display
    EXPECT_EQ(dialog.ButtonAircraftLevelColour->GetBackgroundColour(), wxColour(0x10, 0x20, 0x30));
    // The fixture's ini does not set this colour, so the check covers a default, unlike its
    // neighbours.
    EXPECT_EQ(dialog.ButtonAircraftAscendingColour->GetBackgroundColour(), wxColour(0xFF, 0x80, 0x80));
    EXPECT_EQ(dialog.DisplayButtonAircraftlistText->GetBackgroundColour(), wxColour(0x11, 0xAA, 0x22));
    EXPECT_EQ(dialog.ButtonRingColour->GetBackgroundColour(), wxColour(0x33, 0x44, 0x55));
    EXPECT_EQ(ListRows(dialog.DisplayChoiceMarkerType),
              MakeStrings({"Arrow (Directional)", "Coloured Arrow (Directional)", "Point", "Simple Arrow (Directional)",
                           "Stick Aircraft(Directional)"}));
    // MarkerType in the ini is the row index itself: 2 selects "Point".
    EXPECT_EQ(dialog.DisplayChoiceMarkerType->GetSelection(), 2);

    // Data
    EXPECT_FALSE(dialog.CheckBoxAngleLabels->GetValue());
    EXPECT_TRUE(dialog.CheckBoxRangeLabels->GetValue());
    EXPECT_EQ(dialog.SpinBearingTickInterval->GetValue(), 12);
    EXPECT_EQ(dialog.SpinSecondsUntilHidden->GetValue(), 90);
    EXPECT_EQ(dialog.SpinSecondsUntilHidden->GetMin(), 1);
    EXPECT_EQ(dialog.SpinSecondsUntilRemoved->GetValue(), 300);
    EXPECT_EQ(dialog.SpinSecondsUntilRemoved->GetMin(), 30);
    EXPECT_EQ(dialog.SpinTrailLengthSeconds->GetValue(), 60);
    EXPECT_EQ(dialog.SpinTrailLengthSeconds->GetMax(), 10000);
    // In config.ini the format is one line with a backslash and an n between #c and #a; the text
    // control shows a real line break there. Saving turns it back.
    EXPECT_EQ(dialog.DataTextctrlAircraftLabelManagerFormat->GetValue(), "#c\n#a");
    EXPECT_EQ(dialog.StaticTextTrailLengthSeconds->GetLabel(), "Maximum length of trail in seconds. (0 for infinite)");
    EXPECT_EQ(dialog.ListBoxColumnOrder->GetCount(), 21u);
    EXPECT_EQ(dialog.ListBoxColumnOrder->GetString(2), "Hex");
    // IsShown reports a window's own flag, whatever its parents do. The dialog is not on screen
    // yet, but a child would still answer true unless it had been hidden itself.
    EXPECT_FALSE(dialog.ComboBoxAltitudeUnits->IsShown());
    EXPECT_FALSE(dialog.ListBoxListADSBMessages->IsShown());
    EXPECT_FALSE(dialog.PanelData->FindWindow(GlobalConfigDialogBaseDlg::IdGroupBaseUnits)->IsShown());

    // Airports: the listed files, the configured one marked; a file that is gone has no row.
    EXPECT_EQ(ListRows(dialog.CheckListBoxAirports), MakeStrings({"a.airports", "b.airports"}));
    // The ini names b.airports and gone.airports, while the folder holds a.airports, b.airports
    // and notes.txt. Only the .airports files get rows, and only b is in both places.
    EXPECT_EQ(Marks(dialog.CheckListBoxAirports), (std::vector<bool>{false, true}));

    // Outlines: row 0 is shown with its colour and its thickness cut to a whole number.
    EXPECT_EQ(ListRows(dialog.CheckListBoxOutlines), MakeStrings({"coast.out", "lakes.out"}));
    EXPECT_EQ(Marks(dialog.CheckListBoxOutlines), (std::vector<bool>{true, false}));
    EXPECT_EQ(dialog.CheckListBoxOutlines->GetSelection(), 0);
    EXPECT_TRUE(dialog.ButtonOutlinesColour->IsEnabled());
    EXPECT_EQ(dialog.ButtonOutlinesColour->GetBackgroundColour(), wxColour(255, 0, 0));
    // The ini holds 2.7, so cutting gives 2 where rounding would give 3.
    EXPECT_EQ(dialog.SpinOutlinesLineThickness->GetValue(), 2);

    // Locations: the receiver's location marked, the first one in the editor.
    EXPECT_EQ(ListRows(dialog.CheckListBoxWaypoints), MakeStrings({"Alpha", "Bravo (Reciever)", "Charlie"}));
    // The check marks follow the Visible values 1, 0, 1. The receiver is index 1, and what shows
    // it is the suffix in the row text, so it can be unmarked.
    EXPECT_EQ(Marks(dialog.CheckListBoxWaypoints), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(dialog.CheckListBoxWaypoints->GetSelection(), 0);
    EXPECT_EQ(dialog.EditWaypointsName->GetValue(), "Alpha");
    EXPECT_EQ(dialog.EditWaypointsComment->GetValue(), "first place");
    EXPECT_EQ(dialog.EditWaypointsLatitude->GetValue(), "51.500000");
    EXPECT_EQ(dialog.EditWaypointsLongitude->GetValue(), "-0.250000");
    EXPECT_FALSE(dialog.CheckBoxLocationsRecieverLocation->GetValue());
    EXPECT_EQ(ListRows(dialog.ListBoxWaypointsRings), MakeStrings({"50.000000", "120.000000"}));

    // Alerts
    EXPECT_EQ(dialog.StaticTextAlertsFilename->GetLabel(), ".../a-rather-long-alert-sound.wav");
    EXPECT_FALSE(dialog.CheckboxAlertsPlaySounds->GetValue());
    EXPECT_TRUE(dialog.CheckboxAlertsShowOverlay->GetValue());
    EXPECT_FALSE(dialog.CheckboxAlertsFlashTaskbar->GetValue());
    // The two keys lose their prefix and are joined with CR LF, with none after the last one.
    EXPECT_EQ(dialog.EditAlertsHexList->GetValue(), "3C4A21\r\n400F00");

    // What the screen shows: the colour buttons in their colours.
    dialog.Show();
    // The colour is read from the screen, so the page holding the button has to be the selected
    // one; otherwise another page's pixels would be compared.
    dialog.Notebook->SetSelection(GlobalConfigDialogBaseDlg::PageDisplay);
    EXPECT_TRUE(Near(ShownColourAtCentre(dialog.ButtonRingColour), wxColour(0x33, 0x44, 0x55)));
    EXPECT_TRUE(Near(ShownColourAtCentre(dialog.DisplayButtonAircraftlistText), wxColour(0x11, 0xAA, 0x22)));
    dialog.Notebook->SetSelection(GlobalConfigDialogBaseDlg::PageOutlines);
    EXPECT_TRUE(Near(ShownColourAtCentre(dialog.ButtonOutlinesColour), wxColour(255, 0, 0)));
    dialog.Hide();
}

// Setting a check box, spin control, choice or list from code sends no event, so SendCommand
// follows wherever the page must react as to a user. The inner block matters: destroying the
// dialog is what saves, and the file is read only after that.
TEST_F(SettingsDialogTest, EditsThroughTheControlsAreInConfigIniWhenTheDialogCloses)
{
    {
        GlobalConfigDialog dialog(nullptr, Config());
        dialog.FillPages();

        // Display: a colour and the marker type.
        m_modals.m_colours.push_back(wxColour(0xAB, 0xCD, 0xEF));
        // The hook takes the answer from the queue while this handler runs, so the colour is
        // pushed beforehand. With an empty queue the dialog would count as cancelled.
        SendCommand(dialog.ButtonRingColour, wxEVT_BUTTON);
        EXPECT_EQ(dialog.ButtonRingColour->GetBackgroundColour(), wxColour(0xAB, 0xCD, 0xEF));
        // The colour dialog must open on the colour in force before the choice, not on a default.
        EXPECT_EQ(m_modals.m_seedColours.back(), wxColour(0x33, 0x44, 0x55));
        dialog.DisplayChoiceMarkerType->SetSelection(0);
        SendCommand(dialog.DisplayChoiceMarkerType, wxEVT_CHOICE, 0);
        EXPECT_EQ(Config().MarkerType, 0); // in force while the dialog is open

        // Data: a check box, the tick interval, values read back at closing, the columns.
        dialog.CheckBoxRangeLabels->SetValue(false);
        SendCommand(dialog.CheckBoxRangeLabels, wxEVT_CHECKBOX, 0);
        dialog.SpinBearingTickInterval->SetValue(20);
        SendCommand(dialog.SpinBearingTickInterval, wxEVT_SPINCTRL, 20);
        EXPECT_EQ(Config().RingTickInterval, 20);
        dialog.SpinSecondsUntilHidden->SetValue(45);
        dialog.SpinSecondsUntilRemoved->SetValue(600);
        dialog.SpinTrailLengthSeconds->SetValue(1);
        // With the event the page corrects 1 to 30 at once and without a message. A value typed
        // without the event is corrected only at closing, and then with a message.
        SendCommand(dialog.SpinTrailLengthSeconds, wxEVT_SPINCTRL, 1);
        EXPECT_EQ(dialog.SpinTrailLengthSeconds->GetValue(), 30); // stepping up from 0 lands on 30
        SendCommand(dialog.DataButtonAircraftLabelManagerSetDefaultLabel, wxEVT_BUTTON);
        EXPECT_EQ(dialog.DataTextctrlAircraftLabelManagerFormat->GetValue(), "#i #!r\n#g\n#a");
        EXPECT_EQ(Config().HideTimeout, 90); // read back only at closing
        dialog.ListBoxColumnOrder->SetSelection(3);
        // "Top" exchanges the chosen row with row 0 and does not shift the rows between. The saved
        // order below shows it: Registration comes first, Hex is still third, and the former first
        // entry "?" is now fourth.
        SendCommand(dialog.DataButtonAircraftColumnOrderTop, wxEVT_BUTTON);
        EXPECT_EQ(dialog.ListBoxColumnOrder->GetString(0), "Registration");
        EXPECT_EQ(dialog.ListBoxColumnOrder->GetSelection(), 0);

        // Airports: the first file marked.
        dialog.CheckListBoxAirports->Check(0, true);
        SendCommand(dialog.CheckListBoxAirports, wxEVT_CHECKLISTBOX, 0);

        // Outlines: the second file marked, then its thickness.
        dialog.CheckListBoxOutlines->Check(1, true);
        // Marking a row also selects it, so the colour and thickness controls switch to lakes.out.
        // It was not configured before and therefore starts with green, the colour given to a new
        // outline.
        SendCommand(dialog.CheckListBoxOutlines, wxEVT_CHECKLISTBOX, 1);
        EXPECT_EQ(dialog.CheckListBoxOutlines->GetSelection(), 1);
        EXPECT_EQ(dialog.ButtonOutlinesColour->GetBackgroundColour(), wxColour(0, 255, 0));
        dialog.SpinOutlinesLineThickness->SetValue(3);
        SendCommand(dialog.SpinOutlinesLineThickness, wxEVT_SPINCTRL, 3);

        // Locations: the third location renamed and moved, and made the receiver's.
        dialog.CheckListBoxWaypoints->SetSelection(2);
        // Selecting a row loads it into the editor. The edits that follow stay in the controls
        // until the Modify command writes them to the location.
        SendCommand(dialog.CheckListBoxWaypoints, wxEVT_LISTBOX, 2);
        EXPECT_EQ(dialog.EditWaypointsName->GetValue(), "Charlie");
        dialog.EditWaypointsName->ChangeValue("Home");
        dialog.EditWaypointsLatitude->ChangeValue("45.25");
        dialog.CheckBoxLocationsRecieverLocation->SetValue(true);
        SendCommand(dialog.CheckBoxLocationsRecieverLocation, wxEVT_CHECKBOX, 1);
        SendCommand(dialog.ButtonWaypointsModify, wxEVT_BUTTON);
        EXPECT_EQ(ListRows(dialog.CheckListBoxWaypoints), MakeStrings({"Alpha", "Bravo", "Home (Reciever)"}));
        dialog.EditWaypointsRange->ChangeValue("300");
        SendCommand(dialog.ButtonWaypointsRingAdd, wxEVT_BUTTON);
        // The fixture gives Charlie no rings, so the added one is the only row.
        EXPECT_EQ(dialog.ListBoxWaypointsRings->GetCount(), 1u);

        // Alerts: an option and the list, applied at closing.
        dialog.CheckboxAlertsPlaySounds->SetValue(true);
        SendCommand(dialog.CheckboxAlertsPlaySounds, wxEVT_CHECKBOX, 1);
        // A bare LF separates rows as well as CR LF does, and the trailing space is trimmed: the
        // keys become 2_3C4A21 and 2_ABC123.
        dialog.EditAlertsHexList->ChangeValue("3C4A21\nABC123 ");
    }
    EXPECT_TRUE(m_modals.m_messages.empty());
    std::string ini = Ini();
    // Label line breaks are searched for in their escaped form, a backslash and an n, as they
    // stand in the file.
    for (const char* line :
         {"RadarRingColour=#ABCDEF", "MarkerType=0", "RingRangeLabels=0", "RingTickInterval=20", "HideTimeout=45",
          "RemovalTimeout=600", "TrailTimeout=30", "AircraftLabelFormatString=#i #!r\\n#g\\n#a",
          "AircraftListColumnOrder=Registration:-1,Flag:-1,Hex:-1,?:-1,Callsign:-1", "RecieverLocationID=2",
          "Name=Home", "Latitude=45.25", "Range=300", "AlertsPlaySounds=1", "Filename=a.airports", "Filename=lakes.out",
          "Thickness=3"})
        EXPECT_TRUE(Contains(ini, line)) << line << "\n" << ini;
    EXPECT_TRUE(m_liveAlerts->HasAlert(2, "ABC123"));
    // The page's text replaces the whole list, so 400F00 is gone because the new text lacks it.
    // Asking one list for the new key and the other for the old one shows that both work on the
    // same keys.
    EXPECT_FALSE(m_networkAlerts->HasAlert(2, "400F00"));
    EXPECT_EQ(m_liveAlerts->GetKeys(), MakeStrings({"2_3C4A21", "2_ABC123"}));
    // The airports of the new selection are loaded.
    ASSERT_EQ(Config().m_airports.size(), 2u);
    // b.airports was configured first and a.airports was added behind it, so Aport is at index 1.
    // The missing gone.airports adds no airport.
    EXPECT_EQ(Config().m_airports[1]->m_name, "Aport");
}

// The first dialog is closed untouched and may raise only m_applyReceiverMode. The second raises
// the others one action at a time; the column, outline and receiver flags are checked after it has
// closed.
TEST_F(SettingsDialogTest, RequestFlagsAreRaisedAsThePagesSay)
{
    {
        GlobalConfigDialog untouched(nullptr, Config());
        untouched.FillPages();
    }
    EXPECT_TRUE(Config().m_applyReceiverMode);
    EXPECT_FALSE(Config().m_listColoursChanged);
    EXPECT_FALSE(Config().m_columnsChanged);
    EXPECT_FALSE(Config().m_reloadOutlines);
    EXPECT_FALSE(Config().m_locationsChanged);

    // Cleared by hand, since the first dialog has just raised it and the last check could not tell
    // which dialog did so.
    Config().m_applyReceiverMode = false;
    {
        GlobalConfigDialog dialog(nullptr, Config());
        dialog.FillPages();
        // A list colour asks for the grid to be recoloured even when the dialog is cancelled.
        m_modals.m_colours.push_back(std::nullopt);
        SendCommand(dialog.DisplayButtonAircraftlistBackground, wxEVT_BUTTON);
        EXPECT_TRUE(Config().m_listColoursChanged);
        EXPECT_EQ(Config().AircraftListBackgroundColour.GetAsHtml(), "#000000");
        // "Move Up" on the first row only rings the bell, yet the columns are reloaded.
        dialog.ListBoxColumnOrder->SetSelection(0);
        SendCommand(dialog.DataButtonAircraftColumnOrderUp, wxEVT_BUTTON);
        // Selecting an outline row, even without a change, reloads the outlines.
        dialog.CheckListBoxOutlines->SetSelection(1);
        SendCommand(dialog.CheckListBoxOutlines, wxEVT_LISTBOX, 1);
        // Row 1, lakes.out, is not marked, so it has no configured colour or thickness to edit;
        // the controls are disabled and the button turns grey.
        EXPECT_FALSE(dialog.ButtonOutlinesColour->IsEnabled());
        EXPECT_FALSE(dialog.SpinOutlinesLineThickness->IsEnabled());
        EXPECT_EQ(dialog.ButtonOutlinesColour->GetBackgroundColour(), wxColour(192, 192, 192));
        // Only Apply tells the main window that the locations changed.
        EXPECT_FALSE(Config().m_locationsChanged);
        SendCommand(dialog.ButtonWaypointsModify, wxEVT_BUTTON);
        EXPECT_TRUE(Config().m_locationsChanged);
    }
    EXPECT_TRUE(Config().m_columnsChanged);
    EXPECT_TRUE(Config().m_reloadOutlines);
    EXPECT_TRUE(Config().m_applyReceiverMode);
}

TEST_F(SettingsDialogTest, EmptyOutlinesFolderAndListNeverCrashThePage)
{
    wxFileName::Rmdir(m_config.Dir().File("outlines"), wxPATH_RMDIR_RECURSIVE);
    // The first round has two configured outlines but no files, the second has neither. Both leave
    // the page with an empty list, reached from different configurations.
    for (bool configured : {true, false})
    {
        if (!configured)
            Config().m_outlines.Clear();
        {
            GlobalConfigDialog dialog(nullptr, Config());
            dialog.FillPages();
            EXPECT_EQ(dialog.CheckListBoxOutlines->GetCount(), 0u);
            EXPECT_FALSE(dialog.ButtonOutlinesColour->IsEnabled());
            EXPECT_FALSE(dialog.SpinOutlinesLineThickness->IsEnabled());
            SendCommand(dialog.ButtonOutlinesSelectAll, wxEVT_BUTTON);
            SendCommand(dialog.ButtonOutlinesSelectNone, wxEVT_BUTTON);
            // Row 0 does not exist here, so the handlers receive an index outside the list and
            // must ignore it.
            SendCommand(dialog.CheckListBoxOutlines, wxEVT_CHECKLISTBOX, 0);
            SendCommand(dialog.CheckListBoxOutlines, wxEVT_LISTBOX, 0);
            // SendCommand goes straight to the event handler, so the command arrives although the
            // button is disabled. The handler itself has to notice that no outline is selected and
            // open no colour dialog.
            SendCommand(dialog.ButtonOutlinesColour, wxEVT_BUTTON);
            SendCommand(dialog.SpinOutlinesLineThickness, wxEVT_SPINCTRL, 4);
        }
        // Entries of files that are gone stay configured.
        EXPECT_EQ(Config().m_outlines.size(), configured ? 2u : 0u);
        EXPECT_EQ(m_modals.m_colourDialogs, 0);
    }
}

// Locations are referred to by index, so each deletion has to adjust the receiver and selected
// indices. Removing Alpha at 0 turns receiver 1 into 0 and selected location 2 into 1.
TEST_F(SettingsDialogTest, DeletingALocationKeepsTheReceiverAndWaypointIndicesRight)
{
    {
        GlobalConfigDialog dialog(nullptr, Config());
        dialog.FillPages();
        SendCommand(dialog.ButtonWaypointsDeleteWaypoint, wxEVT_BUTTON); // Alpha, shown first
        EXPECT_EQ(ListRows(dialog.CheckListBoxWaypoints), MakeStrings({"Bravo (Reciever)", "Charlie"}));
        EXPECT_EQ(dialog.CheckListBoxWaypoints->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(dialog.EditWaypointsName->GetValue(), "Alpha"); // the editor keeps its text
        EXPECT_EQ(Config().m_receiverLocationId, 0);
        EXPECT_EQ(Config().m_selectedLocation, 1);
        // Nothing is edited now: the ring buttons say so every time, Apply once.
        SendCommand(dialog.ButtonWaypointsRingAdd, wxEVT_BUTTON);
        SendCommand(dialog.ButtonWaypointsModify, wxEVT_BUTTON);
        SendCommand(dialog.ButtonWaypointsModify, wxEVT_BUTTON);
        SendCommand(dialog.ButtonWaypointsDeleteWaypoint, wxEVT_BUTTON);
        // Ring add, the first Modify and Delete give one message each; the second Modify stays
        // silent, which makes three.
        EXPECT_EQ(m_modals.m_messages.size(), 3u);
        for (const wxString& message : m_modals.m_messages)
            EXPECT_EQ(message, "Please select a location first");
        // Deleting every location disables the editor.
        for (int i = 0; i < 2; ++i)
        {
            // A deletion leaves no row selected, so the new first row must be selected each time.
            // The first pass removes Bravo, the receiver, which sets its index to -1; the second
            // removes Charlie.
            dialog.CheckListBoxWaypoints->SetSelection(0);
            SendCommand(dialog.CheckListBoxWaypoints, wxEVT_LISTBOX, 0);
            SendCommand(dialog.ButtonWaypointsDeleteWaypoint, wxEVT_BUTTON);
        }
        EXPECT_EQ(dialog.CheckListBoxWaypoints->GetCount(), 0u);
        EXPECT_FALSE(dialog.EditWaypointsName->IsEnabled());
        EXPECT_TRUE(dialog.EditWaypointsRange->IsEnabled());
        EXPECT_EQ(Config().m_receiverLocationId, -1);
        // A new location enables it again with the default rings.
        SendCommand(dialog.ButtonWaypointsNewWaypoint, wxEVT_BUTTON);
        EXPECT_TRUE(dialog.EditWaypointsName->IsEnabled());
        EXPECT_EQ(dialog.EditWaypointsLatitude->GetValue(), "0.000000");
        EXPECT_EQ(ListRows(dialog.ListBoxWaypointsRings), MakeStrings({"50.000000", "100.000000", "200.000000"}));
    }
    std::string ini = Ini();
    // The newly added location does not become the receiver by itself, so -1 is what gets saved.
    EXPECT_TRUE(Contains(ini, "RecieverLocationID=-1")) << ini;
    EXPECT_FALSE(Contains(ini, "Name=Bravo")) << ini;
}

TEST_F(SettingsDialogTest, AlertsPageEditsTheOneListAndChecksSoundFiles)
{
    const std::string bell = m_config.Dir().Write("sounds/bell.wav", MakeWav(1, 8000, 16, 80));
    // The name ends in .wav, so only a look at the contents can refuse it.
    const std::string junk = m_config.Dir().Write("sounds/junk.wav", "not a wave file");
    {
        GlobalConfigDialog dialog(nullptr, Config());
        dialog.FillPages();
        dialog.EditAlertsHexList->ChangeValue("111111\r\n\r\n222222 ");
        SendCommand(dialog.ButtonAlertsHexApply, wxEVT_BUTTON);
        // Both aircraft lists see the edited keys at once.
        EXPECT_EQ(m_networkAlerts->GetKeys(), MakeStrings({"2_111111", "2_", "2_222222"}));
        EXPECT_TRUE(m_liveAlerts->HasAlert(2, "222222"));
        EXPECT_FALSE(m_liveAlerts->HasAlert(2, "3C4A21"));

        // Cancelled: nothing changes.
        m_modals.m_paths.push_back(wxString());
        SendCommand(dialog.ButtonAlertsSelectSound, wxEVT_BUTTON);
        ASSERT_EQ(m_modals.m_fileMessages.size(), 1u);
        EXPECT_EQ(m_modals.m_fileMessages[0], "Choose a sound file");
        EXPECT_EQ(m_modals.m_fileWildcards[0], "Wave files (*.wav)|*.wav");
        // The hook joins directory and file name with "|", so this shows that the dialog opens at
        // the configured file.
        EXPECT_EQ(m_modals.m_fileStarts[0], "/home/user/sounds/alerts|a-rather-long-alert-sound.wav");
        // A file that is no playable sound is refused with a message.
        m_modals.m_paths.push_back(junk);
        SendCommand(dialog.ButtonAlertsSelectSound, wxEVT_BUTTON);
        EXPECT_EQ(m_modals.m_messages, std::vector<wxString>{"Could not load sound file"});
        EXPECT_EQ(Config().AlertsSoundFilePath, "/home/user/sounds/alerts/a-rather-long-alert-sound.wav");
        EXPECT_EQ(dialog.StaticTextAlertsFilename->GetLabel(), ".../a-rather-long-alert-sound.wav");
        // A wave file is taken.
        m_modals.m_paths.push_back(bell);
        SendCommand(dialog.ButtonAlertsSelectSound, wxEVT_BUTTON);
        EXPECT_EQ(Config().AlertsSoundFilePath, bell);
        EXPECT_EQ(dialog.StaticTextAlertsFilename->GetLabel(), AlertsPage::ShownFileName(bell));
        // Still the one message from the refused file; the accepted one adds none.
        EXPECT_EQ(m_modals.m_messages.size(), 1u);
        dialog.EditAlertsHexList->ChangeValue("333333");
    }
    // Closing applies the text once more.
    EXPECT_EQ(m_liveAlerts->GetKeys(), MakeStrings({"2_333333"}));
    EXPECT_TRUE(Contains(Ini(), "AlertsSoundFilePath=" + bell));
}

// No check follows the last command: the test passes if applying, and then closing the dialog,
// gets by without a key list.
TEST_F(SettingsDialogTest, WithoutAnAlertListTheTextStaysEmptyAndApplyChangesNothing)
{
    // Both lists have to go, as they share the keys. The fixture's destructor resets the pointers
    // again, which does nothing on empty ones.
    m_networkAlerts.reset();
    m_liveAlerts.reset();
    ASSERT_EQ(Config().m_alertKeys, nullptr);
    GlobalConfigDialog dialog(nullptr, Config());
    dialog.FillPages();
    EXPECT_EQ(dialog.EditAlertsHexList->GetValue(), "");
    dialog.EditAlertsHexList->ChangeValue("123456");
    SendCommand(dialog.ButtonAlertsHexApply, wxEVT_BUTTON);
}

TEST_F(SettingsDialogTest, TrailTypedBelowThirtyIsCorrectedAtClosingWithOneMessage)
{
    {
        GlobalConfigDialog dialog(nullptr, Config());
        dialog.FillPages();
        dialog.SpinTrailLengthSeconds->SetValue("12"); // typed: no value-changed event
    }
    EXPECT_EQ(m_modals.m_messages, std::vector<wxString>{"Trail minimum length restricted to 30 seconds"});
    EXPECT_TRUE(Contains(Ini(), "TrailTimeout=30"));
}

// German number formatting uses a decimal comma. Read that way, "12.75" would stop at the point
// and give 12, so the page must read and show numbers independently of the desktop's locale.
TEST_F(SettingsDialogTest, NumbersAreReadInTheCLocaleUnderAGermanDesktop)
{
    ScopedLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    {
        GlobalConfigDialog dialog(nullptr, Config());
        dialog.FillPages();
        EXPECT_EQ(dialog.EditWaypointsLatitude->GetValue(), "51.500000");
        dialog.EditWaypointsLatitude->ChangeValue("12.75");
        // Standard number parsing accepts "nan", so it has to be refused explicitly. The fields
        // are judged separately: latitude becomes 12.75 while longitude keeps -0.25.
        dialog.EditWaypointsLongitude->ChangeValue("nan");
        SendCommand(dialog.ButtonWaypointsModify, wxEVT_BUTTON);
        dialog.SpinSecondsUntilHidden->SetValue(75);
    }
    EXPECT_DOUBLE_EQ(Config().m_locations[0]->m_latitude, 12.75);
    EXPECT_DOUBLE_EQ(Config().m_locations[0]->m_longitude, -0.25);
    std::string ini = Ini();
    EXPECT_TRUE(Contains(ini, "Latitude=12.75")) << ini;
    EXPECT_TRUE(Contains(ini, "HideTimeout=75")) << ini;
}

TEST_F(SettingsDialogTest, EveryOkButtonAndTheCloseBoxEndTheRunAndSave)
{
    struct Ending
    {
        size_t page;
        // Picks the button from the dialog of the current round, since each round builds a new
        // one. Null stands for the close box.
        wxWindow* (*control)(GlobalConfigDialog&);
        // What ShowModal must return: 0 for the Display page's button, 1 for the other pages'
        // buttons, wxID_CANCEL for the close box.
        int code;
    } endings[] = {
        {0, [](GlobalConfigDialog& d) -> wxWindow* { return d.ButtonDisplayOK; }, 0},
        {1, [](GlobalConfigDialog& d) -> wxWindow* { return d.ButtonDataOK; }, 1},
        {2, [](GlobalConfigDialog& d) -> wxWindow* { return d.ButtonAirportsOk; }, 1},
        {3, [](GlobalConfigDialog& d) -> wxWindow* { return d.ButtonOutlinesOk; }, 1},
        {4, [](GlobalConfigDialog& d) -> wxWindow* { return d.ButtonAlertsOk; }, 1},
        {5, [](GlobalConfigDialog& d) -> wxWindow* { return d.ButtonWaypointsOk; }, 1},
        {4, nullptr, wxID_CANCEL}, // the close box
    };
    for (const Ending& ending : endings)
    {
        // The rounds share one fixture, so the flag raised by the previous round is cleared before
        // the next.
        Config().m_applyReceiverMode = false;
        Config().HideTimeout = 61;
        {
            GlobalConfigDialog dialog(nullptr, Config());
            dialog.FillPages();
            dialog.Notebook->SetSelection(ending.page);
            dialog.EditAlertsHexList->ChangeValue("ABCDEF");
            // If an ending fails to end the run, this stops it after ten seconds with -99, which
            // matches no expected code, so the test fails and does not hang. Declared after the
            // dialog, the timer is destroyed before the dialog its handler refers to.
            wxTimer fallback;
            fallback.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(-99); });
            fallback.StartOnce(10000);
            // ShowModal blocks, so the action is queued beforehand and runs once the modal loop
            // handles events.
            dialog.CallAfter([&] {
                if (ending.control)
                    SendCommand(ending.control(dialog), wxEVT_BUTTON);
                else
                    dialog.Close();
                // The Alerts page's Ok applies its list before the dialog goes.
                if (ending.page == 4 && ending.control)
                {
                    EXPECT_EQ(m_liveAlerts->GetKeys(), MakeStrings({"2_ABCDEF"}));
                }
            });
            EXPECT_EQ(dialog.ShowModal(), ending.code) << ending.page;
            // Emptied while the dialog still exists, so ABCDEF in the later check can only come
            // from the dialog applying its text as it is destroyed.
            m_liveAlerts->GetKeys().Clear();
        }
        EXPECT_TRUE(Config().m_applyReceiverMode);
        EXPECT_TRUE(Contains(Ini(), "HideTimeout=61")) << ending.page; // saved however the run ended
        EXPECT_EQ(m_liveAlerts->GetKeys(), MakeStrings({"2_ABCDEF"}));
    }
    // Ok on the Locations page applies without the "select a location" message.
    EXPECT_TRUE(m_modals.m_messages.empty());
}
} // namespace
