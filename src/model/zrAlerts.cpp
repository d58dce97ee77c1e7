// The alert notifier: taskbar flash, sound and a notice that a one-shot timer closes.
#include "model/zrAlerts.h"

#include "config/GlobalConfig.h"

// Delegates to the constructor below, so the sound is loaded in one place whichever way the
// notifier arrives.
zrAlerts::zrAlerts(wxWindow* parent, wxString soundFile, int closeDelay)
    : zrAlerts(parent, soundFile, closeDelay, MakeAlertNotifier(parent))
{}

// A null notifier is replaced by one from MakeAlertNotifier. The member is set before the body
// runs, because Init already calls it.
zrAlerts::zrAlerts(wxWindow* parent, wxString soundFile, int closeDelay, std::unique_ptr<AlertNotifier> notifier)
    : m_notifier(notifier ? std::move(notifier) : MakeAlertNotifier(parent)), m_parent(parent), m_closeDelay(closeDelay)
{
    Init(soundFile);
}

void zrAlerts::Init(const wxString& soundFile)
{
    if (!soundFile.empty() && !m_notifier->LoadSound(soundFile))
        m_notifier->ReportSoundNotLoaded();
}

zrAlerts::~zrAlerts()
{
    // The timer stops first, so a pending close cannot call Notify while the notifier is being
    // torn down.
    Stop();
    m_notifier->CloseNotice();
}

void zrAlerts::ShowAlert(wxString first, wxString second, wxString third)
{
    // Without a configuration every option keeps its default, which is on.
    const bool flash = !g_globalConfig || g_globalConfig->AlertsFlashTaskbar != 0;
    const bool sound = !g_globalConfig || g_globalConfig->AlertsPlaySounds != 0;
    const bool notice = !g_globalConfig || g_globalConfig->AlertsShowOverlay != 0;

    if (flash)
        m_notifier->FlashTaskbar();
    if (sound)
        m_notifier->PlaySound();
    if (notice)
    {
        m_notifier->ShowNotice(first, second, third);
        // Starting a running timer restarts it: with a delay of 10, a second alert after 6 seconds
        // keeps the notice open for 10000 ms more.
        if (m_closeDelay != 0)
            Start(m_closeDelay * 1000, wxTIMER_ONE_SHOT);
    }
}

void zrAlerts::Notify()
{
    m_notifier->CloseNotice();
}
