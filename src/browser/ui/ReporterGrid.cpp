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
// Where a label's text starts in its column, and the room it needs after the text.
constexpr int kLabelLeft = 2;
constexpr int kLabelRight = 8;
// The room a cell's text needs beside it.
constexpr int kCellMargin = 12;
// The widest text of a date-time column: date, blank, time.
const char* const kDateTimeSample = "0000-00-00 00:00:00";
constexpr int kReadTimerId = 1;
// The pause between two steps of a search, in which the window handles its events.
constexpr int kReadPauseMilliseconds = 5;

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
    m_table->SetRefusalHandler([this](int, int, const wxString&, const wxString& reason) {
        // Told to the user, and to the handler of the edit that follows.
        m_lastEditRefusal = reason.empty() ? wxString("refused") : reason;
        ReportRefusal(reason);
    });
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
    EndSortNotice();
}

int ReporterGrid::KeyColumn() const
{
    return std::max(0, m_rows->GetColumns().GetKeyIndex());
}

void ReporterGrid::Populate(const ReporterQuery& query)
{
    EndSortNotice();
    m_rows->Show(query);
    m_sortCol = KeyColumn();
    m_sortAscending = true;
    ShowRows();
    Refresh(); // the arrow
}

void ReporterGrid::Reload()
{
    if (m_rows->IsSorted())
        ShowSortNotice();
    m_rows->Reload();
    ShowRows();
}

void ReporterGrid::Sort(int col, bool ascending)
{
    ShowSortNotice();
    m_rows->Sort(col, ascending);
    ShowRows();
}

void ReporterGrid::ShowSortNotice()
{
    if (m_sortNotice)
        return;
    // A small notice over the grid while the order is looked for, drawn before it starts;
    // at least 130 x 50, more when the desktop's font needs more for its text.
    m_sortNotice = new wxFrame(this, wxID_ANY, "Sort Layer", wxDefaultPosition, wxSize(130, 50),
                               wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT, "frame");
    m_sortNotice->SetBackgroundColour(wxColour("Light Gray"));
    auto* label =
        new wxStaticText(m_sortNotice, wxID_ANY, "Sorting...", wxPoint(10, 10), wxSize(100, 30), 0, "staticText");
    label->SetFont(wxFont(18, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    label->SetBackgroundColour(wxColour("Light Gray"));
    const wxSize text = label->GetBestSize();
    label->SetSize(std::max(100, text.x), std::max(30, text.y));
    const wxSize frame(std::max(130, text.x + 20), std::max(50, text.y + 20));
    const wxSize grid = GetSize();
    m_sortNotice->SetSize(
        wxRect(GetScreenPosition() + wxPoint(grid.x / 2 - frame.x / 2, grid.y / 2 - frame.y / 2), frame));
    m_sortNotice->Show();
    m_sortNotice->Update();
}

void ReporterGrid::EndSortNotice()
{
    if (!m_sortNotice)
        return;
    m_sortNotice->Destroy();
    m_sortNotice = nullptr;
}

void ReporterGrid::ShowRows()
{
    m_readTimer.Stop();
    m_filling = true;
    BeginBatch();
    m_table->Resync();
    if (SizesColumnsToRows())
        SizeColumnsToShownRows();
    else
        KeepColumnsReadable();
    EndBatch();
    m_filling = false;
    if (m_rows->IsReading())
        m_readTimer.StartOnce(kReadPauseMilliseconds);
    else
        EndSortNotice();
}

void ReporterGrid::OnReadTimer(wxTimerEvent&)
{
    const size_t before = m_rows->GetRowCount();
    if (m_rows->ReadMore(ReporterRowSource::kStepMilliseconds))
    {
        m_filling = true;
        BeginBatch();
        m_table->Resync();
        if (SizesColumnsToRows() && before < ReporterRowSource::kPageRows)
            SizeColumnsToShownRows();
        EndBatch();
        m_filling = false;
    }
    if (m_rows->IsReading())
        m_readTimer.StartOnce(kReadPauseMilliseconds);
    else
        EndSortNotice();
}

int ReporterGrid::MinimumColumnWidth(wxDC& dc, int col) const
{
    // The label as DrawColLabels draws it, and a whole date and time in a date-time column.
    dc.SetFont(LabelFont());
    int width = kLabelLeft + dc.GetTextExtent(GetColLabelValue(col)).x + kLabelRight;
    if (m_rows->GetColumns().GetKind(col) == ReporterColumnKind::DateTime)
    {
        dc.SetFont(GetDefaultCellFont());
        width = std::max(width, dc.GetTextExtent(kDateTimeSample).x + kCellMargin);
    }
    return width;
}

void ReporterGrid::SizeColumnsToShownRows()
{
    // The rows of the first page stand for all: the others are read only when shown.
    wxClientDC dc(GetGridWindow());
    const int rows = std::min(GetNumberRows(), static_cast<int>(ReporterRowSource::kPageRows));
    for (int c = 0; c < GetNumberCols(); ++c)
    {
        int width = MinimumColumnWidth(dc, c);
        dc.SetFont(GetDefaultCellFont());
        for (int r = 0; r < rows; ++r)
            width = std::max(width, dc.GetTextExtent(GetCellValue(r, c)).x + kCellMargin);
        SetColMinimalWidth(c, width);
        SetColSize(c, width);
    }
}

void ReporterGrid::KeepColumnsReadable()
{
    // The widths stay, but never so narrow that a label or a date is cut.
    wxClientDC dc(GetGridWindow());
    for (int c = 0; c < GetNumberCols(); ++c)
    {
        const int least = MinimumColumnWidth(dc, c);
        SetColMinimalWidth(c, least);
        if (GetColSize(c) < least)
            SetColSize(c, least);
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
    KeepColumnsReadable();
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

wxFont ReporterGrid::LabelFont()
{
    return wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

void ReporterGrid::DrawColLabels(wxDC& dc, const wxArrayInt&)
{
    const wxBrush brush(wxColour(240, 240, 240));
    const wxPen grey(wxColour(160, 160, 160), 1);
    const wxPen white(wxColour(255, 255, 255), 1);
    dc.SetFont(LabelFont());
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
        dc.DrawLabel(GetColLabelValue(i), wxRect(x + kLabelLeft, 1, w, kLabelHeight), wxALIGN_LEFT | wxALIGN_TOP);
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
    case ReporterColumnKind::NoCursor:
        event.Veto(); // the cursor stays where it was: only a veto keeps the grid from moving it
        return;
    case ReporterColumnKind::DateTime:
    {
        const wxRect cell = CellToRect(row, col);
        const wxPoint corner =
            GetGridWindow()->ClientToScreen(CalcScrolledPosition(wxPoint(cell.GetRight() + 1, cell.GetTop() - 1)));
        // The popup owns itself; leaving it writes the value when it was changed.
        new zrAircraftDateTimePopup(this, corner, id, col, this, TimeOfDayText::ParseCell(GetCellValue(row, col)));
        event.Veto();
        return;
    }
    case ReporterColumnKind::Ordinary: break;
    }
    event.Skip();
}

void ReporterGrid::OnCellChanged(wxGridEvent& event)
{
    OnCellChange(event);
    m_lastEditRefusal.clear();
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

bool ReporterGrid::WriteRecord(const wxString& id, int col, const wxString& text, wxString* refusal)
{
    wxString reason;
    const bool written = m_rows->WriteRecord(id, col, text, reason);
    if (!written)
        ReportRefusal(reason);
    if (refusal)
        *refusal = written ? wxString() : reason;
    ForceRefresh();
    return written;
}

void ReporterGrid::ReportRefusal(const wxString& reason)
{
    // Told once the grid has finished the edit; the cell shows what the table holds.
    ForceRefresh();
    CallAfter([reason] { wxMessageBox("The change was not saved: " + reason, "Message", wxOK | wxCENTRE); });
}
