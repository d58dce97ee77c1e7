// SkyLayer: the star box around the globe, drawn first every frame.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/ui/TextureImage.h"

// Draws a cube of the half size around the globe's centre with the texture repeated
// the given number of times along each edge of every face.
void DrawSkyBox(const TextureImage& texture, double halfSize, double repeat);

class SkyLayer : public GlobeLayer
{
public:
    static constexpr const char* kPicture = "textures/stars.jpg";

    void SetUp(const GlobeFrameContext& frame) override;
    void Draw(const GlobeFrameContext& frame) override;

    TextureImage m_starsTexture;
};
