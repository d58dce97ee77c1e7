// PictureOverlay: a premultiplied picture the size of the viewport put over the view with one texture and one quad.
#pragma once
#include "globe/OverlayPixels.h"

// Belongs to the OpenGL context it first drew in.
class PictureOverlay
{
public:
    PictureOverlay() = default;
    PictureOverlay(const PictureOverlay&) = delete;
    PictureOverlay& operator=(const PictureOverlay&) = delete;
    ~PictureOverlay() { Release(); }

    // Draws the part of the picture drawn on over the same pixels of the viewport, in
    // the 2-D overlay with an identity model-view. Texturing, blending and their
    // settings are put back; depth is neither tested nor written.
    void Draw(const OverlayPixels& picture);
    // Frees the texture (the context must be current).
    void Release();

private:
    unsigned int m_texture = 0;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};
