// AircraftLabelLayer: queues the label of every aircraft of both lists, and the selected aircraft's distance, early in the frame.
#include "globe/ui/AircraftLabelLayer.h"

#include "config/GlobalConfig.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/ui/LabelRenderer.h"
#include "model/Clock.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"

// Each frame's aircraft labels go through one function, MakeAndQueue, which Draw calls without a
// time limit and DrawPart with one. While the labels are being made nothing reaches the frame's
// label queue; once both lists are done they are queued in one go, so an unfinished turn leaves
// the queue untouched. The state between turns lives in m_making, and the two text caches are
// handed to it again at each call.
void AircraftLabelLayer::Draw(const GlobeFrameContext& frame)
{
    MakeAndQueue(frame, std::nullopt);
}

bool AircraftLabelLayer::DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until)
{
    return MakeAndQueue(frame, until);
}

bool AircraftLabelLayer::MakeAndQueue(const GlobeFrameContext& frame,
                                      std::optional<std::chrono::steady_clock::time_point> until)
{
    if (!frame.m_labels || !frame.m_globe || !frame.m_camera)
    {
        // A making begun in an earlier turn is ended with empty lists and its labels dropped, so
        // that a later frame begins with its own settings.
        if (m_making.Begun())
            m_making.End({});
        return true;
    }
    // Settings, globe radius, camera height and time are taken at the first turn alone, so labels
    // made in later turns agree with the first ones.
    if (!m_making.Begun())
        m_making.Begin(GlobeAircraftSettings::Read(g_globalConfig), frame.m_globe->m_radius, frame.m_camera->Height(),
                       Clock::Now());
    const GlobeAircraftSettings& settings = m_making.Settings();
    AircraftLabelMaking::Lists lists;
    if (frame.m_aircraftList)
        lists[0] = {frame.m_aircraftList, settings.labelsOn, &m_liveTexts};
    if (frame.m_networkList)
        lists[1] = {frame.m_networkList, settings.networkLabels, &m_networkTexts};
    // False asks for another call: m_making stays begun and goes on from there.
    if (!m_making.MakeOn(lists, until))
        return false;

    LabelRenderer& labels = *frame.m_labels;
    for (const std::vector<AircraftLabels>& list : m_making.End(lists))
        for (const AircraftLabels& made : list)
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
    return true;
}
