// GlobeFrameContext: what one frame hands to every layer of the globe: the layer context, the label queue, the projections, the heading, the rebuild request and the view's input step.
#pragma once
#include <functional>

#include "globe/GlobeLayerContext.h"
#include "globe/GlobeLines.h"

class BackdropCache;
class GlobeProjection;
class LabelRenderer;

// Made by the view once per frame; what the pointers name belongs to the view and
// lives through the frame. A context made without a view (tests of the drawing order)
// leaves them null, and its layers draw nothing.
struct GlobeFrameContext : GlobeLayerContext
{
    // The frame's label queue: layers queue texts into it while they draw, the label
    // layer tests, projects and draws them.
    LabelRenderer* m_labels = nullptr;
    // The frame's perspective and the 2-D overlay on top of it; set once the viewport is.
    const GlobeProjection* m_projection = nullptr;
    // Viewport pixels per window pixel: 2 on a display scaled by two. What layers draw
    // at a size in pixels (texts, points, line widths) is multiplied by it, so that it
    // keeps its size beside the window's own texts.
    double m_pixelScale = 1.0;
    // How the aircraft's points and lines are drawn: the view's choice for its renderer.
    GlobeLines m_lines = GlobeLines::Processor;
    // The view's heading in degrees, read where it is drawn: the input step may turn
    // it after the camera has been placed for the frame.
    const float* m_heading = nullptr;
    // Set to have the globe compiled again (the R key); the surface layer compiles it
    // and clears the request.
    bool* m_rebuildGlobe = nullptr;
    // The star box and globe of the last frame, put back by the sky layer while the
    // camera stays still (the surface layer then draws nothing and stores nothing).
    BackdropCache* m_backdrop = nullptr;
    // The view's pending mouse and menu requests (picks, drags, wheel, the pop-up
    // menu's commands), applied against the depth drawn so far.
    std::function<void()> m_applyInput;
};
