// CompassLayer: the compass rose in the top right corner, turned with the view's heading, drawn last.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/ui/TextureImage.h"

class GLScreen;

class CompassLayer : public GlobeLayer
{
public:
    static constexpr const char* kPicture = "textures/compass.png";

    explicit CompassLayer(GLScreen& view) : m_view(view) {}

    void SetUp(const GlobeLayerContext& context) override;
    // Leaves blending on.
    void Draw(const GlobeLayerContext& context) override;

    TextureImage m_compassTexture;

private:
    GLScreen& m_view;
};
