// LinePicture: smoothed lines and round points drawn on the processor into one premultiplied picture over the view.
#include "globe/LinePicture.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace
{

inline float Clamp01(float v)
{
    return std::min(std::max(v, 0.0f), 1.0f);
}

// floor and ceil without the library call that a baseline x86-64 build makes of them;
// for values well inside the int range.
inline int FloorInt(double v)
{
    const int i = static_cast<int>(v);
    return i - (v < i);
}

inline int CeilInt(double v)
{
    const int i = static_cast<int>(v);
    return i + (v > i);
}

inline uint32_t ToByte(float v)
{
    return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

} // namespace

void LinePicture::Begin(int width, int height)
{
    m_target = &m_own;
    m_own.Begin(width, height);
    m_drawings.clear();
}

void LinePicture::BeginOver(OverlayPixels& picture)
{
    m_target = &picture;
    m_drawings.clear();
}

void LinePicture::AddLine(double x0, double y0, const Colour& from, double x1, double y1, const Colour& to,
                          double width)
{
    m_drawings.push_back(Drawing{false, x0, y0, x1, y1, from, to, width});
}

void LinePicture::AddPoint(double x, double y, double diameter, const Colour& colour)
{
    m_drawings.push_back(Drawing{true, x, y, x, y, colour, colour, diameter});
}

void LinePicture::Finish()
{
    FinishOn(true);
}

bool LinePicture::FinishOn(bool wait)
{
    if (!m_drawing)
    {
        if (m_drawings.empty())
            return true;
        const unsigned int cores = HelperBatch::Cores();
        const auto count = static_cast<unsigned int>(
            std::clamp<size_t>(m_drawings.size() / kDrawingsPerThread, 1, std::min(kMostThreads, cores)));
        m_bands.resize(count);
        for (unsigned int i = 0; i < count; ++i)
        {
            Band& band = m_bands[i];
            band.rowLow = static_cast<int>(static_cast<long>(m_target->height) * i / count);
            band.rowHigh = static_cast<int>(static_cast<long>(m_target->height) * (i + 1) / count);
            band.touched = DrawnPart{};
        }
        // Each band writes only its own rows; the drawings are only read. A few
        // drawings are drawn at once, here.
        if (count == 1)
            DrawBand(m_bands[0]);
        else
            m_drawing = std::make_unique<HelperBatch>(
                count, [this](size_t band) { DrawBand(m_bands[band]); }, wait ? count - 1 : count);
    }
    if (m_drawing)
    {
        if (!wait && !m_drawing->Ended())
            return false;
        // Gone even when a band failed: the next picture starts afresh.
        const std::unique_ptr<HelperBatch> drawing = std::move(m_drawing);
        drawing->TakeAndWait();
    }
    for (const Band& band : m_bands)
        if (!band.touched.IsEmpty())
            m_target->Touch(band.touched.left, band.touched.right, band.touched.bottom, band.touched.top);
    m_drawings.clear();
    return true;
}

void LinePicture::DrawBand(Band& band)
{
    for (const Drawing& d : m_drawings)
    {
        if (d.point)
            DrawPoint(band, d);
        else
            DrawLine(band, d);
    }
}

uint32_t LinePicture::Premultiplied(const Colour& colour, float coverage)
{
    const float a = Clamp01(colour.alpha) * coverage;
    return ToByte(Clamp01(colour.red) * a) | (ToByte(Clamp01(colour.green) * a) << 8) |
           (ToByte(Clamp01(colour.blue) * a) << 16) | (ToByte(a) << 24);
}

const uint32_t* LinePicture::ColourTables::Find(const Colour& colour, const uint32_t* keep)
{
    // The lines of a frame come in a handful of colours: one table each, kept while
    // the colour recurs.
    const uint32_t key = Premultiplied(colour, 1.0f);
    if (tables[lastTable].used && tables[lastTable].key == key)
        return tables[lastTable].pixels.data();
    for (ColourTable& table : tables)
        if (table.key == key && table.used)
        {
            lastTable = static_cast<size_t>(&table - tables.data());
            return table.pixels.data();
        }
    if (tables[nextTable].pixels.data() == keep)
        nextTable = (nextTable + 1) % tables.size();
    lastTable = nextTable;
    ColourTable& table = tables[nextTable];
    nextTable = (nextTable + 1) % tables.size();
    table.key = key;
    table.used = true;
    // From the key's bytes alone, so that a table is the same whichever colour of
    // those bytes made it (each thread makes its own).
    for (unsigned int level = 0; level <= kCoverageLevels; ++level)
    {
        uint32_t rb = (key & 0x00FF00FF) * level + 0x00800080;
        rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
        uint32_t ga = ((key >> 8) & 0x00FF00FF) * level + 0x00800080;
        ga = (ga + ((ga >> 8) & 0x00FF00FF)) & 0xFF00FF00;
        table.pixels[level] = rb | ga;
    }
    return table.pixels.data();
}

void LinePicture::DrawLine(Band& band, const Drawing& line)
{
    const double x0 = line.x0;
    const double y0 = line.y0;
    const double x1 = line.x1;
    const double y1 = line.y1;
    const double width = line.size;
    const Colour& from = line.from;
    const Colour& to = line.to;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 1e-9) || !std::isfinite(length) || !(width > 0))
        return;
    const double half = width / 2;
    const double ux = dx / length;
    const double uy = dy / length;
    // What a pixel centre can lie in and still be covered: the line's rectangle grown
    // by half a pixel all round.
    const double grownAlong = 0.5;
    const double grownAcross = half + 0.5;
    const double reachX = std::fabs(ux) * grownAlong + std::fabs(uy) * grownAcross;
    const double reachY = std::fabs(uy) * grownAlong + std::fabs(ux) * grownAcross;
    if (std::max(x0, x1) + reachX < 0 || std::min(x0, x1) - reachX > m_target->width ||
        std::max(y0, y1) + reachY < band.rowLow || std::min(y0, y1) - reachY > band.rowHigh)
        return;
    const bool steep = std::fabs(dy) > std::fabs(dx);
    // Walk the longer axis ("major") pixel by pixel; at each step the pixels across
    // within the line's reach.
    const double a0 = steep ? y0 : x0;
    const double a1 = steep ? y1 : x1;
    const double b0 = steep ? x0 : y0;
    const double slope = steep ? dx / dy : dy / dx;
    const double across = std::fabs(steep ? uy : ux); // of a step across, the part square to the line
    const double reachMajor = steep ? reachY : reachX;
    // Rows are the band's only.
    const int majorLow = steep ? band.rowLow : 0;
    const int majorHigh = steep ? band.rowHigh : m_target->width;
    const int minorLow = steep ? 0 : band.rowLow;
    const int minorHigh = steep ? m_target->width : band.rowHigh;
    const double spread = grownAcross / across;
    const int firstMajor = std::max(majorLow, FloorInt(std::min(a0, a1) - reachMajor - 0.5) + 1);
    const int endMajor = std::min(majorHigh, CeilInt(std::max(a0, a1) + reachMajor - 0.5));
    if (firstMajor >= endMajor)
        return;

    // The premultiplied colours of the ends at each coverage; a line of one colour
    // (most lines) needs no mixing.
    const uint32_t* fromTable = band.tables.Find(from);
    const uint32_t* toTable = fromTable;
    if (!(from == to) && Premultiplied(from, 1.0f) != Premultiplied(to, 1.0f))
        toTable = band.tables.Find(to, fromTable);
    const bool oneColour = toTable == fromTable;
    const float fHalf = static_cast<float>(half + 0.5);
    const float fLength = static_cast<float>(length);
    const float fux = static_cast<float>(ux);
    const float fuy = static_cast<float>(uy);
    const float alongStep = steep ? fux : fuy;
    const float offStep = steep ? fuy : -fux;
    const size_t rowStep = static_cast<size_t>(m_target->width);
    const size_t pStep = steep ? 1 : rowStep;
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int major = firstMajor; major < endMajor; ++major)
    {
        const double centreMajor = major + 0.5;
        const double middle = b0 + (centreMajor - a0) * slope;
        const int low = std::max(minorLow, FloorInt(middle - spread - 0.5) + 1);
        const int high = std::min(minorHigh - 1, CeilInt(middle + spread - 0.5) - 1);
        if (low > high)
            continue;
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
        // The pixel centre relative to the first end, along and square to the line,
        // stepped across.
        const float rMajor = static_cast<float>(centreMajor - a0);
        const float rMinor = static_cast<float>(low + 0.5 - b0);
        const float rx = steep ? rMinor : rMajor;
        const float ry = steep ? rMajor : rMinor;
        float along = rx * fux + ry * fuy;
        float off = rx * fuy - ry * fux;
        uint32_t* p = steep ? &m_target->pixels[static_cast<size_t>(major) * rowStep + low]
                            : &m_target->pixels[static_cast<size_t>(low) * rowStep + major];
        for (int minor = low; minor <= high; ++minor, along += alongStep, off += offStep, p += pStep)
        {
            const float coverage =
                Clamp01(fHalf - std::fabs(off)) * Clamp01(along + 0.5f) * Clamp01(fLength - along + 0.5f);
            const unsigned int level = static_cast<unsigned int>(coverage * kCoverageLevels + 0.5f);
            if (oneColour)
            {
                *p = OverPremultiplied(*p, fromTable[level]);
                continue;
            }
            // The two ends' pixels mixed by the distance along, two channels at a time.
            const uint32_t t = static_cast<uint32_t>(Clamp01(along / fLength) * 256.0f + 0.5f);
            const uint32_t a = fromTable[level];
            const uint32_t b = toTable[level];
            const uint32_t rb = (((a & 0x00FF00FF) * (256 - t) + (b & 0x00FF00FF) * t) >> 8) & 0x00FF00FF;
            const uint32_t ga = (((a >> 8) & 0x00FF00FF) * (256 - t) + ((b >> 8) & 0x00FF00FF) * t) & 0xFF00FF00;
            *p = OverPremultiplied(*p, rb | ga);
        }
    }
    if (lowest > highest)
        return;
    if (steep)
        band.touched.Touch(lowest, highest + 1, firstMajor, endMajor);
    else
        band.touched.Touch(firstMajor, endMajor, lowest, highest + 1);
}

void LinePicture::DrawPoint(Band& band, const Drawing& point)
{
    const double x = point.x0;
    const double y = point.y0;
    const Colour& colour = point.from;
    const double radius = point.size / 2;
    if (!(radius > 0) || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
        return;
    const int left = std::max(0, FloorInt(x - radius - 1));
    const int right = std::min(m_target->width, CeilInt(x + radius + 1));
    const int bottom = std::max(band.rowLow, FloorInt(y - radius - 1));
    const int top = std::min(band.rowHigh, CeilInt(y + radius + 1));
    if (left >= right || bottom >= top)
        return;
    for (int row = bottom; row < top; ++row)
        for (int column = left; column < right; ++column)
        {
            const double distance = std::hypot(column + 0.5 - x, row + 0.5 - y);
            const float coverage = Clamp01(static_cast<float>(radius + 0.5 - distance));
            uint32_t& p = m_target->Row(row)[column];
            p = OverPremultiplied(p, Premultiplied(colour, coverage));
        }
    band.touched.Touch(left, right, bottom, top);
}
