// LabelLayer: tests, projects and draws the frame's queued labels in the 2-D overlay, then empties the queue.
#pragma once
#include <chrono>
#include <optional>

#include "globe/GlobeLayer.h"
#include "globe/ui/GlRenderFence.h"

// Runs after everything the labels are tested against (globe, airports, rings,
// outlines) and before the aircraft, whose markers and trails cover the labels.
class LabelLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;
    // The labels composed a block at a time, over several turns of the event loop.
    bool DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until) override;

private:
    bool DrawOn(const GlobeFrameContext& frame, std::optional<std::chrono::steady_clock::time_point> until);

    bool m_begun = false;   // the queue is tested and projected, its drawing begun
    bool m_drawing = false; // and the font can draw it
    // Before the visibility test's read of the depth: the drawing so far is done.
    GlRenderFence m_drawn;
};
