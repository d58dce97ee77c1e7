// The globe's lines drawn on the processor: a frame of trails as a busy view has them
// (short steps of about two pixels, strips of a few colours, some fading from one
// colour to the next), at 500 and 10,000 aircraft over a 1280 x 1024 view.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "globe/LinePicture.h"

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
    const LinePicture::Colour colours[] = {
        {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0.5f, 0, 1}};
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

} // namespace

// Wall time with the picture's own threads; the processor time over them all is
// "CPU" only for the calling thread, so both are shown: the real time is the frame's.
BENCHMARK(BM_TrailsPicture)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
