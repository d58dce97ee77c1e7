// The column rules of the aircraft grids: sort clicks and the widths kept in the column descriptors.
#pragma once
#include <functional>
#include <vector>

class DisplaySettings;
class zrAircraftListIDManager;

class GridColumnRules
{
public:
    // A click on the label of grid column col: the same column reverses the
    // direction, another becomes the sort column with the direction set. True when
    // the list is to be sorted now (a sort column is set).
    static bool ApplySortClick(DisplaySettings& settings, int col);

    // For every position p below the descriptor count: stops with the log line
    // "Loading more columns than exist, stopping." once p reaches gridColumns; gives
    // the stored width of the position's descriptor to setWidth and logs "OK", or logs
    // "No column width information" when none is stored. A position no descriptor
    // holds is passed over.
    static void RestoreWidths(const zrAircraftListIDManager& columns, int gridColumns,
                              const std::function<void(int col, int width)>& setWidth);
    // Stores the width of every grid column in the descriptor at that position.
    static void SaveWidths(zrAircraftListIDManager& columns, const std::vector<int>& widths);
};
