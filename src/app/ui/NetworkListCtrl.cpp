// The network grid: the aircraft other stations share, with sorting, tracking, alerts and copying.
#include "app/ui/NetworkListCtrl.h"

#include <wx/menu.h>

#include "app/GridColumnRules.h"
#include "app/GridRecordSource.h"
#include "log/ProgramLog.h"
#include "app/ui/AircraftGridCommands.h"
#include "app/ui/NetworkGridDB.h"
#include "config/GlobalConfig.h"

wxBEGIN_EVENT_TABLE(NetworkListCtrl, wxGrid)
    EVT_GRID_CELL_RIGHT_CLICK(NetworkListCtrl::OnCellRightClick)
    EVT_GRID_CELL_LEFT_DCLICK(NetworkListCtrl::OnCellLeftDClick)
    EVT_GRID_LABEL_LEFT_CLICK(NetworkListCtrl::OnLabelLeftClick)
    EVT_MENU(NetworkListCtrl::kIdTrack, NetworkListCtrl::OnTrack)
    EVT_MENU(NetworkListCtrl::kIdToggleAlert, NetworkListCtrl::OnToggleAlert)
    EVT_MENU(NetworkListCtrl::kIdCopyAircraft, NetworkListCtrl::OnCopyAircraft)
    EVT_MENU(NetworkListCtrl::kIdCopySelected, NetworkListCtrl::OnCopySelected)
    EVT_KEY_DOWN(NetworkListCtrl::OnKeyDown)
wxEND_EVENT_TABLE()

NetworkListCtrl::NetworkListCtrl(wxWindow* parent, std::unique_ptr<GridRecordSource> source)
    : wxGrid(parent, kGridId, wxPoint(0, 0), parent->GetClientSize(), wxWANTS_CHARS, "grid")
{
    m_table = new NetworkGridDB(std::move(source));
    SetTable(m_table, false, wxGridSelectCells);
    SetBackgroundStyle(wxBG_STYLE_COLOUR);
    const wxColour black(0, 0, 0);
    const wxColour green = NetworkGridDB::kTextColour.ToWx();
    SetLabelBackgroundColour(black);
    SetLabelTextColour(green);
    SetBackgroundColour(black);
    SetForegroundColour(green);
    SetGridLineColour(black);
    SetDefaultCellBackgroundColour(black);
    SetRowLabelSize(0);
    SetDefaultRowSize(20, false);
    SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    const std::pair<int, int> widths[] = {{0, 22}, {1, 40}, {2, 80}, {3, 80}, {4, 70}};
    for (const auto& [col, width] : widths)
        if (col < GetNumberCols())
            SetColSize(col, width);
}

NetworkListCtrl::~NetworkListCtrl()
{
    SetTable(nullptr);
    delete m_table;
}

wxString NetworkListCtrl::HexTextOfRow(int row)
{
    return GetCellValue(row, m_table->GetSource().GetColumnPosition(colHex));
}

void NetworkListCtrl::ShowOptionsMenu(const wxPoint& position)
{
    std::unique_ptr<wxMenu> menu(
        AircraftGridCommands::MakeOptionsMenu(kIdTrack, {"Track", "Toggle Alert", "Copy Aircraft", "Copy Selected"}));
    PopupMenu(menu.get(), position);
}

void NetworkListCtrl::OnCellRightClick(wxGridEvent& event)
{
    m_clickedHex = HexTextOfRow(event.GetRow());
    ShowOptionsMenu(event.GetPosition());
}

void NetworkListCtrl::OnTrack(wxCommandEvent&)
{
    g_globalConfig->m_selectedHex = m_clickedHex;
    g_globalConfig->m_trackSelected = true;
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}

void NetworkListCtrl::OnCellLeftDClick(wxGridEvent& event)
{
    g_globalConfig->m_trackSelected = false;
    g_globalConfig->m_selectedHex = HexTextOfRow(event.GetRow());
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}

void NetworkListCtrl::OnToggleAlert(wxCommandEvent&)
{
    AircraftGridCommands::ToggleAlert(this, m_table->GetSource(), m_clickedHex);
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}

void NetworkListCtrl::OnCopyAircraft(wxCommandEvent&)
{
    AircraftGridCommands::CopyAircraft(m_table->GetSource(), m_clickedHex);
}

void NetworkListCtrl::OnCopySelected(wxCommandEvent&)
{
    AircraftGridCommands::CopySelection(*this, false);
}

void NetworkListCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.ControlDown() && event.GetKeyCode() == 'C') {
        AircraftGridCommands::CopySelection(*this, false);
        LogMessage("Copy");
    }
}

void NetworkListCtrl::OnLabelLeftClick(wxGridEvent& event)
{
    if (GridColumnRules::ApplySortClick(*g_globalConfig, event.GetCol()))
        m_table->GetSource().SortRecords();
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}
