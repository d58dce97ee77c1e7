// The column manager of an aircraft list: order, visibility and widths of the 29 columns.
#pragma once
#include <wx/string.h>
#include <array>
#include <vector>

#include "model/AircraftColumnId.h"
#include "model/ColumnDescriptor.h"

class zrAircraftListIDManager
{
public:
    // orderText is the configuration's column-order text; it is read now and written
    // back when the manager is destroyed.
    explicit zrAircraftListIDManager(wxString* orderText);
    // Saves the column order, and with it the whole configuration.
    ~zrAircraftListIDManager();
    zrAircraftListIDManager(const zrAircraftListIDManager&) = delete;
    zrAircraftListIDManager& operator=(const zrAircraftListIDManager&) = delete;

    // The index of the id's cell in every record of the list, or -1.
    int GetColumnPosition(AircraftColumnId id) const
    {
        return id >= 0 && id < kAircraftColumnCount && m_byId[id] ? m_byId[id]->m_position : -1;
    }
    // The name of the first column (in id order) at the position; empty when none.
    wxString GetColumnName(int position) const;
    // Applies the column-order text: "Name:width" entries in position order, comma-separated.
    void LoadColumnOrder();
    // Writes the order and widths into the text and saves the configuration.
    void SaveColumnOrder();
    // The order text the descriptors give now.
    wxString BuildColumnOrderText() const;
    // The number of columns the grids show.
    int GetVisibleCount() const;

    // In id order; never reordered, only positions change.
    std::vector<ColumnDescriptor> m_descriptors;
    std::array<ColumnDescriptor*, kAircraftColumnCount> m_byId{};
    wxString* m_orderText = nullptr;
};
