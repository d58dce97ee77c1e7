// LabelTextCanvas: a frame's label texts composed on the processor into one picture over the window and drawn with a single quad.
#pragma once
#include <wx/colour.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The label font's Latin-1 glyphs are rendered once, laid out as the font lays them
// out (the same outlines, size and pixel-aligned placement), and blended into the
// picture in the order the texts come, as the drawing calls would blend them into
// the window. A software renderer spends far more on thousands of small glyph
// quads than on one picture. Belongs to the OpenGL context it first drew in.
class LabelTextCanvas
{
public:
    LabelTextCanvas() = default;
    LabelTextCanvas(const LabelTextCanvas&) = delete;
    LabelTextCanvas& operator=(const LabelTextCanvas&) = delete;
    ~LabelTextCanvas() { Release(); }

    // Renders character codes 0 to 255 of the font file at the size (points at 72
    // dpi, so pixels). False when the file cannot be read.
    bool LoadGlyphs(const char* fontPath, unsigned int size);
    bool HasGlyphs() const { return m_glyphsLoaded; }
    // Frees the texture (the context must be current).
    void Release();

    // Starts a picture over a viewport of the size.
    void Begin(int width, int height);
    // Blends one line into the picture, its pen starting at the window position
    // (origin bottom left). False, and nothing drawn, when a character lies beyond
    // the glyphs.
    bool AddLine(const wxString& line, float x, float y, const wxColour& colour);
    // Draws what was added since Begin over the window (2-D overlay, identity
    // model-view) and empties the picture.
    void Flush();

private:
    struct Glyph
    {
        float advance = 0;
        int left = 0; // bitmap offset from the pen
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<unsigned char> coverage; // top row first
    };
    std::array<Glyph, 256> m_glyphs{};
    bool m_glyphsLoaded = false;

    int m_width = 0;
    int m_height = 0;
    // The colour premultiplied by every coverage, per colour used.
    const uint32_t* ColourTable(const wxColour& colour);

    // Premultiplied pixels, bottom row first, bytes red, green, blue, alpha in memory
    // order (as OpenGL reads RGBA bytes on a little-endian machine).
    std::vector<uint32_t> m_pixels;
    std::vector<std::pair<uint32_t, std::array<uint32_t, 256>>> m_colourTables;
    // What the texts touched since the last flush: [left, right) x [bottom, top).
    int m_dirtyLeft = 0;
    int m_dirtyRight = 0;
    int m_dirtyBottom = 0;
    int m_dirtyTop = 0;
    unsigned int m_texture = 0;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};
