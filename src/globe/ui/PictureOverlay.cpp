// PictureOverlay: a premultiplied picture the size of the viewport put over the view with one texture, only where it holds drawn pixels.
#include "globe/ui/PictureOverlay.h"

#include <GL/gl.h>

#include "globe/ui/GlSavedState.h"

// Blends a viewport-sized picture over the view with one quad for each run that NonEmptyTileRuns
// finds. The texture outlives the call: Draw makes it at first use, replaces it through Release
// when the picture's width or height changes, and otherwise only sends the picture's drawn
// rectangle again. Texels outside that rectangle are undefined or left from earlier frames, so the
// quads rely on the runs lying inside it.
void PictureOverlay::Release()
{
    if (m_texture != 0)
    {
        GLuint name = m_texture;
        glDeleteTextures(1, &name);
        m_texture = 0;
    }
    m_textureWidth = m_textureHeight = 0;
}

void PictureOverlay::Draw(const OverlayPixels& picture)
{
    // Reset before the early return, so that an empty picture reports 0 and not the last count.
    m_pixelsCovered = 0;
    NonEmptyTileRuns(picture, m_runs);
    if (m_runs.empty())
        return;
    const int width = picture.width;
    const int height = picture.height;
    const int left = picture.left;
    const int right = picture.right;
    const int bottom = picture.bottom;
    const int top = picture.top;
    // Has to exist before the first bind below, since it holds the caller's binding and modes
    // until the end of the method.
    const GlSavedState saved(GlSavedState::kTexture2D | GlSavedState::kBlend | GlSavedState::kBlendFunction |
                             GlSavedState::kTextureBinding | GlSavedState::kTextureEnvMode |
                             GlSavedState::kTextureCoords | GlSavedState::kDepthTest | GlSavedState::kDepthWrites);
    if (m_texture == 0 || m_textureWidth != width || m_textureHeight != height)
    {
        Release();
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        // Only allocates: the texels stay undefined until the upload below fills the drawn
        // rectangle.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        m_texture = name;
        m_textureWidth = width;
        m_textureHeight = height;
    }
    const int w = right - left;
    const int h = top - bottom;
    // Unpack settings are client state, which the flags above don't name. A row length left behind
    // would skew later uploads that set only the alignment.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, left);
    // With width 800, left 10 and bottom 20, reading starts at pixel 20 x 800 + 10 = 16010.
    glPixelStorei(GL_UNPACK_SKIP_ROWS, bottom);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, w, h, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glPopClientAttrib();

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // the picture is premultiplied
    glBegin(GL_QUADS);
    for (const OverlayRect& run : m_runs)
    {
        // A run from 64 to 128 in a picture 256 wide gives 0.25 to 0.5, so each texel lands on its
        // own pixel.
        const float s0 = static_cast<float>(run.left) / width;
        const float s1 = static_cast<float>(run.right) / width;
        const float t0 = static_cast<float>(run.bottom) / height;
        const float t1 = static_cast<float>(run.top) / height;
        glTexCoord2f(s0, t0);
        glVertex2i(run.left, run.bottom);
        glTexCoord2f(s1, t0);
        glVertex2i(run.right, run.bottom);
        glTexCoord2f(s1, t1);
        glVertex2i(run.right, run.top);
        glTexCoord2f(s0, t1);
        glVertex2i(run.left, run.top);
        m_pixelsCovered += static_cast<size_t>(run.right - run.left) * static_cast<size_t>(run.top - run.bottom);
    }
    glEnd();
}
