// Benchmark of opening the aircraft viewer on the browser's generated flight log: the busiest aircraft's 30,303
// flights, aircraft of 5,000 and 1,000 and one of a few dozen, from the dialog's construction until it has been
// drawn. SKYLOOM_BENCH_LOG=<file> shares the kept log with bench_Browser; the flights added for the 1,000 and
// 5,000 are rolled back at the end, so the kept log stays as bench_Browser made it. Runs under a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "BrowserFlightLog.h"
#include "browser/ui/AircraftViewer.h"
#include "browser/ui/AircraftViewerFlightsGrid.h"
#include "model/AircraftRecord.h"

namespace
{

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Aircraft of the generated log (a few dozen flights each) that get copies of the busiest
// aircraft's flights, up to these counts, for the run.
constexpr int kThousandAircraft = 4244;
constexpr int kFiveThousandAircraft = 4245;

// Gives the aircraft exactly that many flights, in the open transaction.
void GiveFlights(SQLiteDatabase& db, int aircraftId, int flights)
{
    const SQLiteRows has = db.Query("SELECT COUNT(*) FROM Flights WHERE AircraftID = ?;", {SqlValue(aircraftId)});
    long count = 0;
    if (!has.empty() && !has[0].empty())
        has[0][0].ToLong(&count);
    db.Execute("INSERT INTO Flights (SessionID, AircraftID, Start, End, Callsign, FirstIsOnGround, LastIsOnGround, "
               "FirstLat, LastLat, FirstLon, LastLon, FirstGroundSpeed, LastGroundSpeed, FirstAltitude, "
               "LastAltitude, FirstVerticalRate, LastVerticalRate, FirstTrack, LastTrack, HadAlert, HadSPI, Notes) "
               "SELECT SessionID, ?, Start, End, Callsign, FirstIsOnGround, LastIsOnGround, FirstLat, LastLat, "
               "FirstLon, LastLon, FirstGroundSpeed, LastGroundSpeed, FirstAltitude, LastAltitude, "
               "FirstVerticalRate, LastVerticalRate, FirstTrack, LastTrack, HadAlert, HadSPI, Notes "
               "FROM Flights WHERE AircraftID = ? LIMIT ?;",
               {SqlValue(aircraftId), SqlValue(browser_bench::kBusyAircraft), SqlValue(flights - count)});
}

// The viewer of the aircraft (its record holds the hex code only), shown and drawn, then closed.
void BM_OpenViewer(benchmark::State& state, int aircraftId)
{
    g_database = &browser_bench::Log().db;
    const wxString hex = wxString::Format("%06X", 0x400000 + (aircraftId - 1) * 7);
    AircraftRecord record;
    record.Add(zrAircraftAttribute(), kAircraftColumnCount);
    record[colHex].SetString(hex);
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    size_t flights = 0;
    for (auto _ : state)
    {
        auto* viewer = new AircraftViewer(nullptr, &record, nullptr);
        int paints = 0;
        viewer->m_flightsGrid->GetGridWindow()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        viewer->Show();
        for (int i = 0; i < 5000 && paints == 0; ++i)
        {
            loop.YieldFor(wxEVT_CATEGORY_UI);
            if (paints == 0)
                wxMicroSleep(200);
        }
        flights = viewer->GetFlightIds().size();
        state.PauseTiming();
        viewer->Destroy();
        loop.YieldFor(wxEVT_CATEGORY_ALL);
        state.ResumeTiming();
    }
    state.counters["flights"] = static_cast<double>(flights);
    g_database = nullptr;
}
BENCHMARK_CAPTURE(BM_OpenViewer, BusiestAircraft, browser_bench::kBusyAircraft)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenViewer, AircraftOf5000Flights, kFiveThousandAircraft)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenViewer, AircraftOf1000Flights, kThousandAircraft)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenViewer, AircraftOfAFewDozenFlights, 4243)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    benchmark::Initialize(&argc, argv);
    SQLiteDatabase& db = browser_bench::Log().db;
    db.Begin();
    GiveFlights(db, kThousandAircraft, 1000);
    GiveFlights(db, kFiveThousandAircraft, 5000);
    benchmark::RunSpecifiedBenchmarks();
    db.Rollback();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
