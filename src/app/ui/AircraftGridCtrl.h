// The base of the aircraft grids: an aircraft list's pull table in a grid, with its pop-up menu, tracking, alerts, sorting and copying.
#pragma once
#include <wx/grid.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class AircraftGridTable;

// The aircraft grid and the network grid share one selected aircraft, one tracking
// flag and one sort setting (GlobalConfig). Each derived grid names its own menu
// items, their ids and its event table entries for them; the handlers are here.
// The control owns its table: it attaches it without handing it to the framework
// and deletes it when destroyed.
class AircraftGridCtrl : public wxGrid
{
public:
    static constexpr int kGridId = 5001;

    ~AircraftGridCtrl() override;

    AircraftGridTable* GetTableModel() { return m_table.get(); }
    const wxString& GetClickedHex() const { return m_clickedHex; }

    // Remembers the clicked row's Hex text and shows the "Options" menu.
    void OnCellRightClick(wxGridEvent& event);
    // Selects the double-clicked aircraft without tracking it.
    void OnCellLeftDClick(wxGridEvent& event);
    // Sorts the list by the clicked column, or reverses the order.
    void OnLabelLeftClick(wxGridEvent& event);
    void OnTrack(wxCommandEvent& event);
    void OnToggleAlert(wxCommandEvent& event);
    void OnCopyAircraft(wxCommandEvent& event);
    void OnCopySelected(wxCommandEvent& event);
    // Only Ctrl+C does anything; every other key is consumed, so the grid's own
    // keyboard navigation does not run.
    void OnKeyDown(wxKeyEvent& event);

protected:
    // Creates the grid window (id 5001, at (0, 0), the parent's client size),
    // attaches the table, and sets what both grids share: colour background style,
    // no row labels, rows 20 high, cells centred. The menu items get the ids
    // firstMenuId, firstMenuId + 1, ... in order.
    AircraftGridCtrl(wxWindow* parent, std::unique_ptr<AircraftGridTable> table, int firstMenuId,
                     std::initializer_list<const char*> menuItems);

    // Label background and text, window background and foreground, grid lines and
    // default cell background.
    void SetGridColours(const wxColour& background, const wxColour& text);
    // Widths by grid column; other columns keep the framework's width. A column
    // narrower than its label is widened to show it.
    void SetDefaultWidths(std::initializer_list<std::pair<int, int>> widths);

    // The grid's first selection block and selected cells as text on the clipboard.
    // False when the clipboard could not be opened (nothing is copied then). With
    // logCorners, logs the block corners and "Copy Single" or "Copy Box".
    bool CopySelection(bool logCorners);
    // What Ctrl+C does in this grid: the copy with its own logging.
    virtual void CopyByKey() = 0;

private:
    wxString HexTextOfRow(int row);
    // Shows the "Options" menu (tests replace it to answer without a pop-up).
    virtual void ShowOptionsMenu(const wxPoint& position);

    std::unique_ptr<AircraftGridTable> m_table;
    wxString m_clickedHex;
    int m_firstMenuId;
    std::vector<const char*> m_menuItems;

    wxDECLARE_EVENT_TABLE();
};
