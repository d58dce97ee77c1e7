// GlobeLayerStack: the globe's layers in drawing order, registered once, set up, updated and drawn by one loop each.
#include "globe/GlobeLayerStack.h"

#include <algorithm>

// Keeps two lists of the same layers: m_drawing owns them in drawing order, m_setUp points to them
// in set-up order. Adding fills both, set-up walks the second, updating and drawing walk the
// first, and clearing empties both together.
GlobeLayer& GlobeLayerStack::Add(std::unique_ptr<GlobeLayer> layer, GlobeSetUpOrder setUp)
{
    GlobeLayer* added = layer.get();
    m_drawing.push_back(std::move(layer));
    // Adding A, then B as First, then C, then D as First sets up B, D, A, C, while drawing stays
    // A, B, C, D.
    if (setUp == GlobeSetUpOrder::First)
        m_setUp.insert(m_setUp.begin() + static_cast<std::ptrdiff_t>(m_firstCount++), added);
    else
        m_setUp.push_back(added);
    return *added;
}

void GlobeLayerStack::SetUp(const GlobeFrameContext& frame)
{
    for (size_t i = 0; i < m_setUp.size(); ++i)
        m_setUp[i]->SetUp(frame);
}

void GlobeLayerStack::Update(const GlobeFrameContext& frame)
{
    for (size_t i = 0; i < m_drawing.size(); ++i)
        m_drawing[i]->Update(frame);
}

void GlobeLayerStack::Draw(const GlobeFrameContext& frame)
{
    size_t next = 0;
    DrawOn(next, frame, std::nullopt);
}

bool GlobeLayerStack::DrawOn(size_t& next, const GlobeFrameContext& frame,
                             std::optional<std::chrono::steady_clock::time_point> until)
{
    for (bool first = true; next < m_drawing.size(); first = false)
    {
        // The first pass skips the clock, so each call makes progress even when the time has
        // already passed.
        if (until && !first && std::chrono::steady_clock::now() >= *until)
            return false;
        GlobeLayer& layer = *m_drawing[next];
        if (!until)
            layer.Draw(frame);
        else if (!layer.DrawPart(frame, *until))
            return false;
        ++next;
    }
    return true;
}

void GlobeLayerStack::Clear()
{
    while (!m_setUp.empty())
    {
        GlobeLayer* last = m_setUp.back();
        m_setUp.pop_back();
        const auto owner =
            std::find_if(m_drawing.begin(), m_drawing.end(),
                         [last](const std::unique_ptr<GlobeLayer>& layer) { return layer.get() == last; });
        // Neither list holds the layer any more when its destructor runs.
        std::unique_ptr<GlobeLayer> doomed = std::move(*owner);
        m_drawing.erase(owner);
        doomed.reset();
    }
    m_firstCount = 0;
}
