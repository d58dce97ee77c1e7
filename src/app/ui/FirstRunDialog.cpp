// The first-run setup's dialog: asks for the receiver's latitude and longitude.
#include "app/ui/FirstRunDialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/ui/DialogLayout.h"
#include "model/ui/FitToWorkArea.h"

namespace
{
struct StaticLine
{
    const char* name;
    const char* text;
    long style;
};

void AtLeastWide(wxWindow* window, int width)
{
    window->SetMinSize(wxSize(std::max(width, window->GetBestSize().x), -1));
}

class DialogHost : public FirstRunHost
{
public:
    DialogHost(wxWindow* parent, std::function<bool()> send, std::function<void(int)> mark)
        : m_parent(parent), m_send(std::move(send)), m_mark(std::move(mark))
    {}
    FirstRunAnswer AskPosition() override
    {
        auto* dialog = new FirstRunDialog(m_parent);
        FitDialogToWorkArea(dialog);
        FirstRunAnswer answer;
        answer.m_ok = dialog->ShowModal() == wxID_OK;
        answer.m_latitude = dialog->m_latitude->GetValue();
        answer.m_longitude = dialog->m_longitude->GetValue();
        dialog->Destroy();
        return answer;
    }
    void ShowMessage(const wxString& text) override { wxMessageBox(text, "Message", wxOK | wxCENTRE, nullptr); }
    bool SendHomePosition() override { return m_send ? m_send() : false; }
    void MarkReceiverMode(int mode) override
    {
        if (m_mark)
            m_mark(mode);
    }

private:
    wxWindow* m_parent;
    std::function<bool()> m_send;
    std::function<void(int)> m_mark;
};
} // namespace

FirstRunDialog::FirstRunDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "First run setup", wxDefaultPosition, wxSize(288, 290), wxDEFAULT_DIALOG_STYLE,
               "dialog")
{
    // Created in this order, which is the order the keyboard walks them; the sizers
    // below place them for reading.
    const StaticLine lines[] = {
        {"StaticTextStartBox10", "menu and looking under 'Receiver Mode'", 0},
        {"StaticTextStartBox9", "This can be done by navigating to the in the 'Settings'", 0},
        {"StaticTextStartBox8", "set the reciever into mobile mode. ", 0},
        {"StaticTextStartBox7", "If you plan to use this as a mobile receiver you can also", 0},
        {"StaticTextStartBox6", "Longitude (Decimal)", wxALIGN_CENTRE},
        {"StaticTextStartBox5", "Latitude (Decimal)", wxALIGN_CENTRE},
    };
    for (const StaticLine& line : lines)
        new wxStaticText(this, wxID_ANY, line.text, wxDefaultPosition, wxDefaultSize, line.style, line.name);
    m_latitude = new wxTextCtrl(this, wxID_ANY, "0.0", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                "EditBoxStartBoxLatitude");
    m_longitude = new wxTextCtrl(this, wxID_ANY, "0.0", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "EditBoxStartBoxLongitude");
    const StaticLine more[] = {
        {"StaticTextStartBox4", "manager which can be modified later.", 0},
        {"StaticTextStartBox3", "A location called 'Home' will be created in the location", 0},
        {"StaticTextStartBox2", "position where it will reside.", 0},
        {"StaticTextStartBox1", "For the reciever to work best you need to enter the", 0},
    };
    for (const StaticLine& line : more)
        new wxStaticText(this, wxID_ANY, line.text, wxDefaultPosition, wxDefaultSize, line.style, line.name);
    auto* ok = new wxButton(this, wxID_OK, "Lets get started", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "ButtonStartBoxOk");
    // At least as wide as in the fixed layout, and as large as the desktop draws them.
    AtLeastWide(m_latitude, 100);
    AtLeastWide(m_longitude, 100);
    AtLeastWide(ok, 131);
    // Enter in either field presses it, as in any dialog with one way forward.
    ok->SetDefault();

    // The texts in reading order, with the gaps of the fixed layout between their
    // groups; the dialog takes the size its contents need in the desktop's font, so
    // no text is cut off.
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto text = [&](const char* name, int gapAbove) {
        column->AddSpacer(gapAbove);
        column->Add(FindWindow(name), 0, wxLEFT | wxRIGHT, 10);
    };
    text("StaticTextStartBox1", 5);
    text("StaticTextStartBox2", 0);
    text("StaticTextStartBox3", 10);
    text("StaticTextStartBox4", 0);
    auto* position = new wxBoxSizer(wxHORIZONTAL);
    auto field = [&](const char* label, wxTextCtrl* edit) {
        auto* pair = new wxBoxSizer(wxVERTICAL);
        pair->Add(FindWindow(label), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 4);
        pair->Add(edit, 0, wxALIGN_CENTRE_HORIZONTAL);
        position->Add(pair, 1, wxLEFT | wxRIGHT, 10);
    };
    field("StaticTextStartBox5", m_latitude);
    field("StaticTextStartBox6", m_longitude);
    column->AddSpacer(10);
    column->Add(position, 0, wxEXPAND);
    text("StaticTextStartBox7", 10);
    text("StaticTextStartBox8", 0);
    text("StaticTextStartBox9", 10);
    text("StaticTextStartBox10", 0);
    column->AddSpacer(15);
    column->Add(ok, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 10);
    SetSizerAndFit(column);
    // Closing the dialog is "no position entered", never the OK button.
    DialogLayout::CloseWithoutOk(this);
}

void RunFirstRunSetupDialog(wxWindow* parent, GlobalConfig& config, std::function<bool()> sendHomePosition,
                            std::function<void(int mode)> markReceiverMode)
{
    DialogHost host(parent, std::move(sendHomePosition), std::move(markReceiverMode));
    FirstRunSetup::Run(config, host);
}
