// The network grid: the aircraft other stations share, with sorting, tracking, alerts and copying.
#pragma once
#include <wx/grid.h>
#include <memory>

class GridRecordSource;
class NetworkGridDB;

class NetworkListCtrl : public wxGrid
{
public:
    static constexpr int kGridId = 5001;
    enum
    {
        kIdTrack = 5002,
        kIdToggleAlert,
        kIdCopyAircraft,
        kIdCopySelected
    };

    // source reads the network list (an adapter over it).
    NetworkListCtrl(wxWindow* parent, std::unique_ptr<GridRecordSource> source);
    ~NetworkListCtrl() override;

    NetworkGridDB* GetTableModel() { return m_table; }
    const wxString& GetClickedHex() const { return m_clickedHex; }

    void OnCellRightClick(wxGridEvent& event);
    void OnCellLeftDClick(wxGridEvent& event);
    void OnLabelLeftClick(wxGridEvent& event);
    void OnTrack(wxCommandEvent& event);
    void OnToggleAlert(wxCommandEvent& event);
    void OnCopyAircraft(wxCommandEvent& event);
    void OnCopySelected(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);

private:
    wxString HexTextOfRow(int row);
    virtual void ShowOptionsMenu(const wxPoint& position);

    NetworkGridDB* m_table = nullptr;
    wxString m_clickedHex;

    wxDECLARE_EVENT_TABLE();
};
