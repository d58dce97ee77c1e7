// GlobeFrameStep: work of a globe frame that draws nothing of its own, run at its place in the drawing order like a layer.
#pragma once
#include <functional>
#include <utility>

#include "globe/GlobeLayer.h"

// Registered with the layers, so that the frame's order stays written in one place.
class GlobeFrameStep : public GlobeLayer
{
public:
    using Step = std::function<void(const GlobeFrameContext& frame)>;

    explicit GlobeFrameStep(Step step) : m_step(std::move(step)) {}
    void Draw(const GlobeFrameContext& frame) override
    {
        if (m_step)
            m_step(frame);
    }

private:
    Step m_step;
};
