// GlSavedState: the few pieces of OpenGL state a drawing step changes, saved when it begins and put back when it ends.
#pragma once
#include <GL/gl.h>

#ifndef GL_BLEND_SRC_RGB
#define GL_BLEND_DST_RGB 0x80C8
#define GL_BLEND_SRC_RGB 0x80C9
#define GL_BLEND_DST_ALPHA 0x80CA
#define GL_BLEND_SRC_ALPHA 0x80CB
#endif

// The separate blend factors are part of OpenGL 1.4, which every driver the globe
// runs on has (it asks for mipmaps made on upload, of the same version); exported by
// the GL library.
extern "C" void glBlendFuncSeparate(GLenum sourceRgb, GLenum destinationRgb, GLenum sourceAlpha,
                                    GLenum destinationAlpha);

// In place of glPushAttrib and glPopAttrib: the driver keeps a block of several
// megabytes for every level of the attribute stack ever used, for as long as the
// context lives, while the steps that draw the labels and the place marks change a
// handful of values. Only the pieces named are saved and put back; the texture pieces
// are those of the active texture unit.
class GlSavedState
{
public:
    enum Piece : unsigned
    {
        kDepthTest = 1u << 0,      // GL_DEPTH_TEST enabled
        kDepthWrites = 1u << 1,    // the depth write mask
        kTexture2D = 1u << 2,      // GL_TEXTURE_2D enabled
        kBlend = 1u << 3,          // GL_BLEND enabled
        kBlendFunction = 1u << 4,  // the blend factors
        kTextureBinding = 1u << 5, // the bound 2-D texture
        kTextureEnvMode = 1u << 6, // GL_TEXTURE_ENV_MODE
        kTextureCoords = 1u << 7,  // the current texture coordinates
    };

    // Needs a current context.
    explicit GlSavedState(unsigned pieces);
    ~GlSavedState();
    GlSavedState(const GlSavedState&) = delete;
    GlSavedState& operator=(const GlSavedState&) = delete;

private:
    unsigned m_pieces;
    GLboolean m_depthTest = GL_FALSE;
    GLboolean m_depthWrites = GL_TRUE;
    GLboolean m_texture2D = GL_FALSE;
    GLboolean m_blend = GL_FALSE;
    GLint m_blendSourceRgb = GL_ONE;
    GLint m_blendDestinationRgb = GL_ZERO;
    GLint m_blendSourceAlpha = GL_ONE;
    GLint m_blendDestinationAlpha = GL_ZERO;
    GLint m_textureBinding = 0;
    GLint m_textureEnvMode = GL_MODULATE;
    GLfloat m_textureCoords[4] = {0.0f, 0.0f, 0.0f, 1.0f};
};
