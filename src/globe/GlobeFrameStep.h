// GlobeFrameStep: work of a globe frame that draws nothing of its own, run at its place in the drawing order like a layer.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "globe/GlobeLayer.h"

// Registered with the layers, so that the frame's order stays written in one place.
class GlobeFrameStep : public GlobeLayer
{
public:
    using Step = std::function<void(const GlobeFrameContext& frame)>;
    // A step that parts its work (see GlobeLayer::DrawPart): with a time, it may stop
    // once the time has passed and answer false; without, it ends its work.
    using PartedStep = std::function<bool(const GlobeFrameContext& frame,
                                          std::optional<std::chrono::steady_clock::time_point> until)>;

    explicit GlobeFrameStep(Step step) : m_step(std::move(step)) {}
    explicit GlobeFrameStep(PartedStep step) : m_parted(std::move(step)) {}
    void Draw(const GlobeFrameContext& frame) override
    {
        if (m_step)
            m_step(frame);
        else if (m_parted)
            m_parted(frame, std::nullopt);
    }
    bool DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until) override
    {
        if (m_parted)
            return m_parted(frame, until);
        Draw(frame);
        return true;
    }

private:
    Step m_step;
    PartedStep m_parted;
};
