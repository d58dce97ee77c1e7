// Benchmark of opening the aircraft viewer on the browser's generated flight log: the busiest aircraft's 30,303
// flights, aircraft of 5,000 and 1,000 and one of a few dozen, from the dialog's construction until it has been
// drawn. SKYLOOM_BENCH_LOG=<file> shares the kept log with bench_Browser, or names any flight log: the aircraft are
// found in it. The flights given for the 1,000 and 5,000 are rolled back at the end, so the log stays as it was.
// Runs under a display (xvfb-run).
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

using browser_bench::BenchCases;

long long FlightCount(SQLiteDatabase& db, long long aircraftId)
{
    return browser_bench::FirstNumber(db, "SELECT COUNT(*) FROM Flights WHERE AircraftID = ?;", {SqlValue(aircraftId)});
}

// Gives the aircraft exactly that many flights, copies of the busiest aircraft's, in the
// open transaction (rolled back at the end): flights beyond the count go for the run.
void GiveFlights(SQLiteDatabase& db, long long aircraftId, long long flights)
{
    const long long busiest = browser_bench::Log().cases.busiestAircraft;
    if (aircraftId == 0 || busiest == 0 || aircraftId == busiest)
        return;
    // Bounded: each round copies all of the busiest aircraft's flights, at least one.
    for (int round = 0; round < 10000; ++round)
    {
        const long long count = FlightCount(db, aircraftId);
        if (count > flights)
            db.Execute("DELETE FROM Flights WHERE FlightID IN (SELECT FlightID FROM Flights WHERE AircraftID = ? "
                       "ORDER BY FlightID DESC LIMIT ?);",
                       {SqlValue(aircraftId), SqlValue(count - flights)});
        if (count >= flights)
            return;
        db.Execute("INSERT INTO Flights (SessionID, AircraftID, Start, End, Callsign, FirstIsOnGround, "
                   "LastIsOnGround, FirstLat, LastLat, FirstLon, LastLon, FirstGroundSpeed, LastGroundSpeed, "
                   "FirstAltitude, LastAltitude, FirstVerticalRate, LastVerticalRate, FirstTrack, LastTrack, "
                   "HadAlert, HadSPI, Notes) "
                   "SELECT SessionID, ?, Start, End, Callsign, FirstIsOnGround, LastIsOnGround, FirstLat, LastLat, "
                   "FirstLon, LastLon, FirstGroundSpeed, LastGroundSpeed, FirstAltitude, LastAltitude, "
                   "FirstVerticalRate, LastVerticalRate, FirstTrack, LastTrack, HadAlert, HadSPI, Notes "
                   "FROM Flights WHERE AircraftID = ? LIMIT ?;",
                   {SqlValue(aircraftId), SqlValue(busiest), SqlValue(flights - count)});
    }
}

// The viewer of the aircraft (its record holds the hex code only), shown and drawn, then closed.
void BM_OpenViewer(benchmark::State& state, long long BenchCases::*which)
{
    SQLiteDatabase& db = browser_bench::Log().db;
    const long long aircraftId = browser_bench::Log().cases.*which;
    const wxString hex = aircraftId != 0 ? browser_bench::HexOf(db, aircraftId) : wxString();
    if (hex.empty())
    {
        state.SkipWithError("the flight log has no such aircraft");
        return;
    }
    g_database = &db;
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
BENCHMARK_CAPTURE(BM_OpenViewer, BusiestAircraft, &BenchCases::busiestAircraft)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenViewer, AircraftOf5000Flights, &BenchCases::fiveThousandAircraft)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenViewer, AircraftOf1000Flights, &BenchCases::thousandAircraft)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenViewer, AircraftOfAFewDozenFlights, &BenchCases::ordinaryAircraft)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    benchmark::Initialize(&argc, argv);
    SQLiteDatabase& db = browser_bench::Log().db;
    db.Begin();
    GiveFlights(db, browser_bench::Log().cases.thousandAircraft, 1000);
    GiveFlights(db, browser_bench::Log().cases.fiveThousandAircraft, 5000);
    benchmark::RunSpecifiedBenchmarks();
    db.Rollback();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
