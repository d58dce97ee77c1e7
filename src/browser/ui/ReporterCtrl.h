// ReporterCtrl: the database browser pane, a notebook with the Aircraft, Flights and Sessions pages, each a
// filter row over a grid; a row selected in one grid brings the other two to the records linked to it.
#pragma once
#include <wx/window.h>

#include "browser/ReporterTable.h"

class wxAuiManager;
class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxButton;
class wxChoice;
class wxPanel;
class wxTextCtrl;
class ReporterGrid;

class ReporterCtrl : public wxWindow
{
public:
    static constexpr int kWindowId = 6100;
    static constexpr int kNotebookId = 6099;

    // One page: its filter row (column, operator, value, "Go") above its grid.
    struct Page
    {
        ReporterTable m_table = ReporterTable::Aircraft;
        wxPanel* m_panel = nullptr;
        wxChoice* m_column = nullptr;
        wxChoice* m_operator = nullptr;
        wxTextCtrl* m_value = nullptr;
        wxButton* m_go = nullptr;
        ReporterGrid* m_grid = nullptr;
        int m_filterHeight = 40; // the grid lies below the filter row
    };

    ReporterCtrl(wxWindow* parent, wxAuiManager* manager, const wxSize& size);
    // Stores the three grids' column widths in the configuration.
    ~ReporterCtrl() override;

    const Page& GetPage(ReporterTable table) const { return m_pages[static_cast<int>(table)]; }
    wxAuiNotebook* GetNotebook() const { return m_notebook; }

private:
    void BuildPage(ReporterTable table, int operatorId, int valueId, int goId);
    void DoLayout();
    void OnResize(wxSizeEvent& event);
    // Shown again: every grid reads its rows afresh.
    void OnShow(wxShowEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnNotebookChange(wxAuiNotebookEvent& event);
    // The paint handler: brings the other grids to the record a grid published.
    void FollowSelection(wxPaintEvent& event);
    void RunQuery(ReporterTable table);
    void RunAircraftQuery(wxCommandEvent& event);
    void RunFlightsQuery(wxCommandEvent& event);
    void RunSessionsQuery(wxCommandEvent& event);
    void OnOperator(ReporterTable table);
    void OnAircraftOperator(wxCommandEvent& event);
    void OnFlightsOperator(wxCommandEvent& event);
    void OnSessionsOperator(wxCommandEvent& event);
    void AircraftGo(wxCommandEvent& event);
    void FlightsGo(wxCommandEvent& event);
    void SessionsGo(wxCommandEvent& event);

    bool m_initialised = false;
    wxAuiNotebook* m_notebook = nullptr;
    wxAuiManager* m_manager; // the main window's; kept, not used
    Page m_pages[3];

    wxDECLARE_EVENT_TABLE();
};
