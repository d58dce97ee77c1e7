// SplashDialogGuard: keeps the start-up splash, which stays on top, from covering a modal dialog.
#include "app/ui/SplashDialogGuard.h"

#include "app/ui/Splash.h"

SplashDialogGuard::SplashDialogGuard(Splash& splash) : m_splash(splash)
{
    Register();
}

SplashDialogGuard::~SplashDialogGuard()
{
    Unregister();
}

int SplashDialogGuard::Enter(wxDialog*)
{
    if (m_dialogs++ == 0)
        ShowSplash(false);
    return wxID_NONE; // the dialog is shown as usual
}

void SplashDialogGuard::Exit(wxDialog*)
{
    if (m_dialogs > 0 && --m_dialogs == 0)
        ShowSplash(true);
}

void SplashDialogGuard::ShowSplash(bool show)
{
    // The weak references are null once a window has gone (a click closes it).
    for (wxSplashScreen* screen : {m_splash.m_screen.get(), m_splash.m_previousScreen.get()})
        if (screen)
            screen->Show(show);
}
