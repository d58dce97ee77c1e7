// CompassLayer: the compass rose in the top right corner, turned with the view's heading, drawn last.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/ui/TextureImage.h"

class CompassLayer : public GlobeLayer
{
public:
    static constexpr const char* kPicture = "textures/compass.png";

    void SetUp(const GlobeFrameContext& frame) override;
    // In the frame's 2-D overlay; leaves blending on.
    void Draw(const GlobeFrameContext& frame) override;

    TextureImage m_compassTexture;
};
