// AircraftSearch: finds recorded aircraft by a part of their hex code, registration or type code, as the user types.
#include "browser/ui/AircraftSearch.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/srchctrl.h>

#include "browser/AircraftSearchQuery.h"
#include "browser/ui/OpenAircraftViewer.h"
#include "log/ProgramLog.h"

AircraftSearch::AircraftSearch(zrAircraftList* list, wxWindow* parent)
    : AircraftSearchDialog(parent, wxID_ANY, "Search", wxDefaultPosition, wxSize(310, 500)), m_list(list)
{
    SetMinSize(wxSize(310, 500));
    SetSize(wxSize(310, 500));
    m_resultGrid->EnableEditing(false);
    m_resultGrid->SetRowLabelSize(0);
    m_resultGrid->AppendCols(3);
    m_resultGrid->SetColLabelValue(0, "Hex");
    m_resultGrid->SetColLabelValue(1, "Registration");
    m_resultGrid->SetColLabelValue(2, "ICAO");
    // Wide enough for a hex code before the first search; each search sizes the
    // columns to what it found.
    for (int col = 0; col < 3; ++col)
        m_resultGrid->AutoSizeColLabelSize(col);
    wxClientDC dc(m_resultGrid->GetGridWindow());
    dc.SetFont(m_resultGrid->GetDefaultCellFont());
    m_resultGrid->SetColSize(0, std::max(m_resultGrid->GetColSize(0), dc.GetTextExtent("DDDDDD").x + 12));
    m_cancelButton->SetLabel("Close");
    // Escape presses "Close". The framework looks for a wxID_CANCEL button, which this
    // dialog does not have, and would otherwise let the key go unanswered.
    SetEscapeId(m_cancelButton->GetId());
    Bind(wxEVT_CHAR_HOOK, &AircraftSearch::OnCharHook, this);
}

void AircraftSearch::DoSearch(const wxString& text)
{
    const SQLiteRows rows = g_database ? AircraftSearchQuery::Find(*g_database, text) : SQLiteRows();
    if (m_resultGrid->GetNumberRows() > 0)
        m_resultGrid->DeleteRows(0, m_resultGrid->GetNumberRows());
    for (const wxArrayString& row : rows)
    {
        m_resultGrid->AppendRows(1);
        const int r = m_resultGrid->GetNumberRows() - 1;
        for (int c = 0; c < 3 && static_cast<size_t>(c + 1) < row.size(); ++c)
            m_resultGrid->SetCellValue(r, c, row[c + 1]);
    }
    // Each column as wide as its label and its texts (a hex code is six digits).
    for (int col = 0; col < m_resultGrid->GetNumberCols(); ++col)
        m_resultGrid->AutoSizeColumn(col, false);
}

void AircraftSearch::OnSearch(wxCommandEvent&)
{
    DoSearch(m_searchField->GetValue());
}

void AircraftSearch::OnGridCellLeftClick(wxGridEvent& event)
{
    m_resultGrid->SelectRow(event.GetRow(), false);
}

void AircraftSearch::DoubleLClick(wxGridEvent& event)
{
    LogMessage("DoubleLClick");
    OpenRow(event.GetRow());
}

void AircraftSearch::OpenRow(int row)
{
    OpenAircraftViewer(m_list, this, m_resultGrid->GetCellValue(row, 0));
    // The viewer may have changed what the list shows.
    DoSearch(m_searchField->GetValue());
}

void AircraftSearch::OnCharHook(wxKeyEvent& event)
{
    // Enter on a selected row does what a double click on it does; on the buttons it
    // presses them, and with no row selected it does what it did.
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers() && FocusInSearchOrList())
    {
        const wxArrayInt rows = m_resultGrid->GetSelectedRows();
        if (!rows.empty())
        {
            OpenRow(rows[0]);
            return;
        }
    }
    event.Skip();
}

bool AircraftSearch::FocusInSearchOrList() const
{
    for (const wxWindow* w = wxWindow::FindFocus(); w && w != this; w = w->GetParent())
        if (w == m_searchField || w == m_resultGrid)
            return true;
    return false;
}

void AircraftSearch::OnGridCellRightClick(wxGridEvent&) {}
void AircraftSearch::OnGridCellRightDClick(wxGridEvent&) {}
void AircraftSearch::OnGridLabelLeftClick(wxGridEvent&) {}
void AircraftSearch::OnGridSelectCell(wxGridEvent&) {}

void AircraftSearch::OnCancel(wxCommandEvent&)
{
    EndModal(0);
}

void AircraftSearch::OnEdit(wxCommandEvent&)
{
    const wxArrayInt rows = m_resultGrid->GetSelectedRows();
    if (!rows.empty())
        OpenAircraftViewer(m_list, this, m_resultGrid->GetCellValue(rows[0], 0));
    else
        wxMessageBox("Please select an aircraft.", "No aircraft selected", wxOK | wxCENTRE);
    EndModal(1);
}
