// SurfaceLayer: the textured globe, compiled into a display list in the first frame and again after the R key.
#include "globe/ui/SurfaceLayer.h"

#include "config/GlobalConfig.h"
#include "globe/EarthTileGrid.h"
#include "globe/GlobeSphere.h"
#include "globe/ui/BackdropCache.h"
#include "globe/ui/GlMatrices.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace
{
bool LowSpec()
{
    return g_globalConfig && g_globalConfig->m_lowSpec;
}
} // namespace

bool BuildGlobeList(const zrSphereTexturer& texturer, double radius, bool lowSpec)
{
    const EarthTileGridSize size = EarthTileGridSizeFor(lowSpec);
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glColor3f(1.0f, 1.0f, 1.0f);
    glPolygonMode(GL_FRONT, GL_FILL);
    const std::vector<GlobeQuad> quads =
        BuildGlobeQuads(size, radius,
                        [&texturer](int band, int column) { return texturer.TileAt(band, column) != nullptr; });
    GLuint bound = 0;
    bool open = false;
    for (const GlobeQuad& quad : quads)
    {
        // A tile in a shared texture takes its own part of it.
        const TileTexture texture = texturer.TextureOf(quad.band, quad.column);
        const TilePlacement& at = texture.placement;
        if (texture.name != bound || !open)
        {
            if (open)
                glEnd();
            glBindTexture(GL_TEXTURE_2D, texture.name);
            bound = texture.name;
            glBegin(GL_QUADS);
            open = true;
        }
        // Strip order 0 1 2 3 is the quad 0 1 3 2.
        for (int k : {0, 1, 3, 2})
        {
            const GlobeVertex& v = quad.vertices[k];
            glTexCoord2f(at.s0 + v.s * at.sScale, at.t0 + v.t * at.tScale);
            glVertex3f(static_cast<float>(v.point.x), static_cast<float>(v.point.y), static_cast<float>(v.point.z));
        }
    }
    if (open)
        glEnd();
    glDisable(GL_TEXTURE_2D);
    // Nine quads a cell.
    return quads.size() == 9u * static_cast<size_t>(size.bandSteps + 1) * static_cast<size_t>(size.columnSteps + 1);
}

SurfaceLayer::~SurfaceLayer()
{
    if (m_globeList != 0)
        glDeleteLists(m_globeList, 1);
}

void SurfaceLayer::SetUp(const GlobeFrameContext&)
{
    m_texturer.LoadTextureTiles(LowSpec() ? "textures/blank" : "textures/tiles");
    m_globeList = glGenLists(1);
}

void SurfaceLayer::Draw(const GlobeFrameContext& frame)
{
    GlobeSphere& globe = *frame.m_globe;
    const bool rebuild = frame.m_rebuildGlobe && *frame.m_rebuildGlobe;
    if (frame.m_backdrop && frame.m_backdrop->TakeRestored() && !rebuild)
    {
        // Put back with the box: only the state the compiled globe leaves.
        RestoreEndState();
        return;
    }
    if (globe.m_listBuilt && !rebuild)
    {
        glCallList(m_globeList);
    }
    else
    {
        glNewList(m_globeList, GL_COMPILE);
        globe.m_closed = BuildGlobeList(m_texturer, globe.m_radius, LowSpec());
        glEndList();
        glCallList(m_globeList);
        globe.m_listBuilt = true;
    }
    if (frame.m_rebuildGlobe)
        *frame.m_rebuildGlobe = false;
    if (frame.m_backdrop)
    {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_endTexture);
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, m_endTexCoord);
        frame.m_backdrop->Store(BackdropCache::KeyOf(GlMatrices::Current()));
    }
}

void SurfaceLayer::RestoreEndState() const
{
    // What the compiled globe sets on its way: texturing on, clamped wrapping on the
    // texture bound before it, white, filled fronts; it ends with its last tile's
    // texture bound, that tile's last coordinate current and texturing off.
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glColor3f(1.0f, 1.0f, 1.0f);
    glPolygonMode(GL_FRONT, GL_FILL);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_endTexture));
    glTexCoord4fv(m_endTexCoord);
    glDisable(GL_TEXTURE_2D);
}
