// SkyLayer: the star box around the globe, drawn first every frame unless the globe covers the whole view.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/ui/TextureImage.h"

// Draws a cube of the half size around the globe's centre with the texture repeated
// the given number of times along each edge of every face. Without the faces only
// the texture and its wrapping are set, as drawing them would leave them.
void DrawSkyBox(const TextureImage& texture, double halfSize, double repeat, bool drawFaces = true);

class SkyLayer : public GlobeLayer
{
public:
    static constexpr const char* kPicture = "textures/stars.jpg";

    void SetUp(const GlobeFrameContext& frame) override;
    void Draw(const GlobeFrameContext& frame) override;

    TextureImage m_starsTexture;
};
