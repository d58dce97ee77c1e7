// OutlineSet: the coastline outlines read from the configured ".out" files, one polyline list per file.
#pragma once
#include <wx/string.h>

#include <functional>
#include <vector>

#include "globe/OutlinePoint.h"
#include "globe/OutlineTokeniser.h"

class OutlineEntryArray;

// Called while loading with the percentage done and the text to show with it.
using OutlineProgress = std::function<void(int percent, const wxString& message)>;

class OutlineSet
{
public:
    // Points further than this from the map (degrees) are dropped.
    static constexpr double kOffMap = 400.0;
    // A point that jumps further than this (degrees) from the point before it is dropped.
    static constexpr double kMaxJump = 90.0;
    // Warnings about dropped points per file; the rest are counted in one line.
    static constexpr int kMaxWarningsPerFile = 100;

    // Replaces the outlines with one per configured entry, read from
    // "outlines/<file name>" in the working directory. A file that cannot be opened
    // is logged and gives an empty outline; the others still load. With a progress
    // callback, it is told the progress every 200 records.
    void LoadOutlines(const OutlineEntryArray& entries, const OutlineProgress& progress = {});
    // Appends the records of one file to the last outline. Progress values run from
    // 90 x entry / entries to 90 x (entry + 1) / entries.
    void AddRecords(const OutlineRecords& file, const wxString& name, size_t entry, size_t entries,
                    const OutlineProgress& progress);

    std::vector<std::vector<OutlinePoint>> m_outlines;

private:
    // The warnings of the file being read.
    int m_warnings = 0;
    int m_unlogged = 0;
    void Warn(const wxString& text);
};
