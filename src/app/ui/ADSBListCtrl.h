// The aircraft grid: the live aircraft list in a grid, with sorting, tracking, alerts and copying.
#pragma once
#include "app/ui/AircraftGridCtrl.h"

class zrAircraftList;

// In the display settings' colours; the column widths live in the list's column
// descriptors. Its menu adds "Edit", which asks the timer to open the aircraft viewer.
class ADSBListCtrl : public AircraftGridCtrl
{
public:
    enum
    {
        kIdEdit = 5002,
        kIdTrack,
        kIdToggleAlert,
        kIdCopyAircraft,
        kIdCopySelected
    };

    ADSBListCtrl(wxWindow* parent, zrAircraftList* list);
    // Saves the widths into the column descriptors, logs "Closing AircraftList".
    ~ADSBListCtrl() override;

    // Label, window, grid-line and cell colours from the display settings.
    void ApplyListColours();
    void RestoreColumnWidths();
    void SaveColumnWidths();

    void OnColSize(wxGridSizeEvent& event);
    void OnEdit(wxCommandEvent& event);

protected:
    // Logs the block corners and the kind of copy when the clipboard opened.
    void CopyByKey() override;

private:
    zrAircraftList* m_list = nullptr;

    wxDECLARE_EVENT_TABLE();
};
