// ReporterCtrl: the database browser pane, a notebook with the Aircraft, Flights and Sessions pages.
#include "browser/ui/ReporterCtrl.h"

#include <wx/aui/auibook.h>
#include <wx/font.h>
#include <wx/panel.h>

#include "log/ProgramLog.h"

namespace {

wxFont ReporterFont()
{
    return wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Segoe UI");
}

} // namespace

wxBEGIN_EVENT_TABLE(ReporterCtrl, wxWindow)
    EVT_SIZE(ReporterCtrl::OnResize)
wxEND_EVENT_TABLE()

ReporterCtrl::ReporterCtrl(wxWindow* parent, wxAuiManager* manager, const wxSize& size)
    : wxWindow(parent, kWindowId, wxDefaultPosition, size, 0, "panel"), m_manager(manager)
{
    LogMessage("Reporter Initilised");
    m_notebook = new wxAuiNotebook(this, kNotebookId, wxDefaultPosition, GetSize(),
                                   wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
    m_notebook->SetFont(ReporterFont());
    m_aircraftPage = AddPage("Aircraft");
    m_flightsPage = AddPage("Flights");
    m_sessionsPage = AddPage("Sessions");
    m_initialised = true;
}

wxPanel* ReporterCtrl::AddPage(const wxString& title)
{
    auto* page = new wxPanel(m_notebook, wxID_ANY, wxPoint(4, 26), wxSize(583, 508), wxTAB_TRAVERSAL | wxNO_BORDER,
                             "panel");
    page->SetFont(ReporterFont());
    m_notebook->AddPage(page, title, false);
    return page;
}

void ReporterCtrl::DoLayout()
{
    if (m_notebook)
        m_notebook->SetSize(GetSize());
}

void ReporterCtrl::OnResize(wxSizeEvent& event)
{
    DoLayout();
    event.Skip();
}
