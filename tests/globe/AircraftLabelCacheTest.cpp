// Aircraft label texts kept from frame to frame: remade when the template or a value it shows changes, kept otherwise, always the text the template makes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "globe/AircraftLabelCache.h"
#include "globe/AircraftLabelTemplate.h"
#include "globe/RowRuns.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftListIDManager.h"
#include "support/TestAircraft.h"

namespace
{

// One aircraft in one record, with the cache under test beside it. A test changes the record
// through aircraft, or replaces it whole, then calls Text and reads cache.Made() to learn whether
// that call cost a new text.
struct KeptLabels
{
    KeptLabels() : columns(nullptr), aircraft(record, columns)
    {
        aircraft.Hex(0x4CA3F1)
            .Text(colCallsign, "BAW12")
            .Int(colGroundSpeed, 451)
            .Int(colAltitude, 35000)
            .Double(colTrack, 93.5)
            .Position(52.0, 0.0)
            .Time(colLastUpdated, 1700000000);
    }
    // The kept text, checked against the one the template makes afresh.
    wxString Text(const wxString& labelTemplate, size_t row = 0)
    {
        // Every call compares the kept text with a fresh one, so a stale text fails here even
        // where a test only counts how many were made.
        const wxString text = cache.Text(row, labelTemplate, record, columns).Text();
        EXPECT_EQ(text, FormatAircraftLabel(labelTemplate, record, columns));
        return text;
    }

    AircraftRecord record;
    zrAircraftListIDManager columns;
    // Declared after record and columns because members are built in this order and the
    // constructor hands both to it. It goes on writing to this same record after a test assigns
    // another one to it.
    TestAircraft aircraft;
    AircraftLabelCache cache;
};

} // namespace

// Each change is made after the text was kept; the next text is remade exactly when
// the change can show in it. The registration is empty, so "#I" shows the Hex.
TEST(AircraftLabelCacheTest, RemadeWhenAShownValueChangesAndKeptOtherwise)
{
    // Leaves out the vertical rate, the latitude and the time of the last message; the rows below
    // that change those expect no new text.
    const wxString labelTemplate = "#I #!c\n#g\n#a #t #L";
    struct Change
    {
        const char* what;
        std::function<void(KeptLabels&)> make;
        // Whether a new text is made, not whether it reads differently: the Hex behind a
        // registration counts as a change though "#I" then shows the registration.
        bool remade;
    };
    // The changes add up on one aircraft, so their order matters. "The same text again" needs the
    // BAW13 set just before it, the Hex must change once before the registration is filled in and
    // once after, and the hex text is made only after the value is set to show as hex.
    const Change changes[] = {
        {"nothing", [](KeptLabels&) {}, false},
        {"a text value", [](KeptLabels& k) { k.aircraft.Text(colCallsign, "BAW13"); }, true},
        {"the same text again", [](KeptLabels& k) { k.aircraft.Text(colCallsign, "BAW13"); }, false},
        {"a whole number", [](KeptLabels& k) { k.aircraft.Int(colAltitude, 35025); }, true},
        {"a decimal number", [](KeptLabels& k) { k.aircraft.Double(colTrack, 93.6); }, true},
        {"a coordinate", [](KeptLabels& k) { k.aircraft.Double(colLongitude, 0.001); }, true},
        {"the Hex shown for an empty registration", [](KeptLabels& k) { k.aircraft.Hex(0x4CA3F2); }, true},
        {"the registration filled in", [](KeptLabels& k) { k.aircraft.Text(colRegistration, "G-ABCD"); }, true},
        {"the Hex behind a registration", [](KeptLabels& k) { k.aircraft.Hex(0x4CA3F3); }, true},
        {"a value's kind, the same number",
         [](KeptLabels& k) { k.aircraft.Cell(colGroundSpeed).SetLong(451); }, true},
        {"a value shown as hex", [](KeptLabels& k) { k.aircraft.Cell(colGroundSpeed).SetShowHex(true); }, true},
        {"the hex text made", [](KeptLabels& k) { k.aircraft.Cell(colGroundSpeed).UpdateCachedText(); }, true},
        {"the hex text put in by hand",
         [](KeptLabels& k) { k.aircraft.Cell(colGroundSpeed).m_cachedText = "ABC"; }, true},
        {"a value the template does not show", [](KeptLabels& k) { k.aircraft.Int(colVerticalRate, 640); }, false},
        {"the latitude (not shown)", [](KeptLabels& k) { k.aircraft.Double(colLatitude, 52.5); }, false},
        {"the last message", [](KeptLabels& k) { k.aircraft.Time(colLastUpdated, 1700000005); }, false},
        {"another aircraft in the row",
         [](KeptLabels& k) {
             AircraftRecord other;
             TestAircraft(other, k.columns).Hex(0x3C6444).Text(colCallsign, "DLH1").Int(colAltitude, 9000);
             k.record = other;
         },
         true},
        {"a record without the cells", [](KeptLabels& k) { k.record = AircraftRecord(); }, true},
        {"nothing again", [](KeptLabels&) {}, false},
    };
    KeptLabels k;
    // Makes the first text, so that "nothing" already finds one kept and expects a count of 0.
    k.Text(labelTemplate);
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.make(k);
        const size_t before = k.cache.Made();
        k.Text(labelTemplate);
        EXPECT_EQ(k.cache.Made() - before, change.remade ? 1u : 0u);
    }
}

TEST(AircraftLabelCacheTest, ANewTemplateRemakesEveryRowAndEachRowKeepsItsOwnText)
{
    KeptLabels k;
    AircraftRecord second;
    TestAircraft(second, k.columns).Hex(0x3C6444).Text(colCallsign, "DLH1");
    EXPECT_EQ(k.Text("#c"), "BAW12");
    EXPECT_EQ(k.cache.Text(1, "#c", second, k.columns).Text(), "DLH1");
    EXPECT_EQ(k.cache.Made(), 2u);
    EXPECT_EQ(k.Text("#c"), "BAW12");
    // Both rows were asked for in turn and the count stays at 2: neither row's text pushes out the
    // other's.
    EXPECT_EQ(k.cache.Text(1, "#c", second, k.columns).Text(), "DLH1");
    EXPECT_EQ(k.cache.Made(), 2u);

    // A template without the code letter of a changed value still shows it when it changes.
    EXPECT_EQ(k.Text("#!c"), "(BAW12)");
    // One more, not two: a new template costs a text only for the row that is asked for.
    EXPECT_EQ(k.cache.Made(), 3u);
    // The lone "#" at the end adds nothing to the text, while the space before it stays.
    EXPECT_EQ(k.Text("#c #"), "BAW12 ");
    EXPECT_EQ(k.cache.Made(), 4u);

    // A row the list no longer has is forgotten.
    k.cache.Keep(1);
    EXPECT_EQ(k.cache.Text(1, "#c #", second, k.columns).Text(), "DLH1 ");
    EXPECT_EQ(k.cache.Made(), 5u);
}

// The columns are found through the list's manager: a column moved elsewhere is read there.
TEST(AircraftLabelCacheTest, AMovedColumnIsReadWhereItIsNow)
{
    wxString order = "Callsign:-1,Altitude:-1,Hex:-1";
    zrAircraftListIDManager columns(nullptr);
    zrAircraftListIDManager moved(&order);
    // If the callsign stood at the same position in both managers, the second text below would
    // prove nothing.
    ASSERT_NE(columns.GetColumnPosition(colCallsign), moved.GetColumnPosition(colCallsign));
    AircraftRecord record;
    TestAircraft(record, columns).Text(colCallsign, "BAW12").Int(colAltitude, 1200);
    AircraftLabelCache cache;
    EXPECT_EQ(cache.Text(0, "#c #a", record, columns).Text(), FormatAircraftLabel("#c #a", record, columns));
    // Same row, template and record as before; only the manager differs, and that alone must keep
    // the first text from being handed out again.
    EXPECT_EQ(cache.Text(0, "#c #a", record, moved).Text(), FormatAircraftLabel("#c #a", record, moved));
}

// At thousands of aircraft the rows' texts are made in runs on several threads at once.
TEST(AircraftLabelCacheTest, RowsReadInRunsOnSeveralThreadsKeepTheirOwnTexts)
{
    // Lowers the rows a thread takes to 8, so that 64 rows are enough to be split. It has to be a
    // named object: a temporary would end with this statement.
    const RowRuns::ScopedRowsPerThread small(8);
    zrAircraftListIDManager columns(nullptr);
    std::vector<AircraftRecord> records(64);
    // Callsign and altitude both follow the row, as BAW5 and 1005 for row 5, so a text that landed
    // in another row is noticed.
    for (size_t row = 0; row < records.size(); ++row)
        TestAircraft(records[row], columns)
            .Hex(0x400000 + static_cast<int32_t>(row))
            .Text(colCallsign, wxString::Format("BAW%zu", row))
            .Int(colAltitude, static_cast<int32_t>(1000 + row));
    AircraftLabelCache cache;
    const wxString labelTemplate = "#c #a";
    // Points into the cache, so the texts must stay where they are while other rows are still
    // being made.
    std::vector<const LabelText*> texts(records.size());
    // The first pass makes all 64 texts, the second none.
    for (const size_t made : {records.size(), size_t{0}})
    {
        const size_t before = cache.Made();
        // Called before the runs start, while only this thread uses the cache.
        cache.Prepare(records.size(), labelTemplate);
        // Each run fills only its own slots, first up to but not including end, so texts needs no
        // lock. The checks below count on all runs being finished when ForEach returns.
        RowRuns::ForEach(records.size(), [&](size_t first, size_t end) {
            for (size_t row = first; row < end; ++row)
                texts[row] = &cache.Text(row, labelTemplate, records[row], columns);
        });
        EXPECT_EQ(cache.Made() - before, made);
        for (size_t row = 0; row < records.size(); ++row)
            EXPECT_EQ(texts[row]->Text(), FormatAircraftLabel(labelTemplate, records[row], columns)) << row;
    }
}
