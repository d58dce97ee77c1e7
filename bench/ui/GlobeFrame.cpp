// Benchmark of one globe frame under the display's OpenGL (Mesa's software rasteriser under Xvfb): full, low-spec and empty.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_GlobeFrame
//
// The view is 800 x 600. The full globe draws 42 x 84 tiles of 64 x 64 pixels; the
// low-spec globe 11 x 21 tiles; the empty frame clears, sets the camera and swaps with
// no layer at all. The "ratio" counter of each globe case is its time over the empty
// frame's (the first case; run it with the others).
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>

#include "config/GlobalConfig.h"
#include "globe/ui/GLScreen.h"

namespace {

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
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

// A shown 800 x 600 view whose first frame (the set-up) has been drawn.
struct GlobeWindow
{
    explicit GlobeWindow(bool lowSpec, bool empty)
    {
        g_globalConfig->m_lowSpec = lowSpec;
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxDefaultSize);
        view = new GLScreen(frame, nullptr, wxSize(80, 80));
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
    }
    wxFrame* frame;
    GLScreen* view;
};

double g_emptyFrameSeconds = 0;

// Times each frame by hand; returns the mean.
double TimeEachFrame(benchmark::State& state, GLScreen* view)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view->Render();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    return state.iterations() > 0 ? total / state.iterations() : 0.0;
}

void BM_EmptyFrame(benchmark::State& state)
{
    GlobeWindow window(false, true);
    g_emptyFrameSeconds = TimeEachFrame(state, window.view);
}

void RatioCase(benchmark::State& state, bool lowSpec)
{
    GlobeWindow window(lowSpec, false);
    const double mean = TimeEachFrame(state, window.view);
    if (g_emptyFrameSeconds > 0)
        state.counters["ratio"] = mean / g_emptyFrameSeconds;
}

void BM_FullGlobeFrame(benchmark::State& state)
{
    RatioCase(state, false);
}

void BM_LowSpecGlobeFrame(benchmark::State& state)
{
    RatioCase(state, true);
}

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_FullGlobeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_LowSpecGlobeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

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
