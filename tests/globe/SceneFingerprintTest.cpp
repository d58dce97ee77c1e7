// The globe's scene fingerprint: what the aircraft and the settings it draws with digest to, and which changes show in it.
#include <gtest/gtest.h>

#include <functional>

#include "config/GlobalConfig.h"
#include "globe/RowRuns.h"
#include "globe/SceneFingerprint.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "support/ConfigFixture.h"
#include "support/TestAircraft.h"

namespace
{

// Holds two aircraft lists over a scratch configuration and digests them on demand. Nothing is
// reset between digests within a test, so a changed result can only come from what the test did to
// the lists, the settings or the time it passed in.
class SceneFingerprintTest : public ConfigFixture
{
protected:
    // A fixed time, so that the ages of messages and trail points don't depend on when the test
    // runs.
    static constexpr int64_t kNow = 1700000000;

    // Starts a new fingerprint each call, so two equal results mean equal input and not leftover
    // state. Both lists go into the one digest, live first, with the same time and time-out.
    uint64_t Traffic(int64_t now = kNow)
    {
        SceneFingerprint fingerprint;
        fingerprint.AddTraffic(m_live, now, Config().HideTimeout);
        fingerprint.AddTraffic(m_network, now, Config().HideTimeout);
        return fingerprint.Value();
    }
    uint64_t Settings()
    {
        SceneFingerprint fingerprint;
        fingerprint.AddSettings(Config());
        return fingerprint.Value();
    }
    // Looks the record up by row at the time of the call. After two rows are swapped, the same
    // number gives the other aircraft.
    TestAircraft Aircraft(size_t row) { return TestAircraft(m_live.Item(row), m_live.GetColumns()); }

    // Declared before the network list, which is constructed with its address and destroyed first.
    zrAircraftList m_live{nullptr};
    zrNetworkList m_network{nullptr, &m_live};
};

} // namespace

// Runs a table of small edits over two live aircraft and one shared one, digesting after each. The
// edits add up, so the order of the table matters: "the same altitude again" shows nothing only
// because the row before it set 35000.
TEST_F(SceneFingerprintTest, EveryChangeOfAnAircraftShowsAndNothingElseDoes)
{
    Trail* trail = new Trail; // the list frees it
    // Two points to start with: a later change adds a third, and the next drops the oldest, which
    // leaves two. Those changes reach the trail through this same pointer.
    AddTrailPoint(*trail, 51.4, -0.4, 3000, 1, kNow - 20);
    AddTrailPoint(*trail, 51.5, -0.5, 3100, 0, kNow - 10);
    TestAircraft(AddPositionedAircraft(m_live, 0x400001, 51.5, -0.5), m_live.GetColumns())
        .Time(colLastUpdated, kNow)
        .Text(colCallsign, "BAW123")
        .WithTrail(trail);
    AddPositionedAircraft(m_live, 0x3C6444, 50.0, 8.5);
    AddPositionedAircraft(m_network, 0x400ABC, 52.0, 1.0);

    // Each change is made, compared with the digest before it, and kept.
    struct Change
    {
        const char* what;
        std::function<void()> make;
        // Whether the digest must differ from the one taken just before this change, not from the
        // first one.
        bool shows;
    };
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"a position", [&] { Aircraft(0).Position(51.5001, -0.5); }, true},
        {"the callsign", [&] { Aircraft(0).Text(colCallsign, "BAW124"); }, true},
        {"an altitude", [&] { Aircraft(1).Int(colAltitude, 35000); }, true},
        {"the same altitude again", [&] { Aircraft(1).Int(colAltitude, 35000); }, false},
        {"a value's kind, the same number", [&] { Aircraft(1).Cell(colAltitude).SetLong(35000); }, true},
        {"a value shown as hex", [&] { Aircraft(1).Cell(colAltitude).SetShowHex(true); }, true},
        {"a speed", [&] { Aircraft(1).Int(colGroundSpeed, 420); }, true},
        {"a track", [&] { Aircraft(1).Double(colTrack, 271.5); }, true},
        {"the last letter of an odd-length text", [&] { Aircraft(1).Text(colRegistration, "D-AIBC"); }, true},
        {"a letter added", [&] { Aircraft(1).Text(colRegistration, "D-AIBCX"); }, true},
        {"the last letter of an odd-length text", [&] { Aircraft(1).Text(colRegistration, "D-AIBCY"); }, true},
        {"a letter beyond Latin-1", [&] { Aircraft(1).Text(colRegistration, wxString(L"D-AIBC\u0100")); }, true},
        {"a text moved to another cell",
         [&] {
             // The same text leaves one cell and appears in another, so a digest of the texts
             // without their places could miss it.
             Aircraft(1).Text(colRegistration, "");
             Aircraft(1).Text(colCallsign, wxString(L"D-AIBC\u0100"));
         },
         true},
        {"the status", [&] { Aircraft(1).Int(colStatusText, 3); }, true},
        {"shared by another station", [&] { Aircraft(1).Int(colAircraftSource, 1); }, true},
        {"the last message", [&] { Aircraft(0).Time(colLastUpdated, kNow + 1); }, true},
        {"a trail point added", [&] { AddTrailPoint(*trail, 51.6, -0.6, 3200, 0, kNow); }, true},
        {"the oldest trail point dropped", [&] { trail->m_points.erase(trail->m_points.begin()); }, true},
        {"the trail's limit", [&] { trail->m_limit = 1; }, true},
        {"a shared aircraft moved",
         [&] { TestAircraft(m_network.Item(0), m_network.GetColumns()).Position(52.1, 1.0); }, true},
        {"the order of the aircraft", [&] { std::swap(m_live.Item(0), m_live.Item(1)); }, true},
        {"an aircraft gone", [&] { m_network.RemoveAt(0); }, true},
        {"an aircraft come", [&] { AddPositionedAircraft(m_network, 0x400ABD, 52.0, 1.0); }, true},
        {"nothing again", [] {}, false},
    };
    // At thousands of aircraft the records are read in runs on several threads: with
    // runs of one record, every change shows the same, and the digest is the same.
    const auto trafficInRuns = [&] {
        // Lives only for this call, so the plain digest beside it still uses the normal run size.
        // With one row per thread, the two live records can make two threads' worth of work, while
        // the single shared one stays a single run.
        const RowRuns::ScopedRowsPerThread single(1);
        return Traffic();
    };
    uint64_t before = Traffic();
    for (const Change& change : changes)
    {
        // Names the change in a failure message, as all of them fail at the same lines.
        SCOPED_TRACE(change.what);
        change.make();
        const uint64_t after = Traffic();
        EXPECT_EQ(after != before, change.shows);
        EXPECT_EQ(trafficInRuns(), after);
        // Moves the baseline on. Compared with the first digest, "nothing again" would count as a
        // change, since the earlier edits are still in place.
        before = after;
    }
}

// Leaves the aircraft untouched and moves only the time passed in. With a time-out of 60, ages 30
// and 60 digest alike, 61 differs from 60, and 61 and 3600 are alike again: crossing the limit
// shows, the age itself doesn't.
TEST_F(SceneFingerprintTest, AnAircraftTurningOldWithTimeAloneShows)
{
    Config().HideTimeout = 60;
    TestAircraft(AddPositionedAircraft(m_live, 0x400001, 51.5, -0.5), m_live.GetColumns()).Time(colLastUpdated, kNow);
    EXPECT_EQ(Traffic(kNow + 30), Traffic(kNow + 60));
    EXPECT_NE(Traffic(kNow + 60), Traffic(kNow + 61)); // old from here on: drawn in the old colours
    EXPECT_EQ(Traffic(kNow + 61), Traffic(kNow + 3600));
}

TEST_F(SceneFingerprintTest, EverySettingTheGlobeDrawsWithShows)
{
    // The ring and visibility changes below need a location to act on, so one is added if the
    // configuration starts with none.
    Location* home = Config().m_locations.empty() ? nullptr : Config().m_locations[0];
    if (!home)
        home = Config().m_locations[Config().AddLocation("Home", 51.5, -0.5, 0, "", true)];
    // Gives the colour change below an entry at index 0 to write to.
    OutlineEntry outline;
    outline.m_filename = "Coastlines-50m.out";
    Config().m_outlines.Add(outline);
    struct Change
    {
        const char* what;
        std::function<void()> make;
        bool shows;
    };
    // Toggles and increments start from the current value, so they make a difference whatever the
    // defaults are.
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"the labels toggled", [&] { Config().LabelsOn = !Config().LabelsOn; }, true},
        {"the network trails toggled", [&] { Config().m_networkTrails = !Config().m_networkTrails; }, true},
        {"a colour", [&] { Config().ADSBLevelColour = ConfigColour(1, 2, 3); }, true},
        {"the label template", [&] { Config().AircraftLabelFormatString += "x"; }, true},
        {"the hide time-out", [&] { Config().HideTimeout += 1; }, true},
        {"the selection", [&] { Config().m_selectedHex = "400001"; }, true},
        {"the waypoint", [&] { Config().m_selectedLocation = 0; }, true},
        {"a ring", [&] { home->AddRing(50, 0, 100000); }, true},
        {"a location hidden", [&] { home->m_visible = !home->m_visible; }, true},
        {"an outline's colour", [&] { Config().m_outlines[0].m_colour = ConfigColour(9, 9, 9); }, true},
        {"an outline reload asked for", [&] { Config().m_reloadOutlines = true; }, true},
        {"nothing again", [] {}, false},
    };
    uint64_t before = Settings();
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.make();
        const uint64_t after = Settings();
        EXPECT_EQ(after != before, change.shows);
        // As with the aircraft, each setting is judged against the state the previous change left.
        before = after;
    }
}
