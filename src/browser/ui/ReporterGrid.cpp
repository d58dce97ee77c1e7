// ReporterGrid: a grid over the rows of one flight-log table, sorted by a clicked label, edited in place,
// publishing the selected record for the Reporter and opening the date-time popup on date-time columns.
#include "browser/ui/ReporterGrid.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "browser/TimeOfDayText.h"
#include "browser/ui/zrAircraftDateTimePopup.h"
#include "config/ConfigValues.h"
#include "db/SQLiteDatabase.h"
#include "grid/ui/PullGridTable.h"

namespace
{

constexpr int kLabelHeight = 32;
// How long one step of a continued search may hold the window.
constexpr int kReadStepMilliseconds = 30;
constexpr int kReadTimerId = 1;

// The program's flight log; a closed connection when there is none, so that every
// statement fails as it would on a log that could not be opened.
SQLiteDatabase& FlightLog()
{
    static SQLiteDatabase closed;
    return g_database ? *g_database : closed;
}

} // namespace

wxBEGIN_EVENT_TABLE(ReporterGrid, wxGrid)
    EVT_GRID_LABEL_LEFT_CLICK(ReporterGrid::OnLabelLeftClick)
    EVT_GRID_CELL_CHANGED(ReporterGrid::OnCellChanged)
    EVT_GRID_SELECT_CELL(ReporterGrid::OnSelectCell)
    EVT_GRID_EDITOR_SHOWN(ReporterGrid::OnEditorShown)
    EVT_TIMER(kReadTimerId, ReporterGrid::OnReadTimer)
wxEND_EVENT_TABLE()

ReporterGrid::ReporterGrid(wxWindow* parent, ReporterTable table, const wxPoint& pos, const wxSize& size,
                           const wxString& name)
    : wxGrid(parent, wxID_ANY, pos, size, wxWANTS_CHARS, name), m_readTimer(this, kReadTimerId)
{
    auto rows = std::make_unique<ReporterRowSource>(FlightLog(), table);
    m_rows = rows.get();
    m_table = new PullGridTable(std::move(rows));
    m_table->SetRefusalHandler([this](int, int, const wxString&, const wxString& reason) { ReportRefusal(reason); });
    // The grid takes the table's columns and their labels now, before any rows.
    m_filling = true;
    SetTable(m_table, true, wxGridSelectCells);
    SetRowLabelSize(0);
    SetColLabelSize(kLabelHeight);
    m_filling = false;
}

ReporterGrid::~ReporterGrid()
{
    m_readTimer.Stop();
}

void ReporterGrid::Populate(const ReporterQuery& query)
{
    m_rows->Show(query);
    ShowRows();
}

void ReporterGrid::Sort(int col, bool ascending)
{
    // A small notice over the grid while the statement runs, drawn before it starts.
    const wxSize size = GetSize();
    const wxPoint at = GetScreenPosition() + wxPoint(size.x / 2 - 65, size.y / 2 - 25);
    auto* notice = new wxFrame(this, wxID_ANY, "Sort Layer", at, wxSize(130, 50),
                               wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT, "frame");
    notice->SetBackgroundColour(wxColour("Light Gray"));
    auto* text = new wxStaticText(notice, wxID_ANY, "Sorting...", wxPoint(10, 10), wxSize(100, 30), 0, "staticText");
    text->SetFont(wxFont(18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    text->SetBackgroundColour(wxColour("Light Gray"));
    notice->Show();
    notice->Update();
    m_rows->Sort(col, ascending);
    ShowRows();
    notice->Destroy();
}

void ReporterGrid::ShowRows()
{
    m_readTimer.Stop();
    m_filling = true;
    BeginBatch();
    m_table->Resync();
    if (SizesColumnsToRows())
        SizeColumnsToShownRows();
    EndBatch();
    m_filling = false;
    if (m_rows->IsReading())
        m_readTimer.Start(10);
}

void ReporterGrid::OnReadTimer(wxTimerEvent&)
{
    const size_t before = m_rows->GetRowCount();
    m_rows->ReadMore(kReadStepMilliseconds);
    if (m_rows->GetRowCount() != before || !m_rows->IsReading())
    {
        m_filling = true;
        BeginBatch();
        m_table->Resync();
        if (SizesColumnsToRows() && before < ReporterRowSource::kPageRows)
            SizeColumnsToShownRows();
        EndBatch();
        m_filling = false;
    }
    if (!m_rows->IsReading())
        m_readTimer.Stop();
}

void ReporterGrid::SizeColumnsToShownRows()
{
    // The rows of the first page stand for all: the others are read only when shown.
    wxClientDC dc(GetGridWindow());
    const int rows = std::min(GetNumberRows(), static_cast<int>(ReporterRowSource::kPageRows));
    for (int c = 0; c < GetNumberCols(); ++c)
    {
        dc.SetFont(GetLabelFont());
        int width = dc.GetTextExtent(GetColLabelValue(c)).x;
        dc.SetFont(GetDefaultCellFont());
        for (int r = 0; r < rows; ++r)
            width = std::max(width, dc.GetTextExtent(GetCellValue(r, c)).x);
        width += 12;
        SetColMinimalWidth(c, width);
        SetColSize(c, width);
    }
}

std::vector<int> ReporterGrid::GetColumnWidths() const
{
    std::vector<int> widths;
    for (int c = 0; c < GetNumberCols(); ++c)
        widths.push_back(GetColSize(c));
    return widths;
}

void ReporterGrid::SetColumnWidths(const std::vector<int>& widths)
{
    for (size_t c = 0; c < widths.size() && static_cast<int>(c) < GetNumberCols(); ++c)
        SetColSize(static_cast<int>(c), widths[c]);
}

void ReporterGrid::OnLabelLeftClick(wxGridEvent& event)
{
    const int col = event.GetCol();
    if (col < 0)
        return; // the corner or a row label
    if (col == m_sortCol)
    {
        m_sortAscending = !m_sortAscending;
    }
    else
    {
        m_sortCol = col;
        m_sortAscending = true;
    }
    Sort(m_sortCol, m_sortAscending);
    Refresh();
}

void ReporterGrid::DrawColLabels(wxDC& dc, const wxArrayInt&)
{
    const wxFont font(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    const wxBrush brush(wxColour(240, 240, 240));
    const wxPen grey(wxColour(160, 160, 160), 1);
    const wxPen white(wxColour(255, 255, 255), 1);
    dc.SetFont(font);
    dc.SetBrush(brush);
    // The arrow pictures belong to the installation and may change: read at each drawing.
    wxBitmap arrow;
    {
        wxLogNull quiet; // a missing picture draws no arrow
        arrow.LoadFile(m_sortAscending ? "images/downarrow.bmp" : "images/uparrow.bmp", wxBITMAP_TYPE_BMP);
    }
    int x = 0;
    for (int i = 0; i < GetNumberCols(); ++i)
    {
        const int w = GetColSize(i);
        dc.SetPen(grey);
        dc.DrawRectangle(x - 1, 0, w, kLabelHeight);
        dc.SetPen(white);
        dc.DrawRectangle(x, 1, w - 1, kLabelHeight - 2);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLabel(GetColLabelValue(i), wxRect(x + 2, 1, w, kLabelHeight), wxALIGN_LEFT | wxALIGN_TOP);
        if (i == m_sortCol && arrow.IsOk())
            dc.DrawLabel(wxString(), arrow, wxRect(x - 1, 18, w, kLabelHeight), wxALIGN_RIGHT | wxALIGN_TOP);
        x += w;
    }
}

void ReporterGrid::OnSelectCell(wxGridEvent& event)
{
    if (m_filling)
    {
        // The grid makes a cell current by itself when rows arrive: that is no choice
        // of the user's, so nothing is published.
        event.Skip();
        return;
    }
    // The Reporter follows the selection when it paints next.
    wxWindow* reporter = this;
    for (int up = 0; up < 3 && reporter->GetParent(); ++up)
        reporter = reporter->GetParent();
    reporter->Refresh(true);
    SetSelectionBackground(wxColour(100, 100, 100));
    SelectRow(event.GetRow(), false);
    OnCellSelected(event);
}

void ReporterGrid::OnCellSelected(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int col = event.GetCol();
    if (GetNumberCols() == 0 || GetNumberRows() == 0)
    {
        event.Skip();
        return;
    }
    const wxString id = m_rows->GetRecordId(row);
    Publish(static_cast<int32_t>(ConfigValues::LeadingInteger(id)));
    switch (m_rows->GetColumns().GetKind(col))
    {
    case ReporterColumnKind::NoCursor: return; // consumed: the cursor stays where it was
    case ReporterColumnKind::DateTime:
    {
        const wxRect cell = CellToRect(row, col);
        const wxPoint corner =
            GetGridWindow()->ClientToScreen(CalcScrolledPosition(wxPoint(cell.GetRight() + 1, cell.GetTop() - 1)));
        // The popup owns itself; leaving it writes the value when it was changed.
        new zrAircraftDateTimePopup(this, corner, id, col, this, TimeOfDayText::ParseCell(GetCellValue(row, col)));
        return;
    }
    case ReporterColumnKind::Ordinary: break;
    }
    event.Skip();
}

void ReporterGrid::OnCellChanged(wxGridEvent& event)
{
    OnCellChange(event);
}

void ReporterGrid::OnCellChange(wxGridEvent&)
{
    // Written (or refused and reported) by the table as the editor closed.
}

void ReporterGrid::OnEditorShown(wxGridEvent&)
{
    // Consumed without a veto: the editor opens as usual.
}

wxString ReporterGrid::GetLastEditText() const
{
    return m_table->GetLastEditText();
}

bool ReporterGrid::WriteRecord(const wxString& id, int col, const wxString& text)
{
    wxString reason;
    const bool written = m_rows->WriteRecord(id, col, text, reason);
    if (!written)
        ReportRefusal(reason);
    ForceRefresh();
    return written;
}

void ReporterGrid::ReportRefusal(const wxString& reason)
{
    // Told once the grid has finished the edit; the cell shows what the table holds.
    ForceRefresh();
    CallAfter([reason] { wxMessageBox("The change was not saved: " + reason, "Message", wxOK | wxCENTRE); });
}
