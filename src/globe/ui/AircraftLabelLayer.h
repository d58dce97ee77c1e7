// AircraftLabelLayer: queues the label of every aircraft of both lists, and the selected aircraft's distance, early in the frame.
#pragma once
#include "globe/GlobeLayer.h"

class GLScreen;
class LabelRenderer;

// The live list's aircraft (labels toggle "LabelsOn") then the network list's
// ("m_networkLabels"); the selected aircraft always. The distance to the selected
// location also goes into the status bar's text (m_distanceText), which keeps the
// last distance when there is none to measure.
void QueueAircraftLabels(const GlobeLayerContext& context, LabelRenderer& labels);

class AircraftLabelLayer : public GlobeLayer
{
public:
    explicit AircraftLabelLayer(GLScreen& view) : m_view(view) {}
    void Draw(const GlobeLayerContext& context) override;

private:
    GLScreen& m_view;
};
