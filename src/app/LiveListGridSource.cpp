// The live aircraft list as an aircraft grid reads it.
#include "app/LiveListGridSource.h"

#include "model/CompareAircraftRecords.h"
#include "model/zrAircraftList.h"

// Answers a grid's questions about the live aircraft list by passing each one on to the list or to
// one of its helpers. No records, columns or alerts are kept here, so the grid reads the list's
// present state at every call. Columns are addressed by position, which a caller first gets from a
// column id. Sorting and alert changes act on the shared list and are therefore seen by its other
// users too.
size_t LiveListGridSource::GetRecordCount() const
{
    return m_list.GetCount();
}

size_t LiveListGridSource::GetCellCount(size_t row) const
{
    // The bound is tested before indexing, so a row past the end counts as having no cells.
    return row < m_list.GetCount() ? m_list[row].GetCount() : 0;
}

zrAircraftAttribute LiveListGridSource::GetCell(size_t row, int position) const
{
    return m_list.GetAttributeByColumn(row, position);
}

int LiveListGridSource::GetColumnPosition(AircraftColumnId id) const
{
    return m_list.GetColumnPosition(id);
}

wxString LiveListGridSource::GetColumnName(int position) const
{
    return m_list.GetColumns().GetColumnName(position);
}

int LiveListGridSource::GetVisibleColumnCount() const
{
    return m_list.GetColumns().GetVisibleCount();
}

zrAircraftListIDManager& LiveListGridSource::GetColumnManager()
{
    return m_list.GetColumns();
}

wxBitmap* LiveListGridSource::GetStatusPicture(int code) const
{
    return m_list.GetStatus().GetStatusBitmap(code);
}

wxBitmap* LiveListGridSource::GetFlagPicture(const wxString& hex) const
{
    const CountryRange* country = m_list.GetHexInfo().GetCountry(hex);
    // A hex code without a country gives a null picture, not a placeholder.
    return country ? country->m_flag : nullptr;
}

wxBitmap* LiveListGridSource::GetLogoPicture(const wxString& callsign) const
{
    return m_list.GetAirlinerInfo().GetAirliner(callsign).m_logo;
}

const AircraftRecord* LiveListGridSource::FindByHex(const wxString& hex)
{
    // The search needs a position, so the hex column's id is translated first, anew at each call.
    return m_list.GetSingleRecordByAttribute(m_list.GetColumnPosition(colHex), zrAircraftAttribute(hex, true));
}

void LiveListGridSource::SortRecords()
{
    // Reorders the records in place; row numbers held from before the call may no longer fit.
    m_list.Sort(CompareAircraftRecords);
}

bool LiveListGridSource::HasAlert(int position, const wxString& text) const
{
    return m_list.GetAlerts().HasAlert(position, text);
}

void LiveListGridSource::AddAlert(int position, const wxString& text)
{
    // Stored under position and text together, the pair by which the alert is later found or
    // removed.
    m_list.GetAlerts().AddAlert(position, text);
}

void LiveListGridSource::RemoveAlert(int position, const wxString& text)
{
    m_list.GetAlerts().RemoveAlert(position, text);
}
