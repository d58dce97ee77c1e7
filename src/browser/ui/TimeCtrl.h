// TimeCtrl: a 12-hour time-of-day entry, "hh:mm:ss AM", edited one field at a time by keys or a spin button.
#pragma once
#include <wx/control.h>
#include <wx/datetime.h>

class TextCtrl;
class SpinButton;

// The text and the spin button are windows of the control's parent, beside the
// control's own window, which stays disabled; moving, showing and enabling the control
// moves, shows and enables them. Every edit raises a TimeChangeEvent with the whole text.
class TimeCtrl : public wxControl
{
public:
    TimeCtrl() = default;
    TimeCtrl(wxWindow* parent, const wxString& value, const wxSize& size = wxDefaultSize,
             const wxPoint& pos = wxDefaultPosition);
    ~TimeCtrl() override;

    wxString GetValue() const;
    // The local time of day of the date-time as the control shows it.
    static wxString FormatTime(const wxDateTime& when);

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    TextCtrl* GetTextCtrl() const { return m_text; }
    SpinButton* GetSpinButton() const { return m_spin; }

protected:
    wxSize DoGetBestSize() const override;
    void DoMoveWindow(int x, int y, int width, int height) override;

private:
    TextCtrl* m_text = nullptr;
    SpinButton* m_spin = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TimeCtrl);
};
