// An aircraft list as an aircraft grid reads it: the live list and the network list alike.
#pragma once
#include "app/GridRecordSource.h"
#include "model/CompareAircraftRecords.h"
#include "model/CountryRange.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"

// Both lists offer the same record access, column manager, lookups and alerts.
template <class List>
class ListGridSource : public GridRecordSource
{
public:
    // Keeps a reference and copies nothing, so the list must outlive this source.
    explicit ListGridSource(List& list) : m_list(list) {}

    size_t GetRecordCount() const override { return m_list.GetCount(); }
    // A row past the end has no cells; the test comes first so that the list is not indexed out of
    // range.
    size_t GetCellCount(size_t row) const override { return row < m_list.GetCount() ? m_list[row].GetCount() : 0; }
    zrAircraftAttribute GetCell(size_t row, int position) const override
    {
        // The position is a column's place in the list, not its id; GetColumnPosition translates
        // from one to the other.
        return m_list.GetAttributeByColumn(row, position);
    }
    int GetColumnPosition(AircraftColumnId id) const override { return m_list.GetColumnPosition(id); }
    wxString GetColumnName(int position) const override { return m_list.GetColumns().GetColumnName(position); }
    int GetVisibleColumnCount() const override { return m_list.GetColumns().GetVisibleCount(); }
    // Hands out the list's own manager, so changes made through it act on the list's columns.
    zrAircraftListIDManager& GetColumnManager() override { return m_list.GetColumns(); }

    wxBitmap* GetStatusPicture(int code) const override { return m_list.GetStatus().GetStatusBitmap(code); }
    wxBitmap* GetFlagPicture(const wxString& hex) const override
    {
        // The country lookup can give null, which is passed on as a null picture, so callers must
        // be ready for one.
        const CountryRange* country = m_list.GetHexInfo().GetCountry(hex);
        return country ? country->m_flag : nullptr;
    }
    wxBitmap* GetLogoPicture(const wxString& callsign) const override
    {
        // The airliner lookup yields an object rather than a pointer, so there is no null test as
        // there is for the country.
        return m_list.GetAirlinerInfo().GetAirliner(callsign).m_logo;
    }

    const AircraftRecord* FindByHex(const wxString& hex) override
    {
        // The hex column's position is asked for at each call instead of being remembered, and the
        // text is wrapped as an attribute because the list searches by attribute.
        return m_list.GetSingleRecordByAttribute(m_list.GetColumnPosition(colHex), zrAircraftAttribute(hex, true));
    }
    // Sorts the list itself, not a copy, so a row number taken before the call may mean another
    // aircraft afterwards.
    void SortRecords() override { m_list.Sort(CompareAircraftRecords); }

    bool HasAlert(int position, const wxString& text) const override
    {
        return m_list.GetAlerts().HasAlert(position, text);
    }
    // Alerts live in the list and are addressed by column position and text together; HasAlert and
    // RemoveAlert need the same pair.
    void AddAlert(int position, const wxString& text) override { m_list.GetAlerts().AddAlert(position, text); }
    void RemoveAlert(int position, const wxString& text) override { m_list.GetAlerts().RemoveAlert(position, text); }

    List& GetList() { return m_list; }

private:
    List& m_list;
};

using LiveListGridSource = ListGridSource<zrAircraftList>;
using NetworkListGridSource = ListGridSource<zrNetworkList>;
