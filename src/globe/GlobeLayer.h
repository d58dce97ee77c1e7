// GlobeLayer: one thing the globe draws, with the same few operations for every layer: set up, update, draw.
#pragma once
#include <chrono>

#include "globe/GlobeFrameContext.h"

// A layer is registered once with the view's GlobeLayerStack (see
// globe/ui/GlobeLayers.cpp); its place there is its place in the frame. The view's
// OpenGL context is current in every call.
class GlobeLayer
{
public:
    virtual ~GlobeLayer() = default;

    // Once, in the first frame: load pictures and files, allocate OpenGL names.
    virtual void SetUp(const GlobeFrameContext& frame) { (void)frame; }
    // Every frame, before any layer draws, in drawing order: per-frame state that
    // draws nothing (reloads, rebuild requests).
    virtual void Update(const GlobeFrameContext& frame) { (void)frame; }
    // Every frame at the layer's place, with the camera's model-view in force.
    virtual void Draw(const GlobeFrameContext& frame) = 0;
    // For a frame drawn over several turns of the event loop: draws some of the layer,
    // at least a part, and more until the time given has passed; true once the layer
    // has drawn all it draws this frame. The next call, or Draw, goes on where this one
    // stopped. A layer whose work is not parted draws it all at once.
    virtual bool DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until)
    {
        (void)until;
        Draw(frame);
        return true;
    }
};
