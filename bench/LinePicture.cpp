// The globe's lines drawn on the processor: a frame of trails as a busy view has them
// (short steps of about two pixels, strips of a few colours, some fading from one
// colour to the next), at 500 and 10,000 aircraft over a 1280 x 1024 view; and the
// height lines of long trails, cut where the globe hides them before they are drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "globe/LinePicture.h"
#include "globe/OverlayLines.h"
#include "globe/SphereGeometry.h"

namespace
{

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

struct Line
{
    double x0, y0, x1, y1;
    LinePicture::Colour from, to;
};

// Each aircraft's trail: a wandering strip of 24 steps of about 2.1 pixels.
std::vector<Line> MakeTrails(int aircraft)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const LinePicture::Colour colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                           {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0.5f, 0, 1}};
    std::vector<Line> lines;
    for (int a = 0; a < aircraft; ++a)
    {
        double x = unit(random) * kWidth;
        double y = unit(random) * kHeight;
        double heading = unit(random) * 6.283;
        size_t colour = static_cast<size_t>(unit(random) * 6);
        for (int step = 0; step < 24; ++step)
        {
            heading += (unit(random) - 0.5) * 0.2;
            const double nx = x + 2.1 * std::cos(heading);
            const double ny = y + 2.1 * std::sin(heading);
            // One step in eight goes from one altitude's colour to the next.
            const size_t next = step % 8 == 7 ? (colour + 1) % 6 : colour;
            lines.push_back(Line{x, y, nx, ny, colours[colour], colours[next]});
            colour = next;
            x = nx;
            y = ny;
        }
    }
    return lines;
}

void BM_TrailsPicture(benchmark::State& state)
{
    const std::vector<Line> lines = MakeTrails(static_cast<int>(state.range(0)));
    LinePicture picture;
    for (auto _ : state)
    {
        picture.Begin(kWidth, kHeight);
        for (const Line& line : lines)
            picture.AddLine(line.x0, line.y0, line.from, line.x1, line.y1, line.to, 2.0);
        picture.Finish();
        benchmark::DoNotOptimize(picture.PixelAt(kWidth / 2, kHeight / 2));
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// 500 aircraft in the middle of the globe's near side with trails of 1,000 points in
// three dimensions: a height line every tenth point, from the point (1 to 12 km up)
// down to just under the surface, as the trail strips make them. The view looks
// straight down on 0 N 0 E from 20,000 km, 10 km a pixel. What is timed is the lines'
// way into the picture (hidden or not, and where they end), not their drawing.
void BM_HeightLinesCut(benchmark::State& state)
{
    constexpr double kRadius = 6371;
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<StripVertex> vertices;
    std::vector<unsigned int> pairs;
    for (int a = 0; a < 500; ++a)
    {
        const double latitude = -40 + 80 * unit(random);
        const double longitude = -40 + 80 * unit(random);
        const double altitude = 1 + 11 * unit(random);
        for (int p = 0; p < 100; ++p)
        {
            StripVertex top;
            top.red = 1;
            top.alpha = 0.36f;
            top.point = GetSpherePoint(kRadius + altitude, latitude - 0.01 * p, longitude - 0.01 * p);
            StripVertex foot = top;
            foot.point = top.point * ((kRadius - 100) / top.point.Length());
            pairs.push_back(static_cast<unsigned int>(vertices.size()));
            pairs.push_back(static_cast<unsigned int>(vertices.size() + 1));
            vertices.push_back(top);
            vertices.push_back(foot);
        }
    }
    // Straight down the y axis: x east onto the window's x, z (south) onto its y.
    ScreenTransform screen;
    const double matrix[16] = {1.0 / 6400, 0, 0, 0, 0, 0, 0, 0, 0, -1.0 / 5120, 0, 0, 0, 0, 0, 1};
    std::copy(std::begin(matrix), std::end(matrix), std::begin(screen.matrix));
    const double viewport[4] = {0, 0, kWidth, kHeight};
    std::copy(std::begin(viewport), std::end(viewport), std::begin(screen.viewport));
    LinePicture picture;
    OverlayLines overlay(screen, GlobePoint{0, 20000, 0}, kRadius, picture);
    for (auto _ : state)
    {
        picture.Begin(kWidth, kHeight); // drops the lines added before, undrawn
        overlay.AddLines(vertices, pairs, 2.0);
    }
    state.counters["lines"] = static_cast<double>(pairs.size() / 2);
}

// A picture whose lines outgrow what it held before, as a long session's trails do: a
// million lines added to a new picture. "longest_add_ms" is the longest a single line
// took to add (the frame's thread waits that long at once); the time is the whole
// million's.
void BM_DrawingsGrowing(benchmark::State& state)
{
    constexpr size_t kLines = 1000000;
    const LinePicture::Colour colour{1, 0.5f, 0, 1};
    double longest = 0;
    for (auto _ : state)
    {
        LinePicture picture;
        picture.Begin(kWidth, kHeight);
        for (size_t i = 0; i < kLines; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            picture.AddLine(i % kWidth, 10, colour, i % kWidth + 2.0, 12, colour, 2.0);
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        picture.Begin(kWidth, kHeight); // undrawn; the picture goes with the loop
        state.ResumeTiming();
    }
    state.counters["longest_add_ms"] = longest * 1000;
}

} // namespace

// Wall time with the picture's own threads; the processor time over them all is
// "CPU" only for the calling thread, so both are shown: the real time is the frame's.
BENCHMARK(BM_TrailsPicture)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK(BM_HeightLinesCut)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK(BM_DrawingsGrowing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
