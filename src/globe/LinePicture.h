// LinePicture: smoothed lines and round points drawn on the processor into one premultiplied picture over the view.
#pragma once
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "globe/GrowingArray.h"
#include "globe/HelperBatch.h"
#include "globe/OverlayPixels.h"

// A software renderer spends far more on each of tens of thousands of short smoothed
// lines than on one picture of them: the globe's aircraft, trails and their lines are
// drawn here and the picture is put over the view in one step. The coverage is that of
// a smoothed line: full within half the width of the line's middle, falling off over
// one pixel beyond, and cut square at the ends; a point is a disc. Later drawings
// blend over earlier ones, as the drawing calls would blend them into the window.
// Drawings are gathered and drawn by Finish; many are shared out among threads by
// bands of rows, each band drawing every drawing in order over its own rows, so the
// picture is the one a single thread draws.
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
    // Starts drawing over a picture of another's, as it stands (the other keeps it
    // and must outlive the drawing).
    void BeginOver(OverlayPixels& picture);
    // Whether the drawings go over another's picture (BeginOver) rather than this one's.
    bool DrawsOver() const { return m_target != &m_own; }
    // Lets the other's picture go: this one's, as it stands, is the picture again.
    void EndOver() { m_target = &m_own; }
    // A line between two window positions (origin bottom left, pixel centres at
    // halves), its colour going from the first end's to the second's.
    void AddLine(double x0, double y0, const Colour& from, double x1, double y1, const Colour& to, double width);
    void AddPoint(double x, double y, double diameter, const Colour& colour);
    // Draws what was added since Begin or the last Finish.
    void Finish();
    // The same over several calls, for a frame drawn over several turns of the event
    // loop: the first call hands the bands to the helper threads; a call answers true
    // once every band is drawn (as Finish leaves the picture), and does not wait for
    // them unless told to, when it draws those no helper has begun itself. So the
    // window's thread draws none while the loop goes on: on a loaded machine the
    // drawing of a band takes many times its processor time. Nothing else may touch
    // the picture until it answers true.
    bool FinishOn(bool wait);

    // Fewer drawings than this to a thread are drawn by the calling thread alone.
    static constexpr size_t kDrawingsPerThread = 4000;
    static constexpr unsigned int kMostThreads = 4;

    int Width() const { return m_target->width; }
    int Height() const { return m_target->height; }
    // The picture and the part of it drawn on since Begin.
    const OverlayPixels& Picture() const { return *m_target; }
    uint32_t PixelAt(int x, int y) const { return m_target->At(x, y); }
    int DirtyLeft() const { return m_target->left; }
    int DirtyRight() const { return m_target->right; }
    int DirtyBottom() const { return m_target->bottom; }
    int DirtyTop() const { return m_target->top; }
    bool IsEmpty() const { return m_target->IsEmpty(); }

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

    struct Drawing
    {
        bool point = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Colour from, to;
        double size = 0; // the line's width or the point's diameter
    };
    // One thread's rows [rowLow, rowHigh), its colour tables and what it drew on.
    struct Band
    {
        int rowLow = 0;
        int rowHigh = 0;
        ColourTables tables;
        DrawnPart touched;
    };
    void DrawBand(Band& band);
    void DrawLine(Band& band, const Drawing& line);
    void DrawPoint(Band& band, const Drawing& point);

    OverlayPixels m_own;
    OverlayPixels* m_target = &m_own; // the picture drawn on
    // Kept from picture to picture: hundreds of thousands at thousands of aircraft.
    GrowingArray<Drawing> m_drawings;
    std::vector<Band> m_bands;
    // The bands being drawn, until FinishOn has them all; last, so that it waits for
    // them before what they draw from goes.
    std::unique_ptr<HelperBatch> m_drawing;
};
