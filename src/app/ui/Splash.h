// Splash: the start-up picture with the title, version, status lines and update information.
#pragma once
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/splash.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <memory>

#include "app/UpdateCheck.h"

class SplashDialogGuard;

class Splash
{
public:
    static constexpr int kStatusLineCount = 3;
    static constexpr int kShownInfoLines = 12;

    // Loads the picture and, when it loaded, shows it at once.
    Splash();
    ~Splash();
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    // The splash window can close itself on a click; the weak references then
    // become null instead of dangling.
    wxWeakRef<wxSplashScreen> m_screen;
    wxWeakRef<wxSplashScreen> m_previousScreen;
    wxBitmap m_picture;
    wxBitmap m_cleanPicture;
    wxMemoryDC m_dc;
    wxString m_title;
    wxString m_version;
    wxString m_statusLines[kStatusLineCount];
    wxString m_infoLines[kSplashInfoLineCount];
    // Hides the splash while a modal dialog is shown.
    std::unique_ptr<SplashDialogGuard> m_dialogGuard;
};

// Sets the three status lines.
void SetSplashStatus(Splash* splash, const wxString& line0, const wxString& line1, const wxString& line2);
// Draws the texts on the picture and replaces the shown splash window with a new one.
void RedrawSplash(Splash* splash);
// Asks the update service and fills the information lines; does not redraw.
void CheckForUpdates(Splash* splash);
// Deletes the shown window and releases the pictures; the caller frees the object.
void DestroySplash(Splash* splash);
