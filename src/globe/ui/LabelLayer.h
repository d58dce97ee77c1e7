// LabelLayer: tests, projects and draws the frame's queued labels in the 2-D overlay, then empties the queue.
#pragma once
#include "globe/GlobeLayer.h"

// Runs after everything the labels are tested against (globe, airports, rings,
// outlines) and before the aircraft, whose markers and trails cover the labels.
class LabelLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;
};
