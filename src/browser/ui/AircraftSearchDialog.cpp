// AircraftSearchDialog: the generated base of the aircraft search, its controls, layout and handlers.
#include "browser/ui/AircraftSearchDialog.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace
{

// Binds or unbinds one handler of the dialog on a child control.
template <typename EventTag, typename Class, typename Event>
void BindHandler(bool connect, wxEvtHandler* control, const EventTag& type, void (Class::*handler)(Event&), Class* sink)
{
    // Unbind finds a handler only by the same event type, method and sink that Bind was given, so
    // both calls take identical arguments.
    if (connect)
        control->Bind(type, handler, sink);
    else
        control->Unbind(type, handler, sink);
}

} // namespace

// The controls are children of the panel, and the panel of the dialog, so wxWidgets destroys them
// with their parents and nothing here is deleted by hand. Creation order is also the Tab order:
// search field, grid, Cancel, Edit.
AircraftSearchDialog::AircraftSearchDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);

    m_heading = new wxStaticText(m_panel, wxID_ANY, "Aircraft Search");
    m_heading->Wrap(-1);
    m_heading->SetFont(wxFont(16, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    panelSizer->Add(m_heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_separator = new wxStaticLine(m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    panelSizer->Add(m_separator, 0, wxEXPAND | wxALL, 5);

    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    m_searchField = new wxSearchCtrl(m_panel, wxID_ANY);
    m_searchField->ShowSearchButton(true);
    m_searchField->ShowCancelButton(false);
    // Proportion 1 stretches the field along its row; the row itself gets the full width only
    // through wxEXPAND below.
    searchRow->Add(m_searchField, 1, wxALL, 5);
    panelSizer->Add(searchRow, 0, wxEXPAND, 0);

    m_resultGrid = new wxGrid(m_panel, wxID_ANY);
    // The grid starts with no rows and no columns; a derived class appends the columns before it
    // fills in cells. CreateGrid comes first because the settings after it need the grid's table.
    m_resultGrid->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
    m_resultGrid->EnableEditing(true);
    m_resultGrid->EnableGridLines(true);
    m_resultGrid->EnableDragGridSize(false);
    m_resultGrid->SetMargins(0, 0);
    m_resultGrid->EnableDragColMove(false);
    m_resultGrid->EnableDragColSize(true);
    m_resultGrid->SetColLabelSize(30);
    m_resultGrid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_resultGrid->EnableDragRowSize(true);
    m_resultGrid->SetRowLabelSize(80);
    m_resultGrid->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_resultGrid->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_TOP);
    // The only item of the column with a proportion above 0, so extra height goes to the grid and
    // the other rows keep theirs.
    panelSizer->Add(m_resultGrid, 1, wxEXPAND | wxALL, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    m_cancelButton = new wxButton(m_panel, wxID_ANY, "Cancel");
    buttonRow->Add(m_cancelButton, 0, wxALL, 5);
    m_editButton = new wxButton(m_panel, wxID_ANY, "Edit");
    buttonRow->Add(m_editButton, 0, wxALL, 5);
    panelSizer->Add(buttonRow, 0, wxALIGN_RIGHT, 0);

    m_panel->SetSizer(panelSizer);
    m_panel->Layout();
    panelSizer->Fit(m_panel);
    dialogSizer->Add(m_panel, 1, wxEXPAND | wxALL, 5);
    SetSizer(dialogSizer);
    Layout();
    Centre(wxBOTH);

    // Comes after the controls exist, since Bind is called on them. Until a derived constructor
    // starts, events reach the versions in this class.
    ConnectHandlers(true);
}

AircraftSearchDialog::~AircraftSearchDialog()
{
    // The controls are still alive here, as the wxWidgets base destructors delete them later.
    // Events they send while being destroyed no longer reach this dialog.
    ConnectHandlers(false);
}

// One list serves both directions, so a handler added here is also disconnected. The pointers name
// virtual methods, so a call through them runs the override of a derived class.
void AircraftSearchDialog::ConnectHandlers(bool connect)
{
    using Self = AircraftSearchDialog;
    // Sent at each change of the text, not only on Enter, which makes the search follow the
    // typing.
    BindHandler(connect, m_searchField, wxEVT_TEXT, &Self::OnSearch, this);
    BindHandler(connect, m_resultGrid, wxEVT_GRID_CELL_LEFT_CLICK, &Self::OnGridCellLeftClick, this);
    BindHandler(connect, m_resultGrid, wxEVT_GRID_CELL_LEFT_DCLICK, &Self::DoubleLClick, this);
    BindHandler(connect, m_resultGrid, wxEVT_GRID_CELL_RIGHT_CLICK, &Self::OnGridCellRightClick, this);
    BindHandler(connect, m_resultGrid, wxEVT_GRID_CELL_RIGHT_DCLICK, &Self::OnGridCellRightDClick, this);
    BindHandler(connect, m_resultGrid, wxEVT_GRID_LABEL_LEFT_CLICK, &Self::OnGridLabelLeftClick, this);
    BindHandler(connect, m_resultGrid, wxEVT_GRID_SELECT_CELL, &Self::OnGridSelectCell, this);
    BindHandler(connect, m_cancelButton, wxEVT_BUTTON, &Self::OnCancel, this);
    BindHandler(connect, m_editButton, wxEVT_BUTTON, &Self::OnEdit, this);
}

// Skip passes the event on to further handlers; an override that does not call it ends the event
// there.
void AircraftSearchDialog::OnSearch(wxCommandEvent& event)
{
    event.Skip();
}
// With the event skipped, the grid goes on to its own click handling, such as moving the cell
// cursor. An override without Skip replaces that handling.
void AircraftSearchDialog::OnGridCellLeftClick(wxGridEvent& event)
{
    event.Skip();
}
void AircraftSearchDialog::DoubleLClick(wxGridEvent& event)
{
    event.Skip();
}
void AircraftSearchDialog::OnGridCellRightClick(wxGridEvent& event)
{
    event.Skip();
}
void AircraftSearchDialog::OnGridCellRightDClick(wxGridEvent& event)
{
    event.Skip();
}
void AircraftSearchDialog::OnGridLabelLeftClick(wxGridEvent& event)
{
    event.Skip();
}
void AircraftSearchDialog::OnGridSelectCell(wxGridEvent& event)
{
    event.Skip();
}
// The button has a generated id, not wxID_CANCEL, so letting the event continue does not close the
// dialog by itself. A derived class ends the dialog or makes this button its escape id.
void AircraftSearchDialog::OnCancel(wxCommandEvent& event)
{
    event.Skip();
}
void AircraftSearchDialog::OnEdit(wxCommandEvent& event)
{
    event.Skip();
}
