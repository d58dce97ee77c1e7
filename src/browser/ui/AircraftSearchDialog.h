// AircraftSearchDialog: the generated base of the aircraft search, its controls, layout and handlers.
#pragma once
#include <wx/dialog.h>

class wxButton;
class wxCommandEvent;
class wxGrid;
class wxGridEvent;
class wxPanel;
class wxSearchCtrl;
class wxStaticLine;
class wxStaticText;

// The handlers are connected to the child controls when the dialog is built and
// disconnected when it goes; here each only lets its event continue.
class AircraftSearchDialog : public wxDialog
{
public:
    AircraftSearchDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "Search",
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER);
    ~AircraftSearchDialog() override;

    wxSearchCtrl* GetSearchField() const { return m_searchField; }
    wxGrid* GetResultGrid() const { return m_resultGrid; }
    wxButton* GetCancelButton() const { return m_cancelButton; }
    wxButton* GetEditButton() const { return m_editButton; }

protected:
    virtual void OnSearch(wxCommandEvent& event);
    virtual void OnGridCellLeftClick(wxGridEvent& event);
    virtual void DoubleLClick(wxGridEvent& event);
    virtual void OnGridCellRightClick(wxGridEvent& event);
    virtual void OnGridCellRightDClick(wxGridEvent& event);
    virtual void OnGridLabelLeftClick(wxGridEvent& event);
    virtual void OnGridSelectCell(wxGridEvent& event);
    virtual void OnCancel(wxCommandEvent& event);
    virtual void OnEdit(wxCommandEvent& event);

    wxPanel* m_panel;
    wxStaticText* m_heading;
    wxStaticLine* m_separator;
    wxSearchCtrl* m_searchField;
    wxGrid* m_resultGrid;
    wxButton* m_cancelButton;
    wxButton* m_editButton;

private:
    // Connects (true) or disconnects (false) every handler.
    void ConnectHandlers(bool connect);
};
