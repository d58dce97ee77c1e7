// LabelTextCanvas: a frame's label texts composed on the processor into one picture over the window and drawn with a single quad.
#include "globe/ui/LabelTextCanvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "globe/CoverageBlend.h"

// The pixels are handed to OpenGL as RGBA bytes.
static_assert(std::endian::native == std::endian::little);

namespace
{

constexpr unsigned int kGlyphCount = 256;

} // namespace

bool LabelTextCanvas::LoadGlyphs(const char* fontPath, unsigned int size)
{
    m_glyphsLoaded = false;
    m_glyphs.fill(Glyph{}); // none left from another size
    m_above = 0;
    m_below = 0;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    const bool ok = FT_New_Face(library, fontPath, 0, &face) == 0 &&
                    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size) * 64, 72, 72) == 0;
    for (unsigned int code = 0; ok && code < kGlyphCount; ++code)
    {
        // As the label font loads its glyphs: outlines without hinting (no embedded
        // bitmaps), rendered in grey.
        if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        Glyph& g = m_glyphs[code];
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.stride = (g.width + 7) / 8 * 8;
        g.coverage.assign(static_cast<size_t>(g.stride) * g.height, 0);
        for (int row = 0; row < g.height; ++row)
            std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, g.width,
                        g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.stride);
        m_above = std::max(m_above, g.top);
        m_below = std::max(m_below, g.height - g.top);
    }
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    m_glyphsLoaded = ok;
    return ok;
}

void LabelTextCanvas::Release()
{
    m_overlay.Release();
}

void LabelTextCanvas::Begin(int width, int height)
{
    m_pixels.Begin(width, height);
}

LabelTextCanvas::Colour LabelTextCanvas::ColourOf(unsigned char red, unsigned char green, unsigned char blue)
{
    return CoverageColour(red, green, blue);
}

void LabelTextCanvas::AddLine(std::string_view line, float x, float y, Colour colour)
{
    AddLineInRows(line, x, y, colour, 0, m_pixels.height, m_pixels);
}

void LabelTextCanvas::AddLineInRows(std::string_view line, float x, float y, Colour colour, int rowLow, int rowHigh,
                                    DrawnPart& touched)
{
    // A glyph's rows lie within [floor(y) - below, floor(y) + above + 1).
    const int baseline = static_cast<int>(std::floor(y));
    if (baseline + m_above + 1 <= rowLow || baseline - m_below >= rowHigh)
        return;
    float pen = x;
    for (const char c : line)
    {
        const Glyph& g = m_glyphs[static_cast<unsigned char>(c)];
        // Whole pixels, as the font places its glyphs: the bitmap's top row at top - 1.
        const int left = static_cast<int>(std::floor(pen + g.left));
        const int top = static_cast<int>(std::floor(y + g.top));
        pen += g.advance;
        // The part of the bitmap inside the picture's rows asked for (bitmap row r
        // lies on picture row top - 1 - r).
        const int firstColumn = std::max(0, -left);
        const int endColumn = std::min(g.width, m_pixels.width - left);
        const int firstRow = std::max(0, top - std::min(rowHigh, m_pixels.height));
        const int endRow = std::min(g.height, top - std::max(rowLow, 0));
        if (firstColumn >= endColumn || firstRow >= endRow)
            continue;
        // Source over, premultiplied. A glyph whose padded rows lie inside the picture
        // is blended whole with its padding (coverage 0 changes no pixel), else row by row.
        uint32_t* pixels = m_pixels.Row(top - 1 - firstRow) + left + firstColumn;
        const unsigned char* coverage = &g.coverage[static_cast<size_t>(firstRow) * g.stride + firstColumn];
        if (firstColumn == 0 && left + g.stride <= m_pixels.width)
            BlendCoverageBlock(pixels, -static_cast<std::ptrdiff_t>(m_pixels.width), coverage, g.stride,
                               endRow - firstRow, g.stride / 8, colour);
        else
            for (int row = firstRow; row < endRow; ++row, pixels -= m_pixels.width, coverage += g.stride)
                BlendCoverageRun(pixels, coverage, endColumn - firstColumn, colour);
        touched.Touch(left + firstColumn, left + endColumn, top - endRow, top - firstRow);
    }
}

void LabelTextCanvas::Flush()
{
    if (m_pixels.IsEmpty())
        return;
    m_overlay.Draw(m_pixels);
    // Empty what was drawn, for the next texts.
    m_pixels.Begin(m_pixels.width, m_pixels.height);
}
