// AircraftLabelMaking: the labels of a frame's two lists made a block of rows at a time, over as many turns of the event loop as the frame takes.
#include "globe/AircraftLabelMaking.h"

#include <algorithm>

#include "globe/AircraftLabelCache.h"
#include "globe/RowRuns.h"
#include "model/zrAircraftRecordList.h"

void AircraftLabelMaking::Begin(const GlobeAircraftSettings& settings, double radius, double cameraHeight,
                                int64_t now)
{
    m_begun = true;
    m_settings = settings;
    m_radius = radius;
    m_cameraHeight = cameraHeight;
    m_now = now;
    m_list = 0;
    m_next = 0;
    for (std::vector<AircraftLabels>& made : m_made)
        made.clear();
}

bool AircraftLabelMaking::MakeOn(const Lists& lists, std::optional<std::chrono::steady_clock::time_point> until)
{
    for (bool first = true; m_list < lists.size();)
    {
        const List& at = lists[m_list];
        const size_t rows = at.list && at.columns ? at.list->GetCount() : 0;
        if (m_next >= rows)
        {
            ++m_list;
            m_next = 0;
            continue;
        }
        if (!first && until && std::chrono::steady_clock::now() >= *until)
            return false;
        first = false;

        const size_t from = m_next;
        const size_t end = std::min(rows, from + kBlockRows);
        // Texts for different rows are then made on several threads at once.
        if (at.kept)
            at.kept->Prepare(end, m_settings.labelTemplate);
        std::vector<AircraftLabels>& made = m_made[m_list];
        made.resize(end);
        RowRuns::ForEach(end - from, [&](size_t firstRun, size_t endRun) {
            for (size_t row = from + firstRun; row < from + endRun; ++row)
                made[row] = MakeAircraftLabels(at.list->Item(row), *at.columns, m_settings, at.labelsOn, m_radius,
                                               m_cameraHeight, m_now, at.kept, row);
        });
        m_next = end;
    }
    return true;
}

AircraftLabelMaking::Made AircraftLabelMaking::End(const Lists& lists)
{
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i].kept)
            lists[i].kept->Keep(m_made[i].size());
    m_begun = false;
    Made made;
    made.swap(m_made);
    return made;
}
