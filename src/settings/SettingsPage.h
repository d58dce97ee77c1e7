// The one shape of every settings page: fill its controls from the settings, validate them, read them back.
#pragma once
#include <wx/string.h>
#include <vector>

// The pages by their place in the dialog's notebook (the index the main window opens
// the dialog on).
enum class SettingsPageId
{
    Display = 0,
    Data = 1,
    Airports = 2,
    Outlines = 3,
    Alerts = 4,
    Locations = 5
};

// Most controls write their setting the moment they change, so the views show an edit
// while the dialog is still open; what they do not write is read back when the dialog
// closes (SettingsClosing). There is no Cancel, so nothing a page validates can stop
// the closing: what it would refuse keeps its setting and goes to the program log.
class SettingsPage
{
public:
    virtual ~SettingsPage() = default;

    virtual SettingsPageId Id() const = 0;
    // Shows the settings in the page's controls; every showing of the dialog starts here.
    virtual void Fill() = 0;
    // One line for the program log per control whose text the read-back will not take;
    // empty when it takes everything.
    virtual std::vector<wxString> Validate() const = 0;
    // Copies into the settings what the page did not write while the dialog was open.
    virtual void ReadBack() = 0;
};
