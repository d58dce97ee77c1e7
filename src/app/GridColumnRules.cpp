// The column rules of the aircraft grids: sort clicks and the widths kept in the column descriptors.
#include "app/GridColumnRules.h"

#include "log/ProgramLog.h"
#include "config/DisplaySettings.h"
#include "model/zrAircraftListIDManager.h"

namespace
{
// The first descriptor (in id order) at the position, or null.
template <class Manager>
auto DescriptorAt(Manager& columns, int position) -> decltype(&columns.m_descriptors[0])
{
    // Iterates by reference so the returned pointer is to the stored descriptor, which SaveWidths
    // writes through. With a const manager the pointer is const too.
    for (auto& descriptor : columns.m_descriptors)
        if (descriptor.m_position == position)
            return &descriptor;
    return nullptr;
}
} // namespace

bool GridColumnRules::ApplySortClick(DisplaySettings& settings, int col)
{
    if (col == settings.m_sortColumn)
    {
        settings.m_sortDirection = !settings.m_sortDirection;
    }
    else
    {
        // A new column starts with the direction true, so clicks on 3, 3 and 5 after another
        // column give true, false, true.
        settings.m_sortColumn = col;
        settings.m_sortDirection = true;
    }
    // A col of -1 is stored like any other but returns false, so the caller does not sort.
    return settings.m_sortColumn != -1;
}

void GridColumnRules::RestoreWidths(const zrAircraftListIDManager& columns, int gridColumns,
                                    const std::function<void(int col, int width)>& setWidth)
{
    for (int p = 0; static_cast<size_t>(p) < columns.m_descriptors.size(); ++p)
    {
        const ColumnDescriptor* descriptor = DescriptorAt(columns, p);
        // With 12 descriptors and 10 grid columns, positions 0 to 9 are handled and p = 10 stops
        // the loop before setWidth gets a column the grid lacks.
        if (p >= gridColumns)
        {
            LogMessage("Loading more columns than exist, stopping.");
            return;
        }
        if (!descriptor)
            continue;
        // -1 marks a width never stored; any other value, 0 included, is passed on.
        if (descriptor->m_width != -1)
        {
            setWidth(p, descriptor->m_width);
            LogMessage("OK");
        }
        else
        {
            LogMessage("No column width information");
        }
    }
}

void GridColumnRules::SaveWidths(zrAircraftListIDManager& columns, const std::vector<int>& widths)
{
    // The index is the grid column and so the descriptor's position. Columns without a descriptor
    // are skipped, and descriptors past the end of widths keep their old width.
    for (size_t c = 0; c < widths.size(); ++c)
        if (ColumnDescriptor* descriptor = DescriptorAt(columns, static_cast<int>(c)))
            descriptor->m_width = widths[c];
}
