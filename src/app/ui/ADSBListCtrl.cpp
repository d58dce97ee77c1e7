// The aircraft grid: the live aircraft list in a grid, with sorting, tracking, alerts and copying.
#include "app/ui/ADSBListCtrl.h"

#include <wx/menu.h>

#include "app/GridColumnRules.h"
#include "log/ProgramLog.h"
#include "app/ui/ADSBGridDB.h"
#include "app/ui/AircraftGridCommands.h"
#include "config/GlobalConfig.h"
#include "model/zrAircraftList.h"

wxBEGIN_EVENT_TABLE(ADSBListCtrl, wxGrid)
    EVT_GRID_CELL_RIGHT_CLICK(ADSBListCtrl::OnCellRightClick)
    EVT_GRID_CELL_LEFT_DCLICK(ADSBListCtrl::OnCellLeftDClick)
    EVT_GRID_LABEL_LEFT_CLICK(ADSBListCtrl::OnLabelLeftClick)
    EVT_GRID_COL_SIZE(ADSBListCtrl::OnColSize)
    EVT_MENU(ADSBListCtrl::kIdEdit, ADSBListCtrl::OnEdit)
    EVT_MENU(ADSBListCtrl::kIdTrack, ADSBListCtrl::OnTrack)
    EVT_MENU(ADSBListCtrl::kIdToggleAlert, ADSBListCtrl::OnToggleAlert)
    EVT_MENU(ADSBListCtrl::kIdCopyAircraft, ADSBListCtrl::OnCopyAircraft)
    EVT_MENU(ADSBListCtrl::kIdCopySelected, ADSBListCtrl::OnCopySelected)
    EVT_KEY_DOWN(ADSBListCtrl::OnKeyDown)
wxEND_EVENT_TABLE()

namespace {
// Default widths by grid column; the others keep the framework's width.
constexpr std::pair<int, int> kDefaultWidths[] = {{0, 22},  {1, 38},  {2, 60},  {3, 80},  {4, 68},  {5, 85},
                                                  {6, 85},  {7, 55},  {8, 60},  {12, 80}, {13, 80}, {14, 80}};
}

ADSBListCtrl::ADSBListCtrl(wxWindow* parent, zrAircraftList* list)
    : wxGrid(parent, kGridId, wxPoint(0, 0), parent->GetClientSize(), wxWANTS_CHARS, "grid"), m_list(list)
{
    m_table = new ADSBGridDB(list);
    SetTable(m_table, false, wxGridSelectCells);
    EnableEditing(false);
    SetBackgroundStyle(wxBG_STYLE_COLOUR);
    ApplyListColours();
    SetRowLabelSize(0);
    SetDefaultRowSize(20, false);
    SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    for (const auto& [col, width] : kDefaultWidths)
        if (col < GetNumberCols())
            SetColSize(col, width);
    RestoreColumnWidths();
}

ADSBListCtrl::~ADSBListCtrl()
{
    SaveColumnWidths();
    LogMessage("Closing AircraftList");
    SetTable(nullptr);
    delete m_table;
}

void ADSBListCtrl::ApplyListColours()
{
    if (!g_globalConfig)
        return;
    const wxColour background = g_globalConfig->AircraftListBackgroundColour.ToWx();
    const wxColour text = g_globalConfig->AircraftListTextColour.ToWx();
    SetLabelBackgroundColour(background);
    SetLabelTextColour(text);
    SetBackgroundColour(background);
    SetForegroundColour(text);
    SetGridLineColour(background);
    SetDefaultCellBackgroundColour(background);
}

void ADSBListCtrl::RestoreColumnWidths()
{
    if (!g_globalConfig || !g_globalConfig->m_aircraftColumns)
        return;
    GridColumnRules::RestoreWidths(*g_globalConfig->m_aircraftColumns, GetNumberCols(),
                                   [this](int col, int width) { SetColSize(col, width); });
}

void ADSBListCtrl::SaveColumnWidths()
{
    if (!m_list)
        return;
    std::vector<int> widths;
    for (int c = 0; c < GetNumberCols(); ++c)
        widths.push_back(GetColSize(c));
    GridColumnRules::SaveWidths(m_list->GetColumns(), widths);
}

wxString ADSBListCtrl::HexTextOfRow(int row)
{
    return GetCellValue(row, m_table->GetSource().GetColumnPosition(colHex));
}

void ADSBListCtrl::ShowOptionsMenu(const wxPoint& position)
{
    std::unique_ptr<wxMenu> menu(
        AircraftGridCommands::MakeOptionsMenu(kIdEdit, {"Edit", "Track", "Toggle Alert", "Copy Aircraft", "Copy Selected"}));
    PopupMenu(menu.get(), position);
}

void ADSBListCtrl::OnCellRightClick(wxGridEvent& event)
{
    m_clickedHex = HexTextOfRow(event.GetRow());
    ShowOptionsMenu(event.GetPosition());
}

void ADSBListCtrl::OnEdit(wxCommandEvent&)
{
    // The viewer is modal; the timer opens it outside this event.
    g_globalConfig->m_selectedHex = m_clickedHex;
    g_globalConfig->m_openViewerRequest = true;
}

void ADSBListCtrl::OnTrack(wxCommandEvent&)
{
    g_globalConfig->m_selectedHex = m_clickedHex;
    g_globalConfig->m_trackSelected = true;
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}

void ADSBListCtrl::OnCellLeftDClick(wxGridEvent& event)
{
    g_globalConfig->m_trackSelected = false;
    g_globalConfig->m_selectedHex = HexTextOfRow(event.GetRow());
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}

void ADSBListCtrl::OnToggleAlert(wxCommandEvent&)
{
    AircraftGridCommands::ToggleAlert(this, m_table->GetSource(), m_clickedHex);
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}

void ADSBListCtrl::OnCopyAircraft(wxCommandEvent&)
{
    AircraftGridCommands::CopyAircraft(m_table->GetSource(), m_clickedHex);
}

void ADSBListCtrl::OnCopySelected(wxCommandEvent&)
{
    AircraftGridCommands::CopySelection(*this, false);
}

void ADSBListCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Every other key is consumed: the grid's own navigation does not run here.
    if (event.ControlDown() && event.GetKeyCode() == 'C')
        AircraftGridCommands::CopySelection(*this, true);
}

void ADSBListCtrl::OnLabelLeftClick(wxGridEvent& event)
{
    if (GridColumnRules::ApplySortClick(*g_globalConfig, event.GetCol()))
        m_table->GetSource().SortRecords();
    m_table->UpdateRowCount();
    m_table->RefreshValues();
}

void ADSBListCtrl::OnColSize(wxGridSizeEvent&)
{
    SaveColumnWidths();
}
