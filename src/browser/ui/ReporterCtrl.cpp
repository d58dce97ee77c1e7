// ReporterCtrl: the database browser pane, a notebook with the Aircraft, Flights and Sessions pages, each a
// filter row over a grid; a row selected in one grid brings the other two to the records linked to it.
#include "browser/ui/ReporterCtrl.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "browser/ReporterColumnWidths.h"
#include "browser/ReporterColumns.h"
#include "browser/ReporterFilter.h"
#include "browser/ReporterLinks.h"
#include "browser/ui/ReporterAircraftGrid.h"
#include "browser/ui/ReporterFlightGrid.h"
#include "browser/ui/ReporterSessionGrid.h"
#include "config/GlobalConfig.h"
#include "db/SQLiteDatabase.h"
#include "log/ProgramLog.h"

namespace
{

// The ids run from 6101 to 6109, three to a page. The event table picks a page's handler by them,
// so they must stay distinct within the pane.
enum
{
    kAircraftOperatorId = 6101,
    kAircraftValueId,
    kAircraftGoId,
    kFlightsOperatorId,
    kFlightsValueId,
    kFlightsGoId,
    kSessionsOperatorId,
    kSessionsValueId,
    kSessionsGoId
};

constexpr int kFilterRowHeight = 40; // at least; more when the toolkit's controls are taller

wxFont ReporterFont()
{
    return wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Segoe UI");
}

// The width text of a grid in the configuration; null without one.
wxString* WidthText(ReporterTable table)
{
    // Callers treat null as "no stored widths": BuildPage then leaves the grid's widths alone and
    // the destructor saves nothing.
    if (!g_globalConfig)
        return nullptr;
    switch (table)
    {
    case ReporterTable::Aircraft: return &g_globalConfig->ReporterAircraftColumnWidths;
    case ReporterTable::Flights: return &g_globalConfig->ReporterFlightsColumnWidths;
    case ReporterTable::Sessions: return &g_globalConfig->ReporterSessionsColumnWidths;
    }
    return nullptr;
}

// Places the filter row's controls left to right at their given sizes, or at the sizes
// the toolkit needs to show their texts whole; the height of the row they make.
int LayoutFilterRow(const std::vector<wxWindow*>& controls)
{
    // The first pass finds the tallest control, since both the row's top margin and the centring
    // of shorter controls depend on it.
    int tallest = 0;
    for (wxWindow* control : controls)
        tallest = std::max({tallest, control->GetSize().y, control->GetBestSize().y});
    // The margin is half the spare height, kept between 0 and 10. A tallest control of 25 gives
    // (40 - 25) / 2 = 7; one of 50 gives -5, which becomes 0.
    const int top = std::max(0, std::min(10, (kFilterRowHeight - tallest) / 2));
    int x = 10;
    for (wxWindow* control : controls)
    {
        const wxSize size(std::max(control->GetSize().x, control->GetBestSize().x),
                          std::max(control->GetSize().y, control->GetBestSize().y));
        // Shorter controls are centred on the tallest: with a tallest of 25 and a top of 7, one 21
        // high goes to y = 9.
        control->SetSize(x, top + (tallest - size.y) / 2, size.x, size.y);
        // The next control starts 10 pixels after this one, so one that had to grow pushes the
        // rest right instead of being overlapped. At the given widths, x runs 10, 170, 290, 500.
        x += size.x + 10;
    }
    // Five pixels stay free under the tallest control. A tallest of 25 needs 7 + 25 + 5 = 37, so
    // the row keeps 40; a tallest of 34 needs 3 + 34 + 5 = 42 and the grid starts lower.
    return std::max(kFilterRowHeight, top + tallest + 5);
}

// The grid is a child of the panel, which destroys it, and it fills the panel from top down to the
// bottom edge. DoLayout later changes its size but not its position.
ReporterGrid* MakeGrid(ReporterTable table, wxPanel* panel, int top)
{
    const wxPoint at(0, top);
    const wxSize size(panel->GetSize().x, panel->GetSize().y - top);
    switch (table)
    {
    case ReporterTable::Aircraft: return new ReporterAircraftGrid(panel, at, size, "grid");
    case ReporterTable::Flights: return new ReporterFlightGrid(panel, at, size, "grid");
    case ReporterTable::Sessions: return new ReporterSessionGrid(panel, at, size, "grid");
    }
    return nullptr;
}

} // namespace

// Command events from the filter controls climb from their page through the notebook to this
// table. Paint and size events do not climb, so the entries for those see this window's own events
// alone.
wxBEGIN_EVENT_TABLE(ReporterCtrl, wxWindow)
    EVT_SIZE(ReporterCtrl::OnResize)
    EVT_SHOW(ReporterCtrl::OnShow)
    EVT_MOVE(ReporterCtrl::OnMove)
    EVT_AUINOTEBOOK_PAGE_CHANGED(ReporterCtrl::kNotebookId, ReporterCtrl::OnNotebookChange)
    EVT_AUINOTEBOOK_DRAG_MOTION(ReporterCtrl::kNotebookId, ReporterCtrl::OnNotebookChange)
    EVT_AUINOTEBOOK_END_DRAG(ReporterCtrl::kNotebookId, ReporterCtrl::OnNotebookChange)
    EVT_PAINT(ReporterCtrl::FollowSelection)
    EVT_TEXT(kAircraftValueId, ReporterCtrl::RunAircraftQuery)
    EVT_TEXT(kFlightsValueId, ReporterCtrl::RunFlightsQuery)
    EVT_TEXT(kSessionsValueId, ReporterCtrl::RunSessionsQuery)
    EVT_CHOICE(kAircraftOperatorId, ReporterCtrl::OnAircraftOperator)
    EVT_CHOICE(kFlightsOperatorId, ReporterCtrl::OnFlightsOperator)
    EVT_CHOICE(kSessionsOperatorId, ReporterCtrl::OnSessionsOperator)
    EVT_BUTTON(kAircraftGoId, ReporterCtrl::AircraftGo)
    EVT_BUTTON(kFlightsGoId, ReporterCtrl::FlightsGo)
    EVT_BUTTON(kSessionsGoId, ReporterCtrl::SessionsGo)
wxEND_EVENT_TABLE()

ReporterCtrl::ReporterCtrl(wxWindow* parent, wxAuiManager* manager, const wxSize& size)
    : wxWindow(parent, kWindowId, wxDefaultPosition, size, 0, "panel"), m_manager(manager)
{
    LogMessage("Reporter Initilised");
    m_notebook = new wxAuiNotebook(this, kNotebookId, wxDefaultPosition, GetSize(),
                                   wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
    m_notebook->SetFont(ReporterFont());
    BuildPage(ReporterTable::Aircraft, kAircraftOperatorId, kAircraftValueId, kAircraftGoId);
    BuildPage(ReporterTable::Flights, kFlightsOperatorId, kFlightsValueId, kFlightsGoId);
    BuildPage(ReporterTable::Sessions, kSessionsOperatorId, kSessionsValueId, kSessionsGoId);
    // Set last, once the three pages have their grids: OnShow, OnNotebookChange and
    // FollowSelection do no work before this, and OnShow uses the grids without a null check.
    m_initialised = true;
}

// Hands the column widths back to the configuration as text. The grids are child windows,
// destroyed by the base class after this body, so they can still be asked here; the configuration
// must also still exist, or the widths are dropped.
ReporterCtrl::~ReporterCtrl()
{
    for (const Page& page : m_pages)
        if (wxString* widths = WidthText(page.m_table); widths && page.m_grid)
            *widths = ReporterColumnWidths::Format(page.m_grid->GetColumnWidths());
}

// Builds one page in a fixed order: panel, filter controls, grid, rows, widths. The grid needs the
// measured height of the filter row, and the stored widths need a grid to go to.
void ReporterCtrl::BuildPage(ReporterTable table, int operatorId, int valueId, int goId)
{
    // The table's enumerator value is its index in m_pages, so the enumerators must stay within
    // that array.
    Page& page = m_pages[static_cast<int>(table)];
    page.m_table = table;
    const wxString title = GetReporterTableInfo(table).m_name;
    page.m_panel =
        new wxPanel(m_notebook, wxID_ANY, wxPoint(4, 26), wxSize(583, 508), wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    page.m_panel->SetFont(ReporterFont());
    m_notebook->AddPage(page.m_panel, title, false);
    if (table == ReporterTable::Aircraft)
    {
        // The Aircraft page's paint and size reach the Reporter, so that a selection is
        // followed while that page shows.
        page.m_panel->Bind(wxEVT_PAINT, &ReporterCtrl::FollowSelection, this);
        page.m_panel->Bind(wxEVT_SIZE, &ReporterCtrl::OnResize, this);
    }

    // The names the grid shows its columns by: the display names, or the table's own
    // when its display-name table is empty.
    const wxArrayString names =
        g_database ? ReporterColumns::Load(*g_database, table).GetDisplayNames() : wxArrayString();
    // This choice has no handler, so picking another column does not query by itself; the pick
    // counts at the next edit of the value or press of Go. Its position, not its text, is what
    // RunQuery passes on.
    page.m_column = new wxChoice(page.m_panel, wxID_ANY, wxPoint(10, 10), wxSize(150, 20), names, 0, wxDefaultValidator,
                                 "Operator Choice");
    page.m_column->SetFont(ReporterFont());
    page.m_column->SetSelection(names.empty() ? wxNOT_FOUND : 0);
    // The column and the value start disabled; OnOperator enables them once an operator is picked
    // that needs them.
    page.m_column->Disable();
    page.m_operator = new wxChoice(page.m_panel, operatorId, wxPoint(170, 10), wxSize(110, 20),
                                   ReporterFilter::GetOperatorNames(), 0, wxDefaultValidator, "Operator Choice");
    page.m_operator->SetFont(ReporterFont());
    page.m_operator->SetSelection(0);
    page.m_value = new wxTextCtrl(page.m_panel, valueId, wxEmptyString, wxPoint(290, 10), wxSize(200, 20), 0,
                                  wxDefaultValidator, "text");
    page.m_value->Disable();
    page.m_go =
        new wxButton(page.m_panel, goId, "Go", wxPoint(500, 10), wxSize(60, 25), 0, wxDefaultValidator, "button");

    // The order of this list is the order from left to right. The height is kept because DoLayout
    // takes it off the panel's height at every resize.
    page.m_filterHeight = LayoutFilterRow({page.m_column, page.m_operator, page.m_value, page.m_go});
    page.m_grid = MakeGrid(table, page.m_panel, page.m_filterHeight);
    page.m_grid->Populate(ReporterQuery::All());
    // Stored widths go on after the rows, so they replace whatever widths filling the grid has
    // left.
    if (const wxString* widths = WidthText(table))
        page.m_grid->SetColumnWidths(ReporterColumnWidths::Parse(*widths));
}

// Reloads the grids whenever the pane is shown again, and refreshes a page's column choice if its
// display names have changed.
void ReporterCtrl::OnShow(wxShowEvent& event)
{
    event.Skip();
    // The same event also reports hiding, which needs no reload.
    if (!event.IsShown() || !m_initialised)
        return;
    // The flight log has gone on growing while the Reporter was hidden.
    for (Page& page : m_pages)
    {
        page.m_grid->Reload();
        const wxArrayString names = page.m_grid->GetRows().GetColumns().GetDisplayNames();
        if (names == page.m_column->GetStrings())
            continue;
        // Read before Set, which replaces the items and loses the selection.
        const int selected = page.m_column->GetSelection();
        page.m_column->Set(names);
        // The old position is kept if it still exists: position 5 in a list now 4 long becomes 3,
        // and no selection (-1) becomes 0. An empty list is handled apart, because clamp needs an
        // upper bound that is not below the lower one.
        page.m_column->SetSelection(names.empty() ? wxNOT_FOUND
                                                  : std::clamp(selected, 0, static_cast<int>(names.size()) - 1));
    }
}

// Fits the notebook to this window first, then each grid to its panel, since the panels get their
// sizes from the notebook. A panel 508 high with a filter row of 40 gives its grid 468.
void ReporterCtrl::DoLayout()
{
    if (!m_notebook)
        return;
    m_notebook->SetSize(GetSize());
    for (const Page& page : m_pages)
        if (page.m_panel && page.m_grid)
            // A page that has no room yet (the pane hidden or not laid out) gives its grid
            // none, never a negative height.
            page.m_grid->SetSize(page.m_panel->GetSize().x,
                                 std::max(0, page.m_panel->GetSize().y - page.m_filterHeight));
}

// Also bound to the Aircraft panel, so a change of that panel's size lays out the whole pane
// again, not just its own page.
void ReporterCtrl::OnResize(wxSizeEvent& event)
{
    DoLayout();
    event.Skip();
}

void ReporterCtrl::OnMove(wxMoveEvent& event)
{
    DoLayout();
    event.Skip();
}

void ReporterCtrl::OnNotebookChange(wxAuiNotebookEvent& event)
{
    // Pages added while the control is built do not lay it out.
    if (!m_initialised)
    {
        event.Skip();
        return;
    }
    // Changing or dragging a tab can give pages a different size, as when the notebook is split.
    // The event is not skipped here, so it goes no further up the window chain.
    DoLayout();
}

// Carries a selection from one grid to the other two. A grid publishes its id and a changed flag
// in the configuration, as ReporterAircraftGrid::Publish does, and the next paint picks them up
// here. Without a paint nothing is followed.
void ReporterCtrl::FollowSelection(wxPaintEvent& event)
{
    event.Skip(); // nothing is drawn here
    if (!g_globalConfig || !g_database || !m_initialised)
        return;
    GlobalConfig& config = *g_globalConfig;
    if (!config.m_reporterAircraftChanged && !config.m_reporterFlightChanged && !config.m_reporterSessionChanged)
        return; // most paints: nothing to follow
    // Made after the flag check, so ordinary paints do not look up the log's keys.
    const ReporterLinks links(FlightLogKeys::Find(*g_database));
    ReporterGrid* aircraft = GetPage(ReporterTable::Aircraft).m_grid;
    ReporterGrid* flights = GetPage(ReporterTable::Flights).m_grid;
    ReporterGrid* sessions = GetPage(ReporterTable::Sessions).m_grid;
    // One selection is followed per paint, aircraft before flight before session, and the grid it
    // came from is not refilled, so it keeps its rows. If the aircraft and session flags are both
    // set, the session's is dropped.
    if (config.m_reporterAircraftChanged)
    {
        flights->Populate(links.FlightsOfAircraft(config.m_reporterAircraftId));
        sessions->Populate(links.SessionsOfAircraft(config.m_reporterAircraftId));
    }
    else if (config.m_reporterFlightChanged)
    {
        aircraft->Populate(links.AircraftOfFlight(config.m_reporterFlightId));
        sessions->Populate(links.SessionOfFlight(config.m_reporterFlightId));
    }
    else if (config.m_reporterSessionChanged)
    {
        flights->Populate(links.FlightsOfSession(config.m_reporterSessionId));
        aircraft->Populate(links.AircraftOfSession(config.m_reporterSessionId));
    }
    // The three flags are cleared after the fills, so one raised while a grid is being filled is
    // cleared too and does not start another round at the next paint.
    config.m_reporterAircraftChanged = false;
    config.m_reporterFlightChanged = false;
    config.m_reporterSessionChanged = false;
}

// Refills one page's grid from its filter row. The choice shows display names, while the filter
// gets the table's own column names with the picked position, so both lists must run in the same
// order. The names are read again at every run; without a database the list is empty.
void ReporterCtrl::RunQuery(ReporterTable table)
{
    const Page& page = GetPage(table);
    const wxArrayString columns =
        g_database ? g_database->GetTableInfoNames(GetReporterTableInfo(table).m_name) : wxArrayString();
    page.m_grid->Populate(ReporterFilter::Build(page.m_operator->GetStringSelection(), page.m_column->GetSelection(),
                                                page.m_value->GetValue(), columns));
}

// Bound to the text event, so the query runs at every edit of the value, without waiting for Go.
void ReporterCtrl::RunAircraftQuery(wxCommandEvent&)
{
    RunQuery(ReporterTable::Aircraft);
}

void ReporterCtrl::RunFlightsQuery(wxCommandEvent&)
{
    RunQuery(ReporterTable::Flights);
}

void ReporterCtrl::RunSessionsQuery(wxCommandEvent&)
{
    RunQuery(ReporterTable::Sessions);
}

// Switches the column and value fields on or off to suit the operator but runs no query: the grid
// keeps its rows until the value is edited or Go is pressed. With a match-anything operator the
// value is disabled, which leaves Go to bring back the full list.
void ReporterCtrl::OnOperator(ReporterTable table)
{
    const Page& page = GetPage(table);
    const bool filter = !ReporterFilter::IsMatchAnything(page.m_operator->GetStringSelection());
    page.m_column->Enable(filter);
    page.m_value->Enable(filter);
}

void ReporterCtrl::OnAircraftOperator(wxCommandEvent&)
{
    OnOperator(ReporterTable::Aircraft);
}

void ReporterCtrl::OnFlightsOperator(wxCommandEvent&)
{
    OnOperator(ReporterTable::Flights);
}

void ReporterCtrl::OnSessionsOperator(wxCommandEvent&)
{
    OnOperator(ReporterTable::Sessions);
}

void ReporterCtrl::AircraftGo(wxCommandEvent& event)
{
    RunQuery(ReporterTable::Aircraft);
    LogMessage("ReporterCtrl::AircraftGo(wxCommandEvent &event)");
    // Skipped after the query, so parent windows can still handle the button press.
    event.Skip();
}

void ReporterCtrl::FlightsGo(wxCommandEvent& event)
{
    RunQuery(ReporterTable::Flights);
    event.Skip();
}

void ReporterCtrl::SessionsGo(wxCommandEvent& event)
{
    RunQuery(ReporterTable::Sessions);
    event.Skip();
}
