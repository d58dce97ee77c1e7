// The Alerts page: the hex alert list, the three alert options and the sound file.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <vector>
#include "settings/SettingsBindings.h"
#include "settings/SettingsPage.h"

class GlobalConfig;
class SettingsControl;
class SettingsHost;

// The options and the sound file write at once; the alert list (the live aircraft
// list's, published in GlobalConfig) follows the text on Apply, on the page's Ok and
// once more when the dialog closes.
class AlertsPage : public SettingsPage
{
public:
    static constexpr size_t kShownPathLength = 30;
    static constexpr const char* kChooseSound = "Choose a sound file";
    static constexpr const char* kSoundWildcard = "Wave files (*.wav)|*.wav";
    // What the user sees when the chosen file is no sound the program can play.
    static constexpr const char* kNotASound = "Could not load sound file";

    // The page's controls, from the window side.
    struct Controls
    {
        SettingsControl& m_soundFile; // the shown file name
        SettingsControl& m_playSounds;
        SettingsControl& m_showOverlay;
        SettingsControl& m_flashTaskbar;
        SettingsControl& m_hexList;
    };

    // A path of up to 30 characters whole, a longer one as "..." and its last 30.
    static wxString ShownFileName(const wxString& path);
    // The part after the first "_" of every key, one a line, joined by CR LF.
    static wxString KeysToText(const wxArrayString& keys);
    // Replaces the keys by "2_" and each line of the text (carriage returns dropped,
    // white space trimmed from the line's end), in order; an empty text empties them.
    static void ApplyText(const wxString& text, wxArrayString& keys);
    // The file dialog's starting folder and proposed name: the path split at its last "/".
    static void SplitSoundPath(const wxString& path, wxString& folder, wxString& name);
    // True when the file is a wave file the alert sound can play; else the reason.
    static bool IsPlayableSound(const wxString& path, wxString* reason = nullptr);

    AlertsPage(GlobalConfig& config, SettingsHost& host, const Controls& controls);

    SettingsPageId Id() const override { return SettingsPageId::Alerts; }
    // The sound file's shown name, the options, and the alert list's values one a line
    // (the text stays empty while there is no alert list).
    void Fill() override;
    std::vector<wxString> Validate() const override { return {}; }
    // Apply.
    void ReadBack() override;

    // An option's check box changed: its setting follows.
    void Changed(const SettingsControl& control);
    // The text becomes the alert list; nothing happens while there is no alert list.
    void Apply();
    // The file dialog: a chosen wave file becomes the sound file, is shown and played
    // once; a file that is no playable sound is refused with a message; a cancelled
    // dialog changes nothing.
    void ChooseSound();

private:
    GlobalConfig& m_config;
    SettingsHost& m_host;
    Controls m_controls;
    SettingsBindings m_bindings;
};
