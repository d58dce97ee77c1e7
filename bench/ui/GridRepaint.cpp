// Benchmark of one repaint of the aircraft grid over a full live list: what every 600 ms grid refresh costs on screen.
//
// The time reported is the window thread's processor time for the refresh and its
// paint; the paint itself comes at the display's next frame.
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <ctime>
#include <functional>

#include "BenchWorld.h"
#include "app/ui/ADSBListCtrl.h"
#include "app/ui/AircraftGridTable.h"

namespace
{

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// A frame of the given size (the default aircraft pane, 400 x 534, or a maximised
// one) with the aircraft grid over 500 aircraft.
struct GridWindow
{
    explicit GridWindow(const wxSize& size)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(0, 0), size);
        grid = new ADSBListCtrl(frame, world.list.get());
        grid->GetGridWindow()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        frame->Show();
        grid->GetTableModel()->Resync();
        RepaintWith([] {});
    }
    ~GridWindow() { delete frame; }

    // Asks for a repaint and handles the window events until the grid window has
    // painted (at most about a second). Returns the processor time the window's thread
    // spent on it: the paint itself waits for the display's next frame (60 a second),
    // so the clock would read about 16.7 ms whatever the paint cost.
    double RepaintWith(const std::function<void()>& ask)
    {
        const double start = ThreadSeconds();
        const int before = paints;
        ask();
        for (int i = 0; i < 1000 && paints == before; ++i)
        {
            loop.YieldFor(wxEVT_CATEGORY_UI);
            if (paints == before)
                wxMicroSleep(200);
        }
        return ThreadSeconds() - start;
    }

    static double ThreadSeconds()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
    }

    wxEventLoop loop;
    wxEventLoopActivator active{&loop};
    int paints = 0;

    LiveListFixture world;
    wxFrame* frame = nullptr;
    ADSBListCtrl* grid = nullptr;
};

// The table's refresh, then the paint it asks for, done at once.
void BM_GridRefreshValuesAndPaint(benchmark::State& state)
{
    GridWindow window(wxSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    for (auto _ : state)
        state.SetIterationTime(window.RepaintWith([&] { window.grid->GetTableModel()->RefreshValues(); }));
    state.counters["paints"] = window.paints;
}
BENCHMARK(BM_GridRefreshValuesAndPaint)->Args({400, 534})->Args({1200, 900})->Unit(benchmark::kMillisecond)->UseManualTime();

// For comparison: the whole grid repainted, labels included.
void BM_GridForceRefreshAndPaint(benchmark::State& state)
{
    GridWindow window(wxSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    for (auto _ : state)
        state.SetIterationTime(window.RepaintWith([&] { window.grid->ForceRefresh(); }));
}
BENCHMARK(BM_GridForceRefreshAndPaint)->Args({400, 534})->Args({1200, 900})->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

// Runs under a display (xvfb-run).
int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
