// AircraftLabelLayer: queues the label of every aircraft of both lists, and the selected aircraft's distance, early in the frame.
#include "globe/ui/AircraftLabelLayer.h"

#include "config/GlobalConfig.h"
#include "globe/AircraftLabelRules.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/RowRuns.h"
#include "globe/ui/LabelRenderer.h"
#include "model/Clock.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"

namespace
{

void QueueList(const zrAircraftRecordList& list, const zrAircraftListIDManager& columns,
               const GlobeAircraftSettings& settings, bool listLabels, const GlobeLayerContext& context, int64_t now,
               LabelRenderer& labels, AircraftLabelCache* kept)
{
    const double radius = context.m_globe->m_radius;
    const double height = context.m_camera->Height();
    // Every label is made first (at thousands of aircraft, in runs on several
    // threads), then queued in the list's order.
    if (kept)
        kept->Prepare(list.GetCount(), settings.labelTemplate);
    std::vector<AircraftLabels> all(list.GetCount());
    RowRuns::ForEach(list.GetCount(), [&](size_t first, size_t end) {
        for (size_t row = first; row < end; ++row)
            all[row] = MakeAircraftLabels(list.Item(row), columns, settings, listLabels, radius, height, now, kept, row);
    });
    for (const AircraftLabels& made : all)
    {
        if (made.label)
        {
            const AircraftLabel& l = *made.label;
            if (l.kept)
                labels.AddLabel(*l.kept, l.anchor.x, l.anchor.y, l.anchor.z, l.colour);
            else
                labels.AddLabel(l.text, l.anchor.x, l.anchor.y, l.anchor.z, l.colour);
        }
        if (made.distance)
        {
            const DistanceLabel& d = *made.distance;
            if (g_globalConfig)
                g_globalConfig->m_distanceText = d.statusText;
            labels.AddLabel(d.text, d.anchor.x, d.anchor.y, d.anchor.z, d.colour);
        }
    }
    if (kept)
        kept->Keep(list.GetCount());
}

} // namespace

void QueueAircraftLabels(const GlobeLayerContext& context, LabelRenderer& labels, AircraftLabelCache* liveTexts,
                         AircraftLabelCache* networkTexts)
{
    if (!context.m_globe || !context.m_camera)
        return;
    const GlobeAircraftSettings settings = GlobeAircraftSettings::Read(g_globalConfig);
    const int64_t now = Clock::Now();
    if (context.m_aircraftList)
        QueueList(*context.m_aircraftList, context.m_aircraftList->GetColumns(), settings, settings.labelsOn, context,
                  now, labels, liveTexts);
    if (context.m_networkList)
        QueueList(*context.m_networkList, context.m_networkList->GetColumns(), settings, settings.networkLabels,
                  context, now, labels, networkTexts);
}

void AircraftLabelLayer::Draw(const GlobeFrameContext& frame)
{
    if (frame.m_labels)
        QueueAircraftLabels(frame, *frame.m_labels, &m_liveTexts, &m_networkTexts);
}
