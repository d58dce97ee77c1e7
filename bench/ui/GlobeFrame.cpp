// Benchmark of one globe frame under the display's OpenGL (Mesa's software rasteriser under Xvfb): full, low-spec and empty, and with traffic.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_GlobeFrame
//   SKYLOOM_GLOBE_LINES=opengl xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_GlobeFrame
//
// The view is 800 x 600. The full globe draws 42 x 84 tiles of 64 x 64 pixels; the
// low-spec globe 11 x 21 tiles; the empty frame clears, sets the camera and swaps with
// no layer at all. The "ratio" counter of each globe case is its time over the empty
// frame's (the first case; run it with the others). The traffic cases add 500
// aircraft in view with trails of 100 points and three-line labels (the default
// settings, the label font from the system's DejaVu Sans Mono), and
// BM_FullGlobeWith10000Labels 10,000. "process_ms" is the processor time of a frame
// over all threads (the rasteriser's included). Each case's label says how the
// aircraft's points and lines were drawn: "lines: processor" (the picture, as on a
// software renderer) or "lines: opengl"; SKYLOOM_GLOBE_LINES forces either. With a
// still camera the view puts back the star box and globe it drew before
// ("backdrop_restores" counts those frames); the "MovingCamera" traffic cases turn the
// view a little before every frame, so that each frame draws them afresh, as during a
// drag.
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>

#include "config/GlobalConfig.h"
#include "globe/ui/DefaultViewFont.h"
#include "globe/ui/GLScreen.h"
#include "model/Clock.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "session/zrDatabase.h"

namespace
{

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Pictures of the sizes a real data set has, with noise so nothing compresses away.
void WriteTextures(const std::string& folder)
{
    std::mt19937 random(7);
    auto noise = [&random](int size) {
        wxImage image(size, size);
        unsigned char* data = image.GetData();
        for (int i = 0; i < size * size * 3; ++i)
            data[i] = static_cast<unsigned char>(random() & 0xff);
        return image;
    };
    auto tiles = [&](const std::string& dir, int bands, int columns, int size) {
        std::filesystem::create_directories(dir);
        for (int b = 0; b < bands; ++b)
            for (int c = 0; c < columns; ++c)
                noise(size).SaveFile(wxString::Format("%s/%03d-%03d.jpg", dir, b, c), wxBITMAP_TYPE_JPEG);
        FILE* config = std::fopen((dir + "/config.txt").c_str(), "wb");
        std::fprintf(config, "%d-%d-jpg", bands - 1, columns - 1);
        std::fclose(config);
    };
    std::filesystem::create_directories(folder + "/textures");
    noise(512).SaveFile(folder + "/textures/stars.jpg", wxBITMAP_TYPE_JPEG);
    wxImage compass = noise(256);
    compass.InitAlpha();
    compass.SaveFile(folder + "/textures/compass.png", wxBITMAP_TYPE_PNG);
    tiles(folder + "/textures/tiles", 42, 84, 64);
    tiles(folder + "/textures/blank", 11, 21, 32);
}

void RunEventsFor(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

constexpr int kAircraft = 500;
constexpr int kTrailPoints = 100;

// A session without a receiver whose live list holds the aircraft, scattered over
// the half of the globe that the default camera shows (40 degrees about 0 N 0 E),
// each with a trail of about 550 km leading up to it and the values the default
// label shows.
std::unique_ptr<zrDatabase> MakeTraffic(int count)
{
    auto session = std::make_unique<zrDatabase>(0);
    auto* list = new zrAircraftList(nullptr);
    session->m_aircraftList = list;
    session->m_networkList = new zrNetworkList(nullptr, list);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto cell = [list](AircraftRecord& r, AircraftColumnId id) -> zrAircraftAttribute& {
        return r[list->GetColumnPosition(id)];
    };
    for (int i = 0; i < count; ++i)
    {
        AircraftRecord& r = *list->NewRecord();
        r.Add(zrAircraftAttribute(), list->GetColumns().m_descriptors.size());
        const double latitude = -40 + 80 * unit(random);
        const double longitude = -40 + 80 * unit(random);
        const double track = 360 * unit(random);
        cell(r, colHex).SetLong(0x400000 + i);
        cell(r, colHex).SetShowHex(true);
        cell(r, colHex).UpdateCachedText();
        cell(r, colRegistration).SetString(wxString::Format("G-B%03d", i));
        cell(r, colCallsign).SetString(wxString::Format("BAW%d", 100 + i));
        cell(r, colAltitude).SetInt(1000 + (i * 97) % 39000);
        cell(r, colGroundSpeed).SetInt(200 + i % 300);
        cell(r, colVerticalRate).SetInt(i % 3 == 0 ? 0 : (i % 3 == 1 ? 1200 : -800));
        cell(r, colTrack).SetDouble(track);
        cell(r, colLatitude).SetDouble(latitude);
        cell(r, colLongitude).SetDouble(longitude);
        cell(r, colLastUpdated).SetTime(Clock::Now());
        auto* trail = new Trail();
        const double north = std::cos(track * M_PI / 180.0) * 0.05;
        const double east = std::sin(track * M_PI / 180.0) * 0.05;
        for (int p = kTrailPoints; p > 0; --p)
        {
            TrailPoint point;
            point.m_lat = latitude - north * p;
            point.m_lon = longitude - east * p;
            point.m_altitudeFeet = cell(r, colAltitude).GetAsLong();
            point.m_vertical = p % 3;
            trail->m_points.push_back(point);
        }
        cell(r, colTrail).SetTrail(trail); // the list frees it
    }
    return session;
}

// A shown 800 x 600 view whose first frame (the set-up) has been drawn.
struct GlobeWindow
{
    explicit GlobeWindow(bool lowSpec, bool empty, int aircraft = 0)
    {
        g_globalConfig->m_lowSpec = lowSpec;
        if (aircraft > 0)
            session = MakeTraffic(aircraft);
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxDefaultSize);
        view = new GLScreen(frame, session.get(), wxSize(80, 80));
        if (empty)
            view->Layers().Clear();
        frame->SetClientSize(800, 600);
        frame->Show();
        RunEventsFor(300);
        view->Render();
    }
    ~GlobeWindow()
    {
        frame->Destroy();
        RunEventsFor(50);
        session.reset();
    }
    std::unique_ptr<zrDatabase> session;
    wxFrame* frame;
    GLScreen* view;
};

double g_emptyFrameSeconds = 0;

// Times each frame by hand; returns the mean.
// The processor time of the whole process (the rasteriser's threads included):
// steadier than the wall clock on a machine that others share.
double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

struct FrameCost
{
    double seconds = 0;        // wall clock
    double processSeconds = 0; // processor, all threads
};

// One frame of the view, timed by the clock and by the processor.
FrameCost TimeFrame(GLScreen* view)
{
    const auto start = std::chrono::steady_clock::now();
    const double processStart = ProcessSeconds();
    view->Render();
    return FrameCost{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                     ProcessSeconds() - processStart};
}

// Times each frame by hand; returns the means and reports the processor time as
// the counter "process_ms".
FrameCost TimeEachFrame(benchmark::State& state, GLScreen* view)
{
    FrameCost total;
    for (auto _ : state)
    {
        const FrameCost frame = TimeFrame(view);
        total.seconds += frame.seconds;
        total.processSeconds += frame.processSeconds;
        state.SetIterationTime(frame.seconds);
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const FrameCost mean{total.seconds / n, total.processSeconds / n};
    state.counters["process_ms"] = mean.processSeconds * 1000;
    return mean;
}

void BM_EmptyFrame(benchmark::State& state)
{
    GlobeWindow window(false, true);
    g_emptyFrameSeconds = TimeEachFrame(state, window.view).seconds;
}

void RatioCase(benchmark::State& state, bool lowSpec)
{
    GlobeWindow window(lowSpec, false);
    const FrameCost mean = TimeEachFrame(state, window.view);
    if (g_emptyFrameSeconds > 0)
        state.counters["ratio"] = mean.seconds / g_emptyFrameSeconds;
}

// How the view draws the aircraft's points and lines, as the case's label.
void LabelLines(benchmark::State& state, const GLScreen* view)
{
    state.SetLabel(view->m_lines == GlobeLines::OpenGL ? "lines: opengl" : "lines: processor");
}

// The globe with the traffic. Each frame keeps what the view kept from its last frame
// (its trails), as a view of the program does.
void TrafficCase(benchmark::State& state, bool lowSpec, bool movingCamera = false)
{
    LoadDefaultViewFont();
    {
        GlobeWindow window(lowSpec, false, kAircraft);
        FrameCost busy;
        const uint64_t restoresBefore = window.view->Backdrop().Restores();
        for (auto _ : state)
        {
            if (movingCamera)
                window.view->m_heading += 0.01f;
            const FrameCost b = TimeFrame(window.view);
            busy.seconds += b.seconds;
            busy.processSeconds += b.processSeconds;
            state.SetIterationTime(b.seconds);
        }
        const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["backdrop_restores"] =
            static_cast<double>(window.view->Backdrop().Restores() - restoresBefore) / n;
        state.counters["process_ms"] = busy.processSeconds / n * 1000;
        if (g_emptyFrameSeconds > 0)
            state.counters["ratio"] = busy.seconds / n / g_emptyFrameSeconds;
        LabelLines(state, window.view);
    }
    DestroyDefaultViewFont();
}

void BM_FullGlobeFrame(benchmark::State& state)
{
    RatioCase(state, false);
}

void BM_LowSpecGlobeFrame(benchmark::State& state)
{
    RatioCase(state, true);
}

void BM_FullGlobeWithTraffic(benchmark::State& state)
{
    TrafficCase(state, false);
}

void BM_LowSpecGlobeWithTraffic(benchmark::State& state)
{
    TrafficCase(state, true);
}

void BM_FullGlobeWithTrafficMovingCamera(benchmark::State& state)
{
    TrafficCase(state, false, true);
}

void BM_LowSpecGlobeWithTrafficMovingCamera(benchmark::State& state)
{
    TrafficCase(state, true, true);
}

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_FullGlobeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_LowSpecGlobeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_FullGlobeWithTraffic)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_LowSpecGlobeWithTraffic)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_FullGlobeWithTrafficMovingCamera)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_LowSpecGlobeWithTrafficMovingCamera)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp);
    wxEntryStart(argc, argv);
    std::setlocale(LC_ALL, "C");
    if (!wxTheApp || !wxTheApp->CallOnInit())
        return 2;
    wxInitAllImageHandlers();

    char pattern[] = "/tmp/skyloom-bench-globe-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    WriteTextures(folder);
    std::filesystem::create_directories(folder + "/fonts");
    std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                                    folder + "/fonts/DroidSansMono.ttf");
    g_globalConfig = new GlobalConfig("config.ini");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    delete g_globalConfig;
    g_globalConfig = nullptr;
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}

namespace
{

// A busy receiver's 10,000 aircraft, each with its label (labels on, as by default)
// and trail: the frame a still view draws again and again while the values mostly
// stay as they were.
void BM_FullGlobeWith10000Labels(benchmark::State& state)
{
    LoadDefaultViewFont();
    {
        GlobeWindow window(false, false, 10000);
        TimeEachFrame(state, window.view);
        LabelLines(state, window.view);
    }
    DestroyDefaultViewFont();
}

} // namespace

BENCHMARK(BM_FullGlobeWith10000Labels)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
