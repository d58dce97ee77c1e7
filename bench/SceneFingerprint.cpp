// Benchmark of the globe's scene fingerprint over the traffic of a busy receiver (500 and 10,000 aircraft), as the fast cycle takes it.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWorld.h"
#include "globe/SceneFingerprint.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"

namespace
{

// Every aircraft with the cells a live list fills in, texts included, and a trail.
void BM_SceneFingerprintTraffic(benchmark::State& state)
{
    ScopedWorld config;
    config->FirstRun = false;
    zrAircraftList list(nullptr);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
    {
        AircraftRecord* r = list.NewRecord();
        // The record gets its full set of blank cells first, because the lambda below indexes into
        // them by column position.
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        auto cell = [&](AircraftColumnId id) -> zrAircraftAttribute& { return (*r)[list.GetColumnPosition(id)]; };
        // Counting up from 0x400000 gives each aircraft its own address: the last of 10,000 is
        // 0x40270F.
        cell(colHex).SetLong(0x400000 + i);
        cell(colHex).SetShowHex(true);
        cell(colHex).UpdateCachedText();
        // Registrations repeat after 1000 aircraft, so in the larger run ten rows share each one,
        // while callsigns stay distinct.
        cell(colRegistration).SetString(wxString::Format("G-B%03d", i % 1000));
        cell(colCallsign).SetString(wxString::Format("BAW%d", 100 + i));
        cell(colICAO).SetString("A320");
        cell(colManufacturer).SetString("Airbus");
        cell(colOperatorName).SetString("British Airways");
        cell(colCountry).SetString("United Kingdom");
        // Altitudes stay within 1000 to 39999 and wrap: aircraft 500 gets 1000 + 48500 % 39000 =
        // 10500.
        cell(colAltitude).SetInt(1000 + (i * 97) % 39000);
        cell(colGroundSpeed).SetInt(200 + i % 300);
        cell(colTrack).SetDouble(i % 360);
        cell(colLatitude).SetDouble(50.0 + i * 0.001);
        cell(colLongitude).SetDouble(-1.0 + i * 0.002);
        cell(colLastUpdated).SetTime(1700000000);
        auto* trail = new Trail(); // the list frees it
        // Each trail holds the same 20 points, from 50.00, -1.00 to 50.19, -0.81, whatever the
        // aircraft's own position; 10,000 aircraft make 200,000 points.
        for (int p = 0; p < 20; ++p)
        {
            TrailPoint point;
            point.m_lat = 50.0 + p * 0.01;
            point.m_lon = -1.0 + p * 0.01;
            trail->m_points.push_back(point);
        }
        cell(colTrail).SetTrail(trail);
    }
    for (auto _ : state)
    {
        // A new fingerprint per pass keeps one pass's result out of the next; the list is built
        // before the loop and so is not timed.
        SceneFingerprint fingerprint;
        // The time passed in is ten seconds after the one stored in each row's colLastUpdated.
        fingerprint.AddTraffic(list, 1700000010, 60);
        benchmark::DoNotOptimize(fingerprint.Value());
    }
    state.counters["aircraft"] = static_cast<double>(list.GetCount());
}
BENCHMARK(BM_SceneFingerprintTraffic)->ArgName("aircraft")->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
