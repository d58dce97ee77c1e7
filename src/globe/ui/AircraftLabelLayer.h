// AircraftLabelLayer: queues the label of every aircraft of both lists, and the selected aircraft's distance, early in the frame.
#pragma once
#include <optional>

#include "globe/AircraftLabelCache.h"
#include "globe/AircraftLabelMaking.h"
#include "globe/GlobeLayer.h"

// The live list's aircraft (labels toggle "LabelsOn") then the network list's
// ("m_networkLabels"); the selected aircraft always. The distance to the selected
// location also goes into the status bar's text (m_distanceText), which keeps the
// last distance when there is none to measure. Each list's texts are kept from the
// last frame and remade only where they change. The labels are made first, over
// several turns of the loop at thousands of aircraft, and queued into the frame's
// label queue once all are made.
class AircraftLabelLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;
    bool DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until) override;

private:
    bool MakeAndQueue(const GlobeFrameContext& frame, std::optional<std::chrono::steady_clock::time_point> until);

    AircraftLabelCache m_liveTexts;
    AircraftLabelCache m_networkTexts;
    AircraftLabelMaking m_making;
};
