// GlobeLayerStack: the globe's layers, registered once, set up in registration order and drawn stage by stage.
#pragma once
#include <memory>
#include <vector>

#include "globe/GlobeLayer.h"
#include "globe/GlobeStage.h"

class GlobeLayerStack
{
public:
    // Takes the layer; within a stage, layers draw in the order they were added.
    // Returns the layer, for the owner's own use.
    GlobeLayer& Add(GlobeStage stage, std::unique_ptr<GlobeLayer> layer);

    void SetUp(const GlobeLayerContext& context);
    void Update(const GlobeLayerContext& context);
    void Draw(GlobeStage stage, const GlobeLayerContext& context);

    size_t Count() const { return m_layers.size(); }
    // Destroys the layers, last registered first.
    void Clear();
    ~GlobeLayerStack() { Clear(); }

private:
    struct Entry
    {
        GlobeStage stage;
        std::unique_ptr<GlobeLayer> layer;
    };
    std::vector<Entry> m_layers;
};
