// The Alerts page's rules: the alert list as text, the shown sound file name, and the sound check.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class AlertsPageModel
{
public:
    static constexpr size_t kShownPathLength = 30;
    static constexpr const char* kChooseSound = "Choose a sound file";
    static constexpr const char* kSoundWildcard = "Wave files (*.wav)|*.wav";
    // What the user sees when the chosen file is no sound the program can play.
    static constexpr const char* kNotASound = "Could not load sound file";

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
};
