// The aircraft grid: the live aircraft list in a grid, with sorting, tracking, alerts and copying.
#include "app/ui/ADSBListCtrl.h"

#include "app/GridColumnRules.h"
#include "app/ui/ADSBGridDB.h"
#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"
#include "model/zrAircraftList.h"

// Shows the live aircraft list as a grid, with most of the behaviour inherited and only colours,
// column widths and the Edit command added here. The event table ties this grid's menu ids to
// handlers, mostly the base's, and the ids must stay in the order of the labels given to the
// constructor. Column widths start from defaults, are overlaid with stored ones, and go back to
// the list's columns after a resize and on destruction.
wxBEGIN_EVENT_TABLE(ADSBListCtrl, AircraftGridCtrl)
    EVT_GRID_COL_SIZE(ADSBListCtrl::OnColSize)
    EVT_MENU(ADSBListCtrl::kIdEdit, ADSBListCtrl::OnEdit)
    EVT_MENU(ADSBListCtrl::kIdTrack, AircraftGridCtrl::OnTrack)
    EVT_MENU(ADSBListCtrl::kIdToggleAlert, AircraftGridCtrl::OnToggleAlert)
    EVT_MENU(ADSBListCtrl::kIdCopyAircraft, AircraftGridCtrl::OnCopyAircraft)
    EVT_MENU(ADSBListCtrl::kIdCopySelected, AircraftGridCtrl::OnCopySelected)
wxEND_EVENT_TABLE()

ADSBListCtrl::ADSBListCtrl(wxWindow* parent, zrAircraftList* list)
    : AircraftGridCtrl(parent, std::make_unique<ADSBGridDB>(list), kIdEdit,
                       {"Edit", "Track", "Toggle Alert", "Copy Aircraft", "Copy Selected"}),
      m_list(list)
{
    EnableEditing(false);
    ApplyListColours();
    SetDefaultWidths({{0, 22},
                      {1, 38},
                      {2, 60},
                      {3, 80},
                      {4, 68},
                      {5, 85},
                      {6, 85},
                      {7, 55},
                      {8, 60},
                      {12, 80},
                      {13, 80},
                      {14, 80}});
    // Runs after the defaults, so a restored width replaces the default one.
    RestoreColumnWidths();
}

ADSBListCtrl::~ADSBListCtrl()
{
    // Done here because the base destructor detaches the table, after which the grid no longer has
    // the columns to read.
    SaveColumnWidths();
    LogMessage("Closing AircraftList");
}

void ADSBListCtrl::ApplyListColours()
{
    if (!g_globalConfig)
        return;
    SetGridColours(g_globalConfig->AircraftListBackgroundColour.ToWx(), g_globalConfig->AircraftListTextColour.ToWx());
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
    // The position in the vector is the grid column, so no column may be skipped.
    for (int c = 0; c < GetNumberCols(); ++c)
        widths.push_back(GetColSize(c));
    GridColumnRules::SaveWidths(m_list->GetColumns(), widths);
}

void ADSBListCtrl::OnEdit(wxCommandEvent&)
{
    // The viewer is modal; the timer opens it outside this event.
    g_globalConfig->m_selectedHex = GetClickedHex();
    // Raised after the address is stored, so the request refers to the row that was right-clicked.
    g_globalConfig->m_openViewerRequest = true;
}

void ADSBListCtrl::CopyByKey()
{
    CopySelection(true);
}

void ADSBListCtrl::OnColSize(wxGridSizeEvent&)
{
    SaveColumnWidths();
}
