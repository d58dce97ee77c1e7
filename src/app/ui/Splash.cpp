// Splash: the start-up picture with the title, version, status lines and update information.
#include "app/ui/Splash.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/font.h>
#include <wx/utils.h>

#include <memory>

#include "app/CloseRequestSignals.h"
#include "app/ProgramIdentity.h"
#include "app/WindowPictures.h"
#include "app/ui/SplashDialogGuard.h"

namespace
{

wxSplashScreen* ShowSplashWindow(const wxBitmap& picture)
{
    return new wxSplashScreen(picture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0, nullptr, wxID_ANY,
                              wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxSTAY_ON_TOP);
}

// Destroy() rather than delete: a click may already have queued the window for
// deletion, and the framework then deletes it exactly once.
void DeleteSplashWindow(wxWeakRef<wxSplashScreen>& screen)
{
    wxSplashScreen* window = screen.get();
    screen = nullptr;
    if (window)
        window->Destroy();
}

// Start-up runs before the main loop: GTK maps and paints a new window only while its
// events are handled, and the update check may then wait for seconds. Handles the
// window events until the splash has painted itself, at most about 300 ms.
void LetSplashPaint(wxSplashScreen* screen)
{
    if (!screen || !wxTheApp)
        return;
    wxWeakRef<wxWindow> window(screen->GetSplashWindow());
    if (!window)
        return;
    bool painted = false;
    auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, onPaint);
    // Before the main loop there is no active event loop to yield through.
    std::unique_ptr<wxEventLoop> temporary;
    std::unique_ptr<wxEventLoopActivator> activator;
    if (!wxEventLoopBase::GetActive())
    {
        temporary = std::make_unique<wxEventLoop>();
        activator = std::make_unique<wxEventLoopActivator>(temporary.get());
    }
    for (int i = 0; i < 30 && !painted && window; ++i)
    {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
        if (!painted)
            wxMilliSleep(10);
    }
    if (window)
        window->Unbind(wxEVT_PAINT, onPaint);
}

} // namespace

Splash::Splash()
    : m_title(kProgramTitle), m_version(SplashVersionText()), m_dialogGuard(std::make_unique<SplashDialogGuard>(*this))
{
    // Only BMP is known at this point of start-up; the other formats come later.
    if (wxFileExists(kSplashPicturePath))
        m_picture.LoadFile(kSplashPicturePath, wxBITMAP_TYPE_BMP);
    if (m_picture.IsOk())
    {
        m_screen = ShowSplashWindow(m_picture);
        LetSplashPaint(m_screen.get());
    }
}

Splash::~Splash()
{
    DestroySplash(this);
}

void SetSplashStatus(Splash* splash, const wxString& line0, const wxString& line1, const wxString& line2)
{
    splash->m_statusLines[0] = line0;
    splash->m_statusLines[1] = line1;
    splash->m_statusLines[2] = line2;
}

void RedrawSplash(Splash* splash)
{
    if (!splash->m_picture.IsOk())
        return;
    splash->m_cleanPicture = splash->m_picture;
    // Its own pixels, so drawing leaves the clean copy untouched.
    splash->m_picture = splash->m_cleanPicture.GetSubBitmap(
        wxRect(0, 0, splash->m_cleanPicture.GetWidth(), splash->m_cleanPicture.GetHeight()));

    wxMemoryDC& dc = splash->m_dc;
    dc.SelectObject(splash->m_picture);
    const int w = splash->m_picture.GetWidth();
    const int h = splash->m_picture.GetHeight();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);

    dc.SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    dc.DrawText(splash->m_title, 10, h - 90);
    dc.DrawText(splash->m_version, 10, h - 73);

    dc.SetFont(wxFont(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    dc.DrawText(splash->m_statusLines[0], 10, h - 55);
    dc.DrawText(splash->m_statusLines[1], 10, h - 40);
    dc.DrawText(splash->m_statusLines[2], 10, h - 25);
    for (int i = 0; i < Splash::kShownInfoLines; ++i)
        dc.DrawText(splash->m_infoLines[i], w - 190, 10 + 15 * i);
    dc.SelectObject(wxNullBitmap);

    // The new window is up before the old one goes, so the splash never blinks out.
    splash->m_previousScreen = splash->m_screen.get();
    splash->m_screen = ShowSplashWindow(splash->m_picture);
    DeleteSplashWindow(splash->m_previousScreen);
    if (splash->m_dialogGuard && splash->m_dialogGuard->IsDialogShown())
        splash->m_screen->Hide();
    else
        LetSplashPaint(splash->m_screen.get());

    splash->m_picture = splash->m_cleanPicture;
}

void CheckForUpdates(Splash* splash)
{
    // A logout or Ctrl-C does not wait for the service's answer.
    RunUpdateCheck(UpdateCheckUrl(), kUpdateCheckTimeoutMs, splash->m_infoLines, CloseRequestSignals::PendingFlag());
}

void DestroySplash(Splash* splash)
{
    DeleteSplashWindow(splash->m_previousScreen);
    DeleteSplashWindow(splash->m_screen);
    splash->m_picture = wxNullBitmap;
    splash->m_cleanPicture = wxNullBitmap;
}
