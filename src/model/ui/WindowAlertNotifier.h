// The desktop side of an alert: taskbar flash, ALSA sound and the red notice window.
#pragma once
#include <wx/weakref.h>
#include <wx/window.h>

#include "model/AlertNotifier.h"
#include "model/ui/AlertDialog.h"
#include "model/ui/AlsaSound.h"

class WindowAlertNotifier : public AlertNotifier
{
public:
    explicit WindowAlertNotifier(wxWindow* parent);
    ~WindowAlertNotifier() override;

    bool LoadSound(const wxString& path) override;
    void ReportSoundNotLoaded() override;
    void FlashTaskbar() override;
    void PlaySound() override;
    void ShowNotice(const wxString& first, const wxString& second, const wxString& third) override;
    void CloseNotice() override;

    // The notice shown last, or null once it was destroyed.
    AlertDialog* GetNotice() const { return m_notice.get(); }
    AlsaSound& GetSound() { return m_sound; }

    // Where a notice of the size stands for a display rectangle (the taskbar area included).
    static wxPoint NoticePosition(const wxRect& display, const wxSize& notice = wxSize(200, 70));

private:
    AlsaSound m_sound;
    // Weak: the main window destroys its children, the notice among them, on its own.
    wxWeakRef<wxWindow> m_parent;
    wxWeakRef<AlertDialog> m_notice;
};
