// GlSavedState: the few pieces of OpenGL state a drawing step changes, saved when it begins and put back when it ends.
#include "globe/ui/GlSavedState.h"

// Only reads state, so the caller makes its changes after construction. A piece not named keeps
// its member's initial value, which the destructor does not use because it tests the same
// m_pieces.
GlSavedState::GlSavedState(unsigned pieces) : m_pieces(pieces)
{
    if (m_pieces & kDepthTest)
        m_depthTest = glIsEnabled(GL_DEPTH_TEST);
    if (m_pieces & kDepthWrites)
        glGetBooleanv(GL_DEPTH_WRITEMASK, &m_depthWrites);
    if (m_pieces & kTexture2D)
        m_texture2D = glIsEnabled(GL_TEXTURE_2D);
    if (m_pieces & kBlend)
        m_blend = glIsEnabled(GL_BLEND);
    if (m_pieces & kBlendFunction)
    {
        // Colour and alpha factors are read apart because they may have been set apart.
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_blendSourceRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_blendDestinationRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_blendSourceAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &m_blendDestinationAlpha);
    }
    // This and the other texture pieces belong to the active unit: the same unit has to be active
    // again when the object ends, or the values land on another one.
    if (m_pieces & kTextureBinding)
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_textureBinding);
    if (m_pieces & kTextureEnvMode)
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &m_textureEnvMode);
    if (m_pieces & kTextureCoords)
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, m_textureCoords);
}

namespace
{
void SetEnabled(GLenum capability, GLboolean enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}
} // namespace

// Runs at the end of the scope, early returns included, and needs the same context current as at
// construction.
GlSavedState::~GlSavedState()
{
    if (m_pieces & kDepthTest)
        SetEnabled(GL_DEPTH_TEST, m_depthTest);
    if (m_pieces & kDepthWrites)
        glDepthMask(m_depthWrites);
    if (m_pieces & kTexture2D)
        SetEnabled(GL_TEXTURE_2D, m_texture2D);
    if (m_pieces & kBlend)
        SetEnabled(GL_BLEND, m_blend);
    if (m_pieces & kBlendFunction)
    {
        // Equal pairs need only the plain call, which sets colour and alpha alike: GL_SRC_ALPHA
        // with GL_ONE_MINUS_SRC_ALPHA for both goes this way, while an alpha source of GL_ONE
        // beside it takes the separate call.
        if (m_blendSourceRgb == m_blendSourceAlpha && m_blendDestinationRgb == m_blendDestinationAlpha)
            glBlendFunc(static_cast<GLenum>(m_blendSourceRgb), static_cast<GLenum>(m_blendDestinationRgb));
        else
            glBlendFuncSeparate(static_cast<GLenum>(m_blendSourceRgb), static_cast<GLenum>(m_blendDestinationRgb),
                                static_cast<GLenum>(m_blendSourceAlpha), static_cast<GLenum>(m_blendDestinationAlpha));
    }
    if (m_pieces & kTextureBinding)
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_textureBinding));
    if (m_pieces & kTextureEnvMode)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, m_textureEnvMode);
    if (m_pieces & kTextureCoords)
        glTexCoord4fv(m_textureCoords);
}
