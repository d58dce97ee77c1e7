// MarkerBatch: a batch put together from parts, as a frame read in runs on several threads makes it, draws as the batch made at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "globe/LinePicture.h"
#include "globe/OverlayLines.h"
#include "globe/SphereGeometry.h"
#include "globe/ui/MarkerBatch.h"

namespace
{

constexpr double kRadius = 6371;

StripVertex Vertex(float red, float green, float alpha, double latitude, double longitude)
{
    StripVertex v;
    v.red = red;
    v.green = green;
    v.blue = 0.5f;
    v.alpha = alpha;
    v.point = GetSpherePoint(kRadius + 10, latitude, longitude);
    return v;
}

// One aircraft's share: a point marker, a strip and a lone line, over the same few
// pixels as every other aircraft's, in colours of its own, half see-through: the
// picture shows the order they were added in.
void AddAircraft(MarkerBatch& batch, int i)
{
    GlobeMarker marker(nullptr);
    marker.m_markerType = kMarkerPoint;
    marker.m_colour = wxColour(static_cast<unsigned char>(40 * i), 200, static_cast<unsigned char>(250 - 40 * i));
    marker.m_size = static_cast<float>(4 + i);
    marker.m_position = GetSpherePoint(kRadius + 10, 0.1 * i, 0);
    batch.AddMarker(marker);
    const float shade = 0.15f * static_cast<float>(i);
    batch.AddStrip({Vertex(shade, 1 - shade, 0.6f, -2, -3), Vertex(1 - shade, shade, 0.6f, 0, i - 2.0),
                    Vertex(shade, shade, 0.6f, 2, 3)});
    batch.AddLine(Vertex(1, shade, 0.5f, -1, 2 - i), Vertex(0, 1 - shade, 0.5f, 1, i - 2.0));
}

std::vector<uint32_t> Picture(const MarkerBatch& batch)
{
    // Seen from 20,000 km straight down on 0 N 0 E, 10 km a pixel, the centre at (100, 100).
    ScreenTransform screen;
    const double m[16] = {1.0 / 1000, 0, 0, 0, 0, 0, 0, 0, 0, -1.0 / 1000, 0, 0, 0, 0, 0, 1};
    std::copy(std::begin(m), std::end(m), std::begin(screen.matrix));
    const double viewport[4] = {0, 0, 200, 200};
    std::copy(std::begin(viewport), std::end(viewport), std::begin(screen.viewport));
    LinePicture picture;
    picture.Begin(200, 200);
    OverlayLines lines(screen, GlobePoint{0, 20000, 0}, kRadius, picture);
    batch.DrawInto(lines, 2.0);
    picture.Finish();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            pixels.push_back(picture.PixelAt(x, y));
    return pixels;
}

} // namespace

TEST(MarkerBatchTest, ABatchPutTogetherFromPartsDrawsAsTheOneMadeAtOnce)
{
    MarkerBatch atOnce;
    for (int i = 0; i < 5; ++i)
        AddAircraft(atOnce, i);
    const std::vector<uint32_t> expected = Picture(atOnce);
    ASSERT_NE(std::count(expected.begin(), expected.end(), 0u), static_cast<long>(expected.size()));

    // Parts as runs make them: some empty, the first point marker (whose size every
    // point takes) in a later part.
    const std::vector<std::vector<int>> splits = {{0, 1, 2, 3, 4, 5}, {0, 2, 5}, {0, 0, 1, 4, 4, 5}};
    for (const std::vector<int>& split : splits)
    {
        MarkerBatch joined;
        MarkerBatch empty;
        joined.Append(empty);
        for (size_t part = 0; part + 1 < split.size(); ++part)
        {
            MarkerBatch piece;
            for (int i = split[part]; i < split[part + 1]; ++i)
                AddAircraft(piece, i);
            joined.Append(piece);
        }
        EXPECT_EQ(Picture(joined), expected) << split.size() - 1 << " parts";
    }

    // Out of order, the picture is another.
    MarkerBatch reversed;
    for (int i = 4; i >= 0; --i)
    {
        MarkerBatch piece;
        AddAircraft(piece, i);
        reversed.Append(piece);
    }
    EXPECT_NE(Picture(reversed), expected);
}
