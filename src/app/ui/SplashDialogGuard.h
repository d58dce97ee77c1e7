// SplashDialogGuard: keeps the start-up splash, which stays on top, from covering a modal dialog.
#pragma once
#include <wx/modalhook.h>

class Splash;

// While a modal dialog (the port question, a message box, the first-run setup) is
// shown, the splash windows are hidden; when the last one closes, the splash shows
// again if it is still there. Registered for the life of the splash.
class SplashDialogGuard : public wxModalDialogHook
{
public:
    explicit SplashDialogGuard(Splash& splash);
    ~SplashDialogGuard() override;
    SplashDialogGuard(const SplashDialogGuard&) = delete;
    SplashDialogGuard& operator=(const SplashDialogGuard&) = delete;

    // True while a modal dialog is up: a splash window made now starts hidden.
    bool IsDialogShown() const { return m_dialogs > 0; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void ShowSplash(bool show);

    Splash& m_splash;
    int m_dialogs = 0;
};
