// GlobeLayerStack: the globe's layers in drawing order, registered once, set up, updated and drawn by one loop each.
#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "globe/GlobeLayer.h"

// When a layer is set up in the first frame.
enum class GlobeSetUpOrder
{
    InDrawingOrder,
    // Before every layer set up in drawing order, in the order these were added:
    // quick loads that may end the program, ahead of slow ones.
    First,
};

class GlobeLayerStack
{
public:
    // Takes the layer and draws it after every layer added before it. Returns the
    // layer, for the owner's own use.
    GlobeLayer& Add(std::unique_ptr<GlobeLayer> layer, GlobeSetUpOrder setUp = GlobeSetUpOrder::InDrawingOrder);

    void SetUp(const GlobeFrameContext& frame);
    void Update(const GlobeFrameContext& frame);
    void Draw(const GlobeFrameContext& frame);
    // Draws the layers from `next` on, at least one (or a part of one that parts its
    // work), until the time given has passed (all of them without a time); `next` is
    // left where the next call goes on, for a frame drawn over several turns of the
    // event loop. True once every layer has drawn.
    bool DrawOn(size_t& next, const GlobeFrameContext& frame,
                std::optional<std::chrono::steady_clock::time_point> until);

    size_t Count() const { return m_drawing.size(); }
    // The layer at a place in drawing order.
    GlobeLayer& At(size_t index) const { return *m_drawing.at(index); }
    // Destroys the layers, the last set up first.
    void Clear();
    ~GlobeLayerStack() { Clear(); }

private:
    // The loops go by index: a layer may add another while it draws (from a nested
    // event loop), and the new one runs from then on.
    std::vector<std::unique_ptr<GlobeLayer>> m_drawing; // owned, in drawing order
    std::vector<GlobeLayer*> m_setUp;                   // the same layers, in set-up order
    size_t m_firstCount = 0;                            // the leading entries of m_setUp added as First
};
