// The first-run setup's rules: which positions are accepted, and the Home location it makes.
#pragma once
#include <wx/string.h>

class GlobalConfig;

// What the setup's dialog answered: OK with the two texts, or closed.
struct FirstRunAnswer
{
    bool m_ok = false;
    wxString m_latitude;
    wxString m_longitude;
};

// The window side of the setup: the dialog, the message boxes, the receiver and the menu.
class FirstRunHost
{
public:
    virtual ~FirstRunHost() = default;
    // Builds the dialog anew (both fields "0.0"), shows it modally and destroys it.
    virtual FirstRunAnswer AskPosition() = 0;
    // A message box captioned "Message".
    virtual void ShowMessage(const wxString& text) = 0;
    virtual bool SendHomePosition() = 0;
    // Ticks "Fixed Site" for mode 1 and "Mobile" for mode 0.
    virtual void MarkReceiverMode(int mode) = 0;
};

class FirstRunSetup
{
public:
    static const char* const kNoPositionText;
    static const char* const kInvalidValuesText;

    // Both texts are decimal numbers (C locale), not both within 0.0001 of zero,
    // latitude within ±90 and longitude within ±180.
    static bool ParsePosition(const wxString& latitudeText, const wxString& longitudeText, double* latitude,
                              double* longitude);

    // Asks until the position is valid or the dialog is closed. A valid position
    // becomes the location "Home" with the default rings and the receiver location,
    // and the receiver goes to Fixed Site mode (back to Mobile when the receiver
    // refuses). The configuration is not saved here.
    static void Run(GlobalConfig& config, FirstRunHost& host);
};
