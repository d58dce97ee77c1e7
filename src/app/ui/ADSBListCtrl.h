// The aircraft grid: the live aircraft list in a grid, with sorting, tracking, alerts and copying.
#pragma once
#include <wx/grid.h>

class ADSBGridDB;
class zrAircraftList;

class ADSBListCtrl : public wxGrid
{
public:
    static constexpr int kGridId = 5001;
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

    ADSBGridDB* GetTableModel() { return m_table; }
    const wxString& GetClickedHex() const { return m_clickedHex; }

    void OnCellRightClick(wxGridEvent& event);
    void OnCellLeftDClick(wxGridEvent& event);
    void OnLabelLeftClick(wxGridEvent& event);
    void OnColSize(wxGridSizeEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnTrack(wxCommandEvent& event);
    void OnToggleAlert(wxCommandEvent& event);
    void OnCopyAircraft(wxCommandEvent& event);
    void OnCopySelected(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);

private:
    wxString HexTextOfRow(int row);
    // Shows the "Options" menu (tests replace it to answer without a pop-up).
    virtual void ShowOptionsMenu(const wxPoint& position);

    ADSBGridDB* m_table = nullptr;
    zrAircraftList* m_list = nullptr;
    wxString m_clickedHex;

    wxDECLARE_EVENT_TABLE();
};
