// The first-run setup's dialog: asks for the receiver's latitude and longitude.
#include "app/ui/FirstRunDialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
struct StaticLine
{
    const char* name;
    const char* text;
    int x, y;
    long style;
};

class DialogHost : public FirstRunHost
{
public:
    DialogHost(wxWindow* parent, std::function<bool()> send, std::function<void(int)> mark)
        : m_parent(parent), m_send(std::move(send)), m_mark(std::move(mark))
    {
    }
    FirstRunAnswer AskPosition() override
    {
        auto* dialog = new FirstRunDialog(m_parent);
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
}

FirstRunDialog::FirstRunDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "First run setup", wxDefaultPosition, wxSize(288, 290), wxDEFAULT_DIALOG_STYLE,
               "dialog")
{
    const StaticLine lines[] = {
        {"StaticTextStartBox10", "menu and looking under 'Receiver Mode'", 10, 190, 0},
        {"StaticTextStartBox9", "This can be done by navigating to the in the 'Settings'", 10, 175, 0},
        {"StaticTextStartBox8", "set the reciever into mobile mode. ", 10, 150, 0},
        {"StaticTextStartBox7", "If you plan to use this as a mobile receiver you can also", 10, 135, 0},
        {"StaticTextStartBox6", "Longitude (Decimal)", 160, 85, wxALIGN_CENTRE},
        {"StaticTextStartBox5", "Latitude (Decimal)", 30, 85, wxALIGN_CENTRE},
    };
    for (const StaticLine& line : lines)
        new wxStaticText(this, wxID_ANY, line.text, wxPoint(line.x, line.y), wxDefaultSize, line.style, line.name);
    m_latitude = new wxTextCtrl(this, wxID_ANY, "0.0", wxPoint(20, 105), wxSize(100, 21), 0, wxDefaultValidator,
                                "EditBoxStartBoxLatitude");
    m_longitude = new wxTextCtrl(this, wxID_ANY, "0.0", wxPoint(160, 105), wxSize(100, 21), 0, wxDefaultValidator,
                                 "EditBoxStartBoxLongitude");
    const StaticLine more[] = {
        {"StaticTextStartBox4", "manager which can be modified later.", 10, 60, 0},
        {"StaticTextStartBox3", "A location called 'Home' will be created in the location", 10, 45, 0},
        {"StaticTextStartBox2", "position where it will reside.", 10, 20, 0},
        {"StaticTextStartBox1", "For the reciever to work best you need to enter the", 10, 5, 0},
    };
    for (const StaticLine& line : more)
        new wxStaticText(this, wxID_ANY, line.text, wxPoint(line.x, line.y), wxDefaultSize, line.style, line.name);
    new wxButton(this, wxID_OK, "Lets get started", wxPoint(75, 220), wxSize(131, 26), 0, wxDefaultValidator,
                 "ButtonStartBoxOk");
}

void RunFirstRunSetupDialog(wxWindow* parent, GlobalConfig& config, std::function<bool()> sendHomePosition,
                            std::function<void(int mode)> markReceiverMode)
{
    DialogHost host(parent, std::move(sendHomePosition), std::move(markReceiverMode));
    FirstRunSetup::Run(config, host);
}
