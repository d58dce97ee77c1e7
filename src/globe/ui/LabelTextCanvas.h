// LabelTextCanvas: a frame's label texts composed on the processor into one picture over the window and drawn with a single quad.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "globe/OverlayPixels.h"
#include "globe/ui/PictureOverlay.h"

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

    // A text colour, as AddLine takes it.
    using Colour = uint32_t;
    static Colour ColourOf(unsigned char red, unsigned char green, unsigned char blue);

    // Starts a picture over a viewport of the size.
    void Begin(int width, int height);
    // Blends one line of Latin-1 bytes into the picture, its pen starting at the
    // window position (origin bottom left).
    void AddLine(std::string_view line, float x, float y, Colour colour);
    // The same within the picture's rows [rowLow, rowHigh) only, counting what it
    // blends in `touched`: threads that each take rows of their own may blend lines
    // into one picture at once.
    void AddLineInRows(std::string_view line, float x, float y, Colour colour, int rowLow, int rowHigh,
                       DrawnPart& touched);
    // Draws what was added since Begin over the window (2-D overlay, identity
    // model-view) and empties the picture.
    void Flush();
    // The picture as composed so far (others may draw into it before Flush).
    OverlayPixels& Picture() { return m_pixels; }

private:
    struct Glyph
    {
        float advance = 0;
        int left = 0; // bitmap offset from the pen
        int top = 0;
        int width = 0;
        int height = 0;
        // Top row first, each row padded with coverage 0 to `stride`, a multiple of 8
        // pixels, so that a glyph well inside the picture is blended several pixels at
        // a time with nothing left over.
        int stride = 0;
        std::vector<unsigned char> coverage;
    };
    std::array<Glyph, 256> m_glyphs{};
    bool m_glyphsLoaded = false;
    // How far the glyphs reach above and below the pen's line, whole pixels: a line
    // of text that cannot reach the rows asked for is passed over whole.
    int m_above = 0;
    int m_below = 0;

    OverlayPixels m_pixels;
    PictureOverlay m_overlay;
};
