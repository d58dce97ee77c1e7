// SurfaceLayer: the textured globe, compiled into a display list in the first frame and again after the R key.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/ui/zrSphereTexturer.h"

class GLScreen;

// Emits the globe's cells at the radius, each with its tile; cells without a tile are
// not drawn.
void BuildGlobeList(const zrSphereTexturer& texturer, double radius, bool lowSpec);

class SurfaceLayer : public GlobeLayer
{
public:
    explicit SurfaceLayer(GLScreen& view) : m_view(view) {}
    ~SurfaceLayer() override;

    // Tiles from "textures/tiles", or "textures/blank" in low-spec mode.
    void SetUp(const GlobeLayerContext& context) override;
    void Draw(const GlobeLayerContext& context) override;

    zrSphereTexturer m_texturer;
    unsigned int m_globeList = 0;

private:
    GLScreen& m_view;
};
