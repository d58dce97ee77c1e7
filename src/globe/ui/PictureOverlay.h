// PictureOverlay: a premultiplied picture the size of the viewport put over the view with one texture, only where it holds drawn pixels.
#pragma once
#include <cstddef>
#include <vector>

#include "globe/OverlayPixels.h"
#include "globe/OverlayTiles.h"

// Belongs to the OpenGL context it first drew in.
class PictureOverlay
{
public:
    PictureOverlay() = default;
    PictureOverlay(const PictureOverlay&) = delete;
    PictureOverlay& operator=(const PictureOverlay&) = delete;
    ~PictureOverlay() { Release(); }

    // Draws the part of the picture drawn on over the same pixels of the viewport, in
    // the 2-D overlay with an identity model-view: the tiles of it that hold a drawn
    // pixel (OverlayTiles.h), each covering its own pixels. Texturing, blending and
    // their settings are put back; depth is neither tested nor written.
    void Draw(const OverlayPixels& picture);
    // Frees the texture (the context must be current).
    void Release();

    // The pixels the last Draw covered (for tests).
    size_t PixelsCovered() const { return m_pixelsCovered; }

private:
    std::vector<OverlayRect> m_runs;
    size_t m_pixelsCovered = 0;
    unsigned int m_texture = 0;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};
