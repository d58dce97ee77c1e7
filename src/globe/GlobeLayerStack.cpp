// GlobeLayerStack: the globe's layers, registered once, set up in registration order and drawn stage by stage.
#include "globe/GlobeLayerStack.h"

GlobeLayer& GlobeLayerStack::Add(GlobeStage stage, std::unique_ptr<GlobeLayer> layer)
{
    m_layers.push_back(Entry{stage, std::move(layer)});
    return *m_layers.back().layer;
}

void GlobeLayerStack::SetUp(const GlobeLayerContext& context)
{
    for (Entry& entry : m_layers)
        entry.layer->SetUp(context);
}

void GlobeLayerStack::Update(const GlobeLayerContext& context)
{
    for (GlobeStage stage : kGlobeStages)
        for (Entry& entry : m_layers)
            if (entry.stage == stage)
                entry.layer->Update(context);
}

void GlobeLayerStack::Draw(GlobeStage stage, const GlobeLayerContext& context)
{
    for (Entry& entry : m_layers)
        if (entry.stage == stage)
            entry.layer->Draw(context);
}

void GlobeLayerStack::Clear()
{
    while (!m_layers.empty())
        m_layers.pop_back();
}
