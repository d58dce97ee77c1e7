// OutlineSet: the coastline outlines read from the configured ".out" files, one polyline list per file.
#include "globe/OutlineSet.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <cmath>

#include "config/OutlineEntryArray.h"
#include "log/ProgramLog.h"

namespace
{
constexpr size_t kProgressStep = 200;

// Gives the whole files before this one, plus the share of this file's records passed, as a part
// of 90, cut down to a whole number. Record 200 of 400 in the second of four files (entry 1) makes
// done 1.5, and 90 x 1.5 / 4 = 33.75 gives 33. The number of records must not be 0.
int ProgressValue(size_t entry, size_t record, size_t records, size_t entries)
{
    // Single precision, as the dialog has always been fed.
    const float done = static_cast<float>(entry) + static_cast<float>(record) / static_cast<float>(records);
    return static_cast<int>(90.0f * done / static_cast<float>(entries));
}
} // namespace

void OutlineSet::LoadOutlines(const OutlineEntryArray& entries, const OutlineProgress& progress)
{
    m_outlines.clear();
    for (size_t k = 0; k < entries.GetCount(); ++k)
    {
        // Added before the file is tried, so a file that fails still takes its place and outline k
        // stays that of entry k, the index BuildOutlineStrips puts on its strips.
        m_outlines.emplace_back();
        const wxString path = "outlines/" + entries[k].m_filename;
        // A directory ("outlines/" itself for an empty name) opens but never reads.
        wxFile file;
        if (entries[k].m_filename.empty() || !wxFileName::FileExists(path) || !file.Open(path, wxFile::read))
        {
            LogMessage("Outlines: cannot open " + path);
            continue;
        }
        const OutlineRecords records = ParseOutlineFile(file);
        file.Close();
        AddRecords(records, path, k, entries.GetCount(), progress);
        // Grown point by point; the outline is kept for as long as the program runs.
        m_outlines.back().shrink_to_fit();
    }
}

void OutlineSet::AddRecords(const OutlineRecords& file, const wxString& name, size_t entry, size_t entries,
                            const OutlineProgress& progress)
{
    if (m_outlines.empty())
        m_outlines.emplace_back();
    std::vector<OutlinePoint>& outline = m_outlines.back();
    m_warnings = 0;
    m_unlogged = 0;
    size_t nextProgress = 0;
    auto tellProgressUpTo = [&](size_t record) {
        if (!progress)
            return;
        // Records that were not kept leave gaps in the indices, so one call may have several steps
        // to catch up: with 200 next, a record at index 650 reports 200, 400 and 600. Staying
        // below the count also keeps ProgressValue from dividing by 0.
        for (; nextProgress <= record && nextProgress < file.count; nextProgress += kProgressStep)
        {
            const int value = ProgressValue(entry, nextProgress, file.count, entries);
            progress(value, wxString::Format("Your selected outline files are %d%% initilised.", value));
        }
    };
    for (const OutlineRecord& record : file.records)
    {
        tellProgressUpTo(record.index);
        if (record.startsLine)
        {
            outline.push_back(OutlinePoint{0, 0, true});
            continue;
        }
        const double lat = record.latitude;
        const double lon = record.longitude;
        // Written so that a value that is not a number counts as off the map.
        if (!(std::fabs(lat) <= kOffMap && std::fabs(lon) <= kOffMap))
        {
            Warn(wxString::Format("Lat/Lon off of map. (%f, %f)", lat, lon));
            continue;
        }
        // Measured from the last point kept, not the last one read: after latitude 10, a point at
        // 120 is dropped and a following 20 is still compared with 10 and kept. The first point
        // after a marker has nothing to be compared with.
        if (!outline.empty() && !outline.back().m_startsLine &&
            (std::fabs(outline.back().m_latitude - lat) > kMaxJump ||
             std::fabs(outline.back().m_longitude - lon) > kMaxJump))
        {
            Warn("---------- WARNING -------: Lat/long outline longer than 90 degrees. Dropping point.");
            continue;
        }
        outline.push_back(OutlinePoint{lat, lon, false});
    }
    // Reports the steps left after the last kept record, since the loop above never sees the
    // records behind it.
    tellProgressUpTo(file.count);
    if (m_unlogged > 0)
        LogMessage(wxString::Format("Outlines: %d more points of %s dropped", m_unlogged, name));
    if (file.overlong > 0)
        LogMessage(wxString::Format("Outlines: %zu records of %s too long to be points, ignored", file.overlong, name));
}

// Logs the text until the file's limit is reached and only counts from then on; AddRecords resets
// both counters at its start and logs the rest at its end. With 130 dropped points, 100 get their
// own line and the last line speaks of 30 more.
void OutlineSet::Warn(const wxString& text)
{
    if (m_warnings < kMaxWarningsPerFile)
    {
        ++m_warnings;
        LogMessage(text);
    }
    else
    {
        ++m_unlogged;
    }
}
