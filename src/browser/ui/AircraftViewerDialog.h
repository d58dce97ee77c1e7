// AircraftViewerDialog: the generated base of the aircraft viewer, its controls, layout and handlers.
#pragma once
#include <wx/dialog.h>

class AircraftViewerFlightsGrid;
class AircraftViewerSessionsGrid;
class ListChoice;
class wxNotebook;
class wxPanel;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// The handlers here only let their events continue.
class AircraftViewerDialog : public wxDialog
{
public:
    static constexpr int kFlightChoiceId = 1;

    AircraftViewerDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "Aircraft Viewer",
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(900, 600),
                         long style = wxDEFAULT_DIALOG_STYLE);

    wxTextCtrl* m_hexText;
    wxTextCtrl* m_registrationText;
    wxTextCtrl* m_callsignText;
    wxTextCtrl* m_firstSeenText;
    wxTextCtrl* m_lastSeenText;
    wxTextCtrl* m_squawkText;
    wxTextCtrl* m_countryText;
    wxStaticText* m_operatorLabel;
    wxTextCtrl* m_operatorText;
    wxTextCtrl* m_icaoText;
    wxStaticBitmap* m_flagBitmap;
    wxStaticBitmap* m_logoBitmap;
    wxStaticBitmap* m_typeBitmap;
    ListChoice* m_flightChoice;
    wxTextCtrl* m_notesText;
    wxNotebook* m_notebook;
    AircraftViewerFlightsGrid* m_flightsGrid;
    AircraftViewerSessionsGrid* m_sessionsGrid;

protected:
    // The dialog's least size: what its layout needs now (again after its fields grow).
    void KeepLayoutWhole();

    virtual void OnFlightChoice(wxCommandEvent& event);
    virtual void OnCancel(wxCommandEvent& event);
    virtual void OnOK(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
