// Test support for the settings dialog: a fixture config.ini with its data folders, scripted modal answers and control events.
#pragma once
#include <gtest/gtest.h>

#include <wx/colordlg.h>
#include <wx/image.h>
#include <wx/filename.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "support/ConfigFixture.h"

// A config.ini whose every edited setting differs from its default, written by the
// running version (so the marker type is kept).
inline std::string SettingsFixtureIni()
{
    return "LastRunVersion=" + RunningVersionText().utf8_string() +
           "\n"
           "ADSBLevelColour=#102030\n"
           "AircraftListTextColour=#11AA22\n"
           "RadarRingColour=#334455\n"
           "MarkerType=2\n"
           "RingAngleLabels=0\n"
           "RingRangeLabels=1\n"
           "RingTickInterval=12\n"
           "HideTimeout=90\n"
           "RemovalTimeout=300\n"
           "TrailTimeout=60\n"
           "AircraftLabelFormatString=#c\\n#a\n"
           "AlertsSoundFilePath=/home/user/sounds/alerts/a-rather-long-alert-sound.wav\n"
           "AlertsPlaySounds=0\n"
           "AlertsShowOverlay=1\n"
           "AlertsFlashTaskbar=0\n"
           "[Ring]\n"
           "RecieverLocationID=1\n"
           "[Ring/0]\n"
           "Name=Alpha\nComment=first place\nVisible=1\nLatitude=51.5\nLongitude=-0.25\n"
           "[Ring/0/0]\n"
           "Range=50\nMinimumZoom=0\nMaximumZoom=1000000\n"
           "[Ring/0/1]\n"
           "Range=120\nMinimumZoom=0\nMaximumZoom=1000000\n"
           "[Ring/1]\n"
           "Name=Bravo\nComment=\nVisible=0\nLatitude=48.125\nLongitude=11.5\n"
           "[Ring/2]\n"
           "Name=Charlie\nComment=\nVisible=1\nLatitude=-33.9\nLongitude=151.2\n"
           "[Airports/0]\n"
           "Filename=b.airports\n"
           "[Airports/1]\n"
           "Filename=gone.airports\n"
           "[Outlines/0]\n"
           "Filename=coast.out\nColour=#FF0000\nThickness=2.7\n"
           "[Outlines/1]\n"
           "Filename=gone.out\nColour=#0000FF\nThickness=3\n";
}

// The fixture's data folders: two airport files and two outline files.
inline void WriteSettingsDataFiles(const TempDir& dir)
{
    dir.Write("airports/a.airports", "10:20:Aport\n");
    dir.Write("airports/b.airports", "30:40:Bport\n");
    dir.Write("airports/notes.txt", "not an airport file\n");
    dir.Write("outlines/coast.out", "");
    dir.Write("outlines/lakes.out", "");
}

// The framework's GTK colour dialog reads its result from the toolkit's colour
// selection after the run, so a scripted answer is put there. The two toolkit calls
// are looked up in the running process (the tests build without the toolkit's headers).
inline void ChooseInToolkitDialog(wxColourDialog* dialog, const wxColour& colour)
{
    struct Rgba
    {
        double red, green, blue, alpha;
    };
    using GetSelection = void* (*)(void*);
    using SetRgba = void (*)(void*, const Rgba*);
    auto getSelection =
        reinterpret_cast<GetSelection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
    auto setRgba = reinterpret_cast<SetRgba>(dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
    ASSERT_TRUE(getSelection && setRgba);
    Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
    setRgba(getSelection(dialog->GetHandle()), &rgba);
}

// Answers the dialogs the settings dialog opens: message boxes (recorded), colour
// dialogs (the next scripted colour, or Cancel) and file dialogs (the next path, or
// Cancel). Any other dialog is shown as usual.
class ScriptedModals : public wxModalDialogHook
{
public:
    ScriptedModals() { Register(); }
    ~ScriptedModals() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        {
            m_messages.push_back(message->GetMessage());
            return wxID_OK;
        }
        if (auto* colour = dynamic_cast<wxColourDialog*>(dialog))
        {
            ++m_colourDialogs;
            m_seedColours.push_back(colour->GetColourData().GetColour());
            if (m_colours.empty() || !m_colours.front())
            {
                if (!m_colours.empty())
                    m_colours.pop_front();
                return wxID_CANCEL;
            }
            ChooseInToolkitDialog(colour, *m_colours.front());
            m_colours.pop_front();
            return wxID_OK;
        }
        if (auto* file = dynamic_cast<wxFileDialog*>(dialog))
        {
            m_fileDialogs.push_back(file);
            m_fileMessages.push_back(file->GetMessage());
            m_fileWildcards.push_back(file->GetWildcard());
            m_fileStarts.push_back(file->GetDirectory() + "|" + file->GetFilename());
            if (m_paths.empty() || m_paths.front().empty())
            {
                if (!m_paths.empty())
                    m_paths.pop_front();
                return wxID_CANCEL;
            }
            // The toolkit's chooser takes the path once it has read the folder (bounded wait).
            file->SetPath(m_paths.front());
            for (int i = 0; i < 100 && file->GetPath() != m_paths.front(); ++i)
            {
                wxYield();
                wxMilliSleep(10);
            }
            EXPECT_EQ(file->GetPath(), m_paths.front());
            m_paths.pop_front();
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

    std::deque<std::optional<wxColour>> m_colours; // nullopt: Cancel
    std::deque<wxString> m_paths;                  // empty: Cancel
    std::vector<wxString> m_messages;
    std::vector<wxColour> m_seedColours;
    int m_colourDialogs = 0;
    std::vector<wxFileDialog*> m_fileDialogs;
    std::vector<wxString> m_fileMessages;
    std::vector<wxString> m_fileWildcards;
    std::vector<wxString> m_fileStarts;
};

// Sends a control's command event as the control itself would, so it travels up to
// the dialog's event table.
inline void SendCommand(wxWindow* control, wxEventType type, int intValue = 0)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(intValue);
    control->GetEventHandler()->ProcessEvent(event);
}

// Lets the toolkit lay out and draw what changed (bounded: 20 rounds of 20 ms).
inline void SettleWindows()
{
    for (int i = 0; i < 20; ++i)
    {
        wxYield();
        wxMilliSleep(20);
    }
}

// What the X server shows of the window now (imagemagick's "import"); an invalid
// image when the picture cannot be taken.
inline wxImage GrabWindow(wxWindow* window)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    SettleWindows();
    wxRect rect = window->GetScreenRect();
    wxString file = wxFileName::CreateTempFileName("skyloom-settings-shot");
    wxString command =
        wxString::Format("import -window root -crop %dx%d+%d+%d png:%s", rect.width, rect.height, rect.x, rect.y, file);
    wxImage image;
    if (wxExecute(command, wxEXEC_SYNC) == 0)
        image.LoadFile(file, wxBITMAP_TYPE_PNG);
    wxRemoveFile(file);
    return image;
}

// The colour at the centre of a window, as the screen shows it.
inline wxColour ShownColourAtCentre(wxWindow* window)
{
    wxImage image = GrabWindow(window);
    if (!image.IsOk())
        return wxColour();
    int x = image.GetWidth() / 2, y = image.GetHeight() / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
