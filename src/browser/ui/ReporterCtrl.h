// ReporterCtrl: the database browser pane, a notebook with the Aircraft, Flights and Sessions pages.
#pragma once
#include <wx/window.h>

class wxAuiManager;
class wxAuiNotebook;
class wxPanel;

class ReporterCtrl : public wxWindow
{
public:
    static constexpr int kWindowId = 6100;
    static constexpr int kNotebookId = 6099;

    ReporterCtrl(wxWindow* parent, wxAuiManager* manager, const wxSize& size);

private:
    void OnResize(wxSizeEvent& event);
    void DoLayout();
    wxPanel* AddPage(const wxString& title);

    bool m_initialised = false;
    wxAuiManager* m_manager; // the main window's; kept, not used
    wxAuiNotebook* m_notebook = nullptr;
    wxPanel* m_aircraftPage = nullptr;
    wxPanel* m_flightsPage = nullptr;
    wxPanel* m_sessionsPage = nullptr;

    wxDECLARE_EVENT_TABLE();
};
