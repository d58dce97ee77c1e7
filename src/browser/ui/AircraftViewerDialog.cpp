// AircraftViewerDialog: the generated base of the aircraft viewer, its controls, layout and handlers.
#include "browser/ui/AircraftViewerDialog.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "browser/ui/AircraftViewerFlightsGrid.h"
#include "browser/ui/AircraftViewerSessionsGrid.h"
#include "browser/ui/ListChoice.h"

namespace
{

// The setup both grids get right after they are made.
void SetUpGrid(wxGrid* grid)
{
    grid->EnableEditing(true);
    grid->EnableGridLines(true);
    grid->EnableDragGridSize(false);
    grid->SetMargins(0, 0);
    grid->AutoSizeColumns();
    grid->EnableDragColMove(false);
    grid->EnableDragColSize(true);
    grid->SetColLabelSize(30);
    grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->EnableDragRowSize(true);
    grid->SetRowLabelSize(0);
    grid->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_TOP);
}

// A notebook page whose sizer holds its grid.
template <typename Grid>
Grid* AddGridPage(wxNotebook* notebook, const wxString& title, bool selected)
{
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new Grid(page);
    SetUpGrid(grid);
    sizer->Add(grid, 1, wxEXPAND | wxALL, 5);
    page->SetSizer(sizer);
    page->Layout();
    sizer->Fit(page);
    notebook->AddPage(page, title, selected);
    return grid;
}

} // namespace

wxBEGIN_EVENT_TABLE(AircraftViewerDialog, wxDialog)
    EVT_COMBOBOX(AircraftViewerDialog::kFlightChoiceId, AircraftViewerDialog::OnFlightChoice)
    EVT_BUTTON(wxID_CANCEL, AircraftViewerDialog::OnCancel)
    EVT_BUTTON(wxID_OK, AircraftViewerDialog::OnOK)
wxEND_EVENT_TABLE()

AircraftViewerDialog::AircraftViewerDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    auto* topRow = new wxBoxSizer(wxHORIZONTAL);

    auto* info = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(500, 600), wxTAB_TRAVERSAL);
    auto* infoSizer = new wxBoxSizer(wxVERTICAL);
    infoSizer->SetMinSize(wxSize(500, -1));

    auto* headingRow = new wxBoxSizer(wxHORIZONTAL);
    auto* heading = new wxStaticText(info, wxID_ANY, "Information");
    heading->Wrap(-1);
    heading->SetFont(wxFont(16, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    headingRow->AddStretchSpacer();
    headingRow->Add(heading, 0, wxALL, 5);
    headingRow->AddStretchSpacer();
    infoSizer->Add(headingRow, 0, wxEXPAND, 0);
    infoSizer->Add(new wxStaticLine(info, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                   wxEXPAND | wxALL, 5);

    auto* fields = new wxFlexGridSizer(4, 6, 0, 0);
    fields->AddGrowableCol(1);
    fields->AddGrowableCol(3);
    fields->AddGrowableCol(5);
    fields->SetFlexibleDirection(wxBOTH);
    // A label and its field; leftBorder and leftAligned as the layout of each label asks.
    auto addField = [&](const wxString& label, bool leftBorder, bool leftAligned, wxStaticText** labelOut) {
        auto* text = new wxStaticText(info, wxID_ANY, label);
        text->Wrap(-1);
        fields->Add(text, 0,
                    wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | (leftBorder ? wxLEFT : 0) |
                        (leftAligned ? wxALIGN_LEFT : wxALIGN_RIGHT),
                    5);
        if (labelOut)
            *labelOut = text;
        auto* field = new wxTextCtrl(info, wxID_ANY, wxEmptyString);
        // The field columns share the width the labels leave.
        fields->Add(field, 0, wxALL | wxEXPAND, 5);
        return field;
    };
    m_hexText = addField("Hex", true, false, nullptr);
    m_registrationText = addField("Registration", true, false, nullptr);
    m_callsignText = addField("Callsign", false, false, nullptr);
    m_firstSeenText = addField("First Seen", true, true, nullptr);
    m_lastSeenText = addField("Last Seen", false, false, nullptr);
    m_squawkText = addField("Last Squawk", true, true, nullptr);
    m_countryText = addField("Country", true, false, nullptr);
    m_operatorText = addField("Operator", false, false, &m_operatorLabel);
    m_icaoText = addField("ICAO", false, false, nullptr);

    auto* iconsLabel = new wxStaticText(info, wxID_ANY, "Icons");
    iconsLabel->Wrap(-1);
    fields->Add(iconsLabel, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxALIGN_RIGHT, 5);
    m_flagBitmap = new wxStaticBitmap(info, wxID_ANY, wxNullBitmap);
    fields->Add(m_flagBitmap, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    fields->AddStretchSpacer();
    m_logoBitmap = new wxStaticBitmap(info, wxID_ANY, wxNullBitmap);
    fields->Add(m_logoBitmap, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    fields->AddStretchSpacer();
    m_typeBitmap = new wxStaticBitmap(info, wxID_ANY, wxNullBitmap);
    fields->Add(m_typeBitmap, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    infoSizer->Add(fields, 0, wxEXPAND, 0);

    auto* notesRow = new wxBoxSizer(wxHORIZONTAL);
    auto* notesColumn = new wxBoxSizer(wxVERTICAL);
    notesColumn->AddStretchSpacer();
    auto* notesLabel = new wxStaticText(info, wxID_ANY, "Flight Notes");
    notesLabel->Wrap(-1);
    notesColumn->Add(notesLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // A busy aircraft has tens of thousands of flights.
    m_flightChoice = new ListChoice(info, kFlightChoiceId, wxDefaultPosition, wxSize(130, -1));
    // Not stretching: a box sizer asks of each stretching item its own height for every
    // share, and the choice beside the spacers would ask five times its height of the top row.
    notesColumn->Add(m_flightChoice, 0, wxALL, 5);
    notesColumn->AddStretchSpacer();
    notesColumn->AddStretchSpacer();
    notesColumn->AddStretchSpacer();
    notesRow->Add(notesColumn, 0, wxEXPAND, 0);
    m_notesText =
        new wxTextCtrl(info, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_WORDWRAP);
    // The box asks for a few lines, not the toolkit's default of many: the top row keeps
    // the height of its fields and leaves the rest to the grids.
    m_notesText->SetMinSize(wxSize(-1, m_notesText->GetSizeFromTextSize(-1, 3 * m_notesText->GetCharHeight()).y));
    notesRow->Add(m_notesText, 1, wxEXPAND | wxALL, 5);
    infoSizer->Add(notesRow, 1, wxEXPAND, 0);

    info->SetSizer(infoSizer);
    // The panel's first size would otherwise be its minimum: 600 pixels high, it would
    // leave the notebook no room in a dialog of 600. Its sizer keeps it 500 wide at least.
    info->SetMinSize(wxDefaultSize);
    info->Layout();
    // The form takes the dialog's whole width, with a margin to the dialog's edges.
    topRow->Add(info, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    // The top row keeps the height its fields need; the grids below get all the rest, so
    // they show as many flights as the dialog has room for.
    dialogSizer->Add(topRow, 0, wxEXPAND, 0);

    m_notebook = new wxNotebook(this, wxID_ANY);
    m_flightsGrid = AddGridPage<AircraftViewerFlightsGrid>(m_notebook, "Flights Seen", true);
    m_sessionsGrid = AddGridPage<AircraftViewerSessionsGrid>(m_notebook, "Sessions Seen In", false);
    dialogSizer->Add(m_notebook, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, wxEmptyString);
    // Enter in a field presses OK.
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxEmptyString));
    buttons->Realize();
    buttons->SetMinSize(wxSize(-1, 35));
    dialogSizer->Add(buttons, 0, wxEXPAND, 0);

    SetSizer(dialogSizer);
    Layout();
    KeepLayoutWhole();
    Centre(wxBOTH);
}

void AircraftViewerDialog::KeepLayoutWhole()
{
    // Made smaller, the grids give up their room first and then scroll; the dialog goes
    // no smaller than the form, the grids' least size and the buttons need, so the
    // buttons stay whole at its foot.
    SetMinClientSize(GetSizer()->GetMinSize());
}

void AircraftViewerDialog::OnFlightChoice(wxCommandEvent& event)
{
    event.Skip();
}

void AircraftViewerDialog::OnCancel(wxCommandEvent& event)
{
    event.Skip();
}

void AircraftViewerDialog::OnOK(wxCommandEvent& event)
{
    event.Skip();
}
