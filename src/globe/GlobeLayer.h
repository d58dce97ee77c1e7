// GlobeLayer: one thing the globe draws, with the same few operations for every layer: set up, update, draw.
#pragma once
#include "globe/GlobeLayerContext.h"

// A layer is registered once with the view's GlobeLayerStack (see
// globe/ui/GlobeLayers.cpp) for one GlobeStage. The view's OpenGL context is current
// in every call.
class GlobeLayer
{
public:
    virtual ~GlobeLayer() = default;

    // Once, in the first frame, in registration order: load pictures and files,
    // allocate OpenGL names.
    virtual void SetUp(const GlobeLayerContext& context) { (void)context; }
    // Every frame, before any layer draws, in stage order: per-frame state that
    // draws nothing (reloads, rebuild requests).
    virtual void Update(const GlobeLayerContext& context) { (void)context; }
    // Every frame at the layer's stage, with the camera's model-view in force.
    virtual void Draw(const GlobeLayerContext& context) = 0;
};
