// AircraftLabelMaking: the labels of a frame's two lists made a block of rows at a time, over as many turns of the event loop as the frame takes.
#include "globe/AircraftLabelMaking.h"

#include "globe/AircraftLabelCache.h"
#include "globe/RowRuns.h"
#include "model/zrAircraftRecordList.h"

void AircraftLabelMaking::Begin(const GlobeAircraftSettings& settings, double radius, double cameraHeight, int64_t now)
{
    m_begun = true;
    m_settings = settings;
    m_radius = radius;
    m_cameraHeight = cameraHeight;
    m_now = now;
    m_rows.Restart();
    for (std::vector<AircraftLabels>& made : m_made)
        made.clear();
}

bool AircraftLabelMaking::MakeOn(const Lists& lists, std::optional<std::chrono::steady_clock::time_point> until)
{
    return m_rows.WalkOn(
        lists.size(),
        [&](size_t list) {
            const List& at = lists[list];
            return at.list ? at.list->GetCount() : 0;
        },
        [&](size_t list, size_t from, size_t end) {
            const List& at = lists[list];
            // Texts for different rows are then made on several threads at once.
            if (at.kept)
                at.kept->Prepare(end, m_settings.labelTemplate);
            std::vector<AircraftLabels>& made = m_made[list];
            made.resize(end);
            RowRuns::ForEach(
                end - from,
                [&](size_t firstRun, size_t endRun) {
                    for (size_t row = from + firstRun; row < from + endRun; ++row)
                        made[row] = MakeAircraftLabels(at.list->Item(row), at.list->GetColumns(), m_settings,
                                                       at.labelsOn, m_radius, m_cameraHeight, m_now, at.kept, row);
                },
                RowBlocks::kRowsPerThread);
        },
        until);
}

const AircraftLabelMaking::Made& AircraftLabelMaking::End(const Lists& lists)
{
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i].kept)
            lists[i].kept->Keep(m_made[i].size());
    m_begun = false;
    return m_made;
}
