// AircraftLabelLayer: queues the label of every aircraft of both lists, and the selected aircraft's distance, early in the frame.
#pragma once
#include "globe/AircraftLabelCache.h"
#include "globe/GlobeLayer.h"

class LabelRenderer;

// The live list's aircraft (labels toggle "LabelsOn") then the network list's
// ("m_networkLabels"); the selected aircraft always. The distance to the selected
// location also goes into the status bar's text (m_distanceText), which keeps the
// last distance when there is none to measure. With the caches, each list's texts
// are kept from the last call and remade only where they change.
void QueueAircraftLabels(const GlobeLayerContext& context, LabelRenderer& labels,
                         AircraftLabelCache* liveTexts = nullptr, AircraftLabelCache* networkTexts = nullptr);

// Queues into the frame's label queue.
class AircraftLabelLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;

private:
    AircraftLabelCache m_liveTexts;
    AircraftLabelCache m_networkTexts;
};
