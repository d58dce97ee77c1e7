// SharingSwitch: the "Enable Sharing (Beta)" command: off at once, on only for a station position that is confirmed and valid.
#pragma once
#include <wx/string.h>
#include <optional>

class GlobalConfig;

// The two texts of the position dialog when it ended with OK.
struct SharingPositionAnswer
{
    wxString latitude;
    wxString longitude;
};

// The window side of the command: dialogs, the menu items, the panes and the sharing step.
class SharingSwitchHost
{
public:
    virtual ~SharingSwitchHost() = default;
    // Shows the position dialog with the two texts; the texts when it ends with OK.
    virtual std::optional<SharingPositionAnswer> AskPosition(const wxString& latitude, const wxString& longitude) = 0;
    // A Yes and No box without parent; true for Yes.
    virtual bool Confirm(const wxString& text, const wxString& caption) = 0;
    // An OK box without parent, centred.
    virtual void ShowMessage(const wxString& text, const wxString& caption) = 0;
    // The check mark of "Enable Sharing (Beta)".
    virtual void SetSharingChecked(bool checked) = 0;
    // "Toggle Network List".
    virtual void EnableNetworkListItem(bool enable) = 0;
    virtual void ShowNetworkToolbar() = 0;
    // Hides the network grid's pane and the network toolbar's pane.
    virtual void HideNetworkPanes() = 0;
    // Deletes every network aircraft and tells the network grid.
    virtual void EmptyNetworkList() = 0;
    // Applies the docking layout.
    virtual void UpdateLayout() = 0;
    // Writes the upload file and starts a sharing worker (or refuses, with its log line).
    virtual void RunSharingStep() = 0;
};

class SharingSwitch
{
public:
    static const char* const kPositionDialogTitle;
    static const char* const kPositionDialogText;
    static const char* const kConfirmCaption;
    static const char* const kNoPositionText;
    static const char* const kOutOfRangeText;
    static const char* const kMessageCaption;

    // The question asked before sharing starts, with the position as "%4f".
    static wxString ConfirmText(double latitude, double longitude);
    // Strictly between -90 and 90, and between -180 and 180; a value that is no number
    // (NaN) or infinite is out of range.
    static bool InRange(double latitude, double longitude);

    // The item was just checked. Settles the station position (asked for in Mobile
    // mode, the receiver location in Fixed Site mode), asks for confirmation and checks
    // it; an accepted position is stored, sharing goes on, the network toolbar shows
    // and the sharing step runs once. Every refusal leaves sharing off and the item
    // unchecked. True when sharing was switched on.
    static bool SwitchOn(GlobalConfig& config, SharingSwitchHost& host);
    // The item was just unchecked: sharing off, the network panes hidden and the
    // network list emptied; the settings are saved.
    static void SwitchOff(GlobalConfig& config, SharingSwitchHost& host);
};
