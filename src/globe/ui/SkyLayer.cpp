// SkyLayer: the star box around the globe, drawn first every frame unless the globe covers the whole view.
#include "globe/ui/SkyLayer.h"

#include "globe/GlobeSphere.h"
#include "globe/ViewCulling.h"
#include "globe/ui/BackdropCache.h"
#include "globe/ui/GlMatrices.h"

void DrawSkyBox(const TextureImage& texture, double halfSize, double repeat, bool drawFaces)
{
    const double s = halfSize;
    const double r = repeat;
    struct Corner
    {
        double x, y, z, s, t;
    };
    // Each face with its corners and texture coordinates.
    const Corner corners[6][4] = {
        {{-s, -s, s, 0, 0}, {s, -s, s, r, 0}, {s, s, s, r, r}, {-s, s, s, 0, r}},
        {{-s, -s, -s, r, 0}, {-s, s, -s, r, r}, {s, s, -s, 0, r}, {s, -s, -s, 0, 0}},
        {{-s, s, -s, 0, r}, {-s, s, s, 0, 0}, {s, s, s, r, 0}, {s, s, -s, r, r}},
        {{-s, -s, -s, r, r}, {s, -s, -s, 0, r}, {s, -s, s, 0, 0}, {-s, -s, s, r, 0}},
        {{s, -s, -s, r, 0}, {s, s, -s, r, r}, {s, s, s, 0, r}, {s, -s, s, 0, 0}},
        {{-s, -s, -s, 0, 0}, {-s, -s, s, r, 0}, {-s, s, s, r, r}, {-s, s, -s, 0, r}},
    };
    glBindTexture(GL_TEXTURE_2D, texture.m_ids ? texture.m_ids[0] : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (!drawFaces)
        return;
    glBegin(GL_QUADS);
    for (const auto& face : corners)
        for (const Corner& c : face)
        {
            glTexCoord2d(c.s, c.t);
            glVertex3d(c.x, c.y, c.z);
        }
    glEnd();
}

void SkyLayer::SetUp(const GlobeFrameContext&)
{
    LoadTextureImage(m_starsTexture, kPicture);
}

void SkyLayer::Draw(const GlobeFrameContext& frame)
{
    glColor3f(1.0f, 1.0f, 1.0f);
    // Close to the ground the globe covers the whole view, and every star pixel would
    // be drawn over: the box is left out, its texture state set all the same (the
    // globe drawn next starts from it).
    bool hidden = false;
    const GlMatrices matrices = GlMatrices::Current();
    if (frame.m_globe)
        hidden = ViewCulling(matrices.modelview, matrices.projection, frame.m_globe->m_radius, frame.m_globe->m_closed)
                     .GlobeFillsView();
    // A still camera over a globe compiled before: the box and the globe as the last
    // frame drew them (the surface layer then only sets its state).
    const bool rebuild = frame.m_rebuildGlobe && *frame.m_rebuildGlobe;
    if (frame.m_backdrop && frame.m_globe && frame.m_globe->m_listBuilt && !rebuild &&
        frame.m_backdrop->Restore(BackdropCache::KeyOf(matrices)))
        hidden = true;
    DrawSkyBox(m_starsTexture, 1000000.0, 5.0, !hidden);
}
