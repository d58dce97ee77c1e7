// LinePicture: smoothed lines and round points drawn on the processor into one premultiplied picture over the view.
#pragma once
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "globe/OverlayPixels.h"

// A software renderer spends far more on each of tens of thousands of short smoothed
// lines than on one picture of them: the globe's aircraft, trails and their lines are
// drawn here and the picture is put over the view in one step. The coverage is that of
// a smoothed line: full within half the width of the line's middle, falling off over
// one pixel beyond, and cut square at the ends; a point is a disc. Later drawings
// blend over earlier ones, as the drawing calls would blend them into the window.
class LinePicture
{
public:
    struct Colour
    {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 1;
        bool operator==(const Colour&) const = default;
    };

    // Starts a picture over a view of the size, empty.
    void Begin(int width, int height);
    // A line between two window positions (origin bottom left, pixel centres at
    // halves), its colour going from the first end's to the second's.
    void AddLine(double x0, double y0, const Colour& from, double x1, double y1, const Colour& to, double width);
    void AddPoint(double x, double y, double diameter, const Colour& colour);

    int Width() const { return m_pixels.width; }
    int Height() const { return m_pixels.height; }
    // The picture and the part of it drawn on since Begin.
    const OverlayPixels& Picture() const { return m_pixels; }
    uint32_t PixelAt(int x, int y) const { return m_pixels.At(x, y); }
    int DirtyLeft() const { return m_pixels.left; }
    int DirtyRight() const { return m_pixels.right; }
    int DirtyBottom() const { return m_pixels.bottom; }
    int DirtyTop() const { return m_pixels.top; }
    bool IsEmpty() const { return m_pixels.IsEmpty(); }

private:
    static constexpr unsigned int kCoverageLevels = 255;
    struct ColourTable
    {
        uint32_t key = 0;
        bool used = false;
        std::array<uint32_t, kCoverageLevels + 1> pixels{};
    };
    // The premultiplied colour at each coverage, per colour lately used.
    struct ColourTables
    {
        std::array<ColourTable, 16> tables{};
        size_t nextTable = 0;
        size_t lastTable = 0;
        // The table of the colour, made in place of the oldest when missing, never in
        // place of the one kept.
        const uint32_t* Find(const Colour& colour, const uint32_t* keep = nullptr);
    };
    static uint32_t Premultiplied(const Colour& colour, float coverage);

    OverlayPixels m_pixels;
    ColourTables m_tables;
};
