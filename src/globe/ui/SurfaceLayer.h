// SurfaceLayer: the textured globe, compiled into a display list in the first frame and again after the R key.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/ui/zrSphereTexturer.h"

// Emits the globe's cells at the radius, each with its tile; cells without a tile are
// not drawn. True when every cell was drawn: the surface is closed.
bool BuildGlobeList(const zrSphereTexturer& texturer, double radius, bool lowSpec);

class SurfaceLayer : public GlobeLayer
{
public:
    ~SurfaceLayer() override;

    // Tiles from "textures/tiles", or "textures/blank" in low-spec mode.
    void SetUp(const GlobeFrameContext& frame) override;
    // Calls the compiled globe, or compiles it first in the first frame and when the
    // frame asks for it again.
    void Draw(const GlobeFrameContext& frame) override;

    zrSphereTexturer m_texturer;
    unsigned int m_globeList = 0;

private:
    // Sets what the compiled globe leaves set, for a frame whose globe was put back.
    void RestoreEndState() const;
    // What the last drawn globe left: its last texture and texture coordinate.
    GLint m_endTexture = 0;
    GLfloat m_endTexCoord[4] = {0, 0, 0, 1};
};
