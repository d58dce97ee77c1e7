// The live aircraft list as an aircraft grid reads it.
#pragma once
#include "app/GridRecordSource.h"

// Lets an aircraft grid work on the live list through the general record source interface. The
// list is only declared here, which is enough for a reference, so users of this header do not pull
// in the list's own header.
class zrAircraftList;

class LiveListGridSource : public GridRecordSource
{
public:
    // Binds to the caller's list without copying or owning it; the list must outlive this object.
    explicit LiveListGridSource(zrAircraftList& list) : m_list(list) {}

    size_t GetRecordCount() const override;
    size_t GetCellCount(size_t row) const override;
    zrAircraftAttribute GetCell(size_t row, int position) const override;
    int GetColumnPosition(AircraftColumnId id) const override;
    wxString GetColumnName(int position) const override;
    int GetVisibleColumnCount() const override;
    zrAircraftListIDManager& GetColumnManager() override;
    wxBitmap* GetStatusPicture(int code) const override;
    wxBitmap* GetFlagPicture(const wxString& hex) const override;
    wxBitmap* GetLogoPicture(const wxString& callsign) const override;
    const AircraftRecord* FindByHex(const wxString& hex) override;
    void SortRecords() override;
    bool HasAlert(int position, const wxString& text) const override;
    void AddAlert(int position, const wxString& text) override;
    void RemoveAlert(int position, const wxString& text) override;

    // Gives direct access to the list for work that the grid interface does not cover.
    zrAircraftList& GetList() { return m_list; }

private:
    zrAircraftList& m_list;
};
