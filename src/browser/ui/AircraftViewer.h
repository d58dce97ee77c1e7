// AircraftViewer: one aircraft of the flight log with its flights, sessions and flight notes, and corrections of its texts.
#pragma once
#include <wx/arrstr.h>
#include <cstdint>

#include "browser/AircraftViewerData.h"
#include "browser/ui/AircraftViewerDialog.h"
#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"

class zrAircraftList;

// The viewer works on its own copy of the record: the live list goes on changing
// while the modal viewer is open and may drop the aircraft. Saving writes the
// corrections to the flight log and then to the copy and to the list's record of the
// same address, if the list still holds one.
class AircraftViewer : public AircraftViewerDialog
{
public:
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                   wxRESIZE_BORDER | wxCLIP_CHILDREN | wxSUNKEN_BORDER;

    // record may be null (nothing to show); list may be null (no pictures, nothing to
    // write back to).
    AircraftViewer(wxWindow* parent, const AircraftRecord* record, zrAircraftList* list, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(900, 600), long style = kStyle);

    // Offers a changed note for saving, then writes the four corrections. False when
    // the flight log refused them: the user is told, and the fields show again what
    // the flight log holds.
    bool SaveAircraft();

    int32_t GetAircraftId() const { return m_aircraftId; }
    const wxArrayString& GetFlightIds() const { return m_flightIds; }
    int32_t GetCurrentFlight() const { return m_currentFlight; }
    // The viewer's copy of the record.
    const AircraftRecord& GetRecord() const { return m_record; }

protected:
    void OnFlightChoice(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;
    void OnOK(wxCommandEvent& event) override;

private:
    int Position(AircraftColumnId id) const;
    wxString CellText(AircraftColumnId id) const;
    void ShowRecord();
    void ShowPictures();
    void ShowFlights();
    void HideKeyColumns();
    // Widens the fields and the flight choice to show their texts whole.
    void FitFieldsToTexts();
    // Offers the note of the current flight for saving when it differs from the stored one.
    void OfferNoteForSaving();
    void SetCorrections(const AircraftViewerData::Corrections& texts);
    AircraftViewerData::Corrections GetCorrections() const;
    // Writes the corrections into the copy and into the list's record of the address.
    void WriteToRecords(const AircraftViewerData::Corrections& texts);

    AircraftRecord m_record;
    bool m_hasRecord;
    zrAircraftList* m_list;
    AircraftViewerData m_data;
    int32_t m_aircraftId = -1;
    wxArrayString m_flightIds;
    int32_t m_currentFlight = 0;
};
