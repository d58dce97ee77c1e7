// The rules of a globe frame without a window: pacing, layer order, screenshot stamps, extensions, following.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "db/SQLiteDatabase.h"
#include "globe/FollowSelected.h"
#include "globe/FramePacing.h"
#include "globe/GlExtensionList.h"
#include "globe/GlobeFrameStep.h"
#include "globe/GlobeLayerStack.h"
#include "globe/PixelRows.h"
#include "globe/ScreenshotStamp.h"
#include "model/zrAircraftList.h"
#include "support/ConfigFixture.h"

// Checks timing, ordering and text rules by calling them with fixed inputs and comparing exact
// results. The pacer takes its times as plain millisecond numbers, so no test has to sleep: a
// request makes a frame pending, WaitBefore tells how long to hold it, and Begin and Ended report
// how it went. Layer stacks are filled with test layers that append to one shared list of calls,
// which then shows set-up, drawing and destruction in order. The follow tests need a global
// database opened before their aircraft list is built, and taken down after it.
TEST(FramePacingTest, AFrameOnlyWhenAskedAndNoSoonerThanAThirtiethOfASecondAfterTheLast)
{
    FramePacer pacer;
    EXPECT_FALSE(pacer.IsPending());
    EXPECT_EQ(pacer.WaitBefore(1000), 0);
    pacer.Request(); // the first frame waits for nothing
    EXPECT_EQ(pacer.WaitBefore(1000), 0);
    pacer.Begin(1000);
    EXPECT_FALSE(pacer.IsPending());
    EXPECT_EQ(pacer.WaitBefore(1001), 0); // nothing asked for: nothing to wait for

    // Any number of requests make one frame, due a thirtieth of a second after the last began.
    pacer.Request();
    pacer.Request();
    struct Case
    {
        int64_t now;
        int64_t wait;
    };
    // With the last frame begun at 1000 and a gap of 33 ms, the frame is due at 1033: at 1010 that
    // leaves 23. A clock reading before the start, 990, gives no wait instead of a longer one of
    // 43.
    const Case cases[] = {{1000, 33}, {1010, 23}, {1032, 1}, {1033, 0}, {1500, 0}, {990, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(pacer.WaitBefore(c.now), c.wait) << c.now;
    pacer.Begin(1040);
    EXPECT_FALSE(pacer.IsPending());
    pacer.Request(); // asked while that frame was drawn: another follows
    // Due at 1040 + 33 = 1073, so 23 ms are left at 1050. The gap counts from the start of the
    // latest frame, not from the request.
    EXPECT_EQ(pacer.WaitBefore(1050), 23);
    const int64_t a = MonotonicMilliseconds();
    // Two readings may fall in the same millisecond, so equal values must pass.
    EXPECT_GE(MonotonicMilliseconds(), a);
}

// A frame for the traffic alone also waits, after the last frame ended, as long as that
// frame drew; input asks for its frame on the thirtieth of a second, whatever came first.
TEST(FramePacingTest, ATrafficFrameWaitsAsLongAsTheLastFrameDrew)
{
    struct Case
    {
        const char* name;
        int64_t drawing; // the last frame began at 1000 and ended at 1100 after so much drawing
        bool input;      // input asked too
        int64_t now;
        int64_t wait;
    };
    // For traffic the later of two times counts: 1000 + 33 = 1033 and the end plus the drawing
    // time. With 60 ms of drawing that is 1100 + 60 = 1160, so 10 ms remain at 1150. With input
    // only 1033 counts, which has passed by 1100.
    const Case cases[] = {
        {"costly frame, traffic, at its end", 60, false, 1100, 60},
        {"costly frame, traffic, later", 60, false, 1150, 10},
        {"costly frame, traffic, due", 60, false, 1160, 0},
        {"costly frame, traffic then input", 60, true, 1100, 0},
        {"cheap frame, traffic", 5, false, 1100, 5},
        {"no drawing time", 0, false, 1100, 0},
        {"costly frame, clock before its start", 60, false, 990, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        pacer.Begin(1000);
        pacer.Ended(1100, c.drawing);
        pacer.RequestForTraffic();
        if (c.input)
            pacer.Request();
        EXPECT_TRUE(pacer.IsPending());
        EXPECT_EQ(pacer.WaitBefore(c.now), c.wait);
    }
    // Input first, traffic after: the input's frame is not held back.
    FramePacer pacer;
    // The table asks for traffic first and input second; this is the other order. A traffic
    // request must not put back the delay that an input request has lifted.
    pacer.Begin(1000);
    pacer.Ended(1100, 60);
    pacer.Request();
    pacer.RequestForTraffic();
    EXPECT_EQ(pacer.WaitBefore(1100), 0);
    // A short frame: the thirtieth of a second after its start still holds.
    pacer.Begin(2000);
    pacer.Ended(2005, 5);
    pacer.RequestForTraffic();
    // The end plus the drawing time gives only 2010, but the start plus 33 gives 2033, and 2033 -
    // 2005 = 28.
    EXPECT_EQ(pacer.WaitBefore(2005), 28);
    // A frame begun takes the request; the next traffic waits for that frame's end.
    pacer.Begin(2100);
    pacer.RequestForTraffic();
    // Ended has not been called for the frame begun at 2100, so only its start counts here, and
    // 2100 + 33 = 2133 has passed.
    EXPECT_EQ(pacer.WaitBefore(2140), 0);
}

namespace
{

// Records every call with its layer's name.
class RecordingLayer : public GlobeLayer
{
public:
    RecordingLayer(std::string name, std::vector<std::string>& calls) : m_name(std::move(name)), m_calls(calls) {}
    // Destruction is recorded too, so a test can check the order in which a stack lets go of its
    // layers.
    ~RecordingLayer() override { m_calls.push_back("~" + m_name); }
    void SetUp(const GlobeFrameContext&) override { m_calls.push_back("setup " + m_name); }
    void Update(const GlobeFrameContext&) override { m_calls.push_back("update " + m_name); }
    void Draw(const GlobeFrameContext&) override { m_calls.push_back("draw " + m_name); }

private:
    std::string m_name;
    // Held by reference and written to even in the destructor, so the vector must outlive the
    // layer. The tests declare it before the stack, which is therefore destroyed first.
    std::vector<std::string>& m_calls;
};

} // namespace

TEST(GlobeLayerStackTest, SetUpFirstLayersFirstThenDrawInRegistrationOrder)
{
    std::vector<std::string> calls;
    GlobeLayerStack stack;
    stack.Add(std::make_unique<RecordingLayer>("sky", calls));
    // First moves this layer ahead in set-up only; it still updates and draws second, where it was
    // added.
    stack.Add(std::make_unique<RecordingLayer>("compass", calls), GlobeSetUpOrder::First);
    stack.Add(std::make_unique<RecordingLayer>("compass2", calls));
    const GlobeFrameContext frame;
    stack.SetUp(frame);
    stack.Update(frame);
    stack.Draw(frame);
    // Cleared by hand so that the destructor entries are in the list before it is compared.
    stack.Clear();
    // Layers are destroyed in the reverse of their set-up order, not of their registration:
    // compass was set up first and goes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"setup compass", "setup sky", "setup compass2", "update sky",
                                               "update compass", "update compass2", "draw sky", "draw compass",
                                               "draw compass2", "~compass2", "~sky", "~compass"}));
    EXPECT_EQ(stack.Count(), 0u);
}

TEST(GlobeLayerStackTest, AStepRunsAtItsPlaceAndALayerAddedWhileDrawingDrawsFromThenOn)
{
    std::vector<std::string> calls;
    GlobeLayerStack stack;
    stack.Add(std::make_unique<RecordingLayer>("surface", calls));
    bool added = false;
    // The step captures the stack it runs in and adds to it in the middle of Draw, so the stack's
    // walk must survive its own growth and reach the new last layer in the same pass.
    stack.Add(std::make_unique<GlobeFrameStep>([&](const GlobeFrameContext&) {
        calls.push_back("step");
        if (!added)
        {
            // Set before the layer is added, so that a later draw would not add a second probe.
            added = true;
            stack.Add(std::make_unique<RecordingLayer>("probe", calls));
        }
    }));
    stack.Add(std::make_unique<RecordingLayer>("labels", calls));
    stack.Draw(GlobeFrameContext());
    EXPECT_EQ(calls, (std::vector<std::string>{"draw surface", "step", "draw labels", "draw probe"}));
    EXPECT_EQ(stack.Count(), 4u);
}

TEST(GlobeLayerStackTest, AFrameDrawnInTurnsDrawsAtLeastOneLayerATurnAndGoesOnWhereItStopped)
{
    std::vector<std::string> calls;
    GlobeLayerStack stack;
    for (const char* name : {"sky", "surface", "labels"})
        stack.Add(std::make_unique<RecordingLayer>(name, calls));
    const GlobeFrameContext frame;
    // With the turn's time already up, one layer a turn.
    const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    // The caller keeps the place in the frame: DrawOn moves this index on and takes it up again in
    // the next turn.
    size_t next = 0;
    EXPECT_FALSE(stack.DrawOn(next, frame, past));
    EXPECT_EQ(calls, std::vector<std::string>{"draw sky"});
    EXPECT_FALSE(stack.DrawOn(next, frame, past));
    // The turn that draws the last layer reports the frame complete itself; no extra empty turn is
    // needed.
    EXPECT_TRUE(stack.DrawOn(next, frame, past));
    EXPECT_EQ(calls, (std::vector<std::string>{"draw sky", "draw surface", "draw labels"}));
    // With time to spare, or none set, the rest in one turn.
    calls.clear();
    // DrawOn leaves the index at the end, so a new frame begins only when the caller sets it back
    // to zero.
    next = 0;
    EXPECT_TRUE(stack.DrawOn(next, frame, std::chrono::steady_clock::now() + std::chrono::hours(1)));
    // Starting at 1 leaves out the sky, so this turn adds just two entries to the three already
    // recorded.
    next = 1;
    EXPECT_TRUE(stack.DrawOn(next, frame, std::nullopt));
    EXPECT_EQ(calls, (std::vector<std::string>{"draw sky", "draw surface", "draw labels", "draw surface",
                                               "draw labels"}));
    EXPECT_EQ(next, 3u);
}

// A layer that parts its work: three parts a frame, one a call when the time is up.
class PartedLayer : public GlobeLayer
{
public:
    explicit PartedLayer(std::vector<std::string>& calls) : m_calls(calls) {}
    void Draw(const GlobeFrameContext&) override
    {
        // Goes on from m_parts instead of starting at zero, so a frame that DrawPart has begun is
        // completed without repeating parts.
        while (m_parts < 3)
            Part();
        m_parts = 0;
    }
    bool DrawPart(const GlobeFrameContext&, std::chrono::steady_clock::time_point until) override
    {
        // The clock is looked at after a part, not before, so even a turn whose time is up makes
        // progress and the frame cannot stall.
        do
            Part();
        while (m_parts < 3 && std::chrono::steady_clock::now() < until);
        if (m_parts < 3)
            return false;
        // Ready for the next frame; without this the next DrawPart would record a part 4 and
        // report itself done.
        m_parts = 0;
        return true;
    }

private:
    void Part() { m_calls.push_back("part " + std::to_string(++m_parts)); }
    std::vector<std::string>& m_calls;
    // Parts drawn so far in the frame in hand, kept between calls; zero between frames.
    int m_parts = 0;
};

TEST(GlobeLayerStackTest, ALayerThatPartsItsWorkKeepsItsPlaceUntilItHasDrawnAll)
{
    std::vector<std::string> calls;
    GlobeLayerStack stack;
    stack.Add(std::make_unique<RecordingLayer>("sky", calls));
    stack.Add(std::make_unique<PartedLayer>(calls));
    stack.Add(std::make_unique<RecordingLayer>("labels", calls));
    const GlobeFrameContext frame;
    const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    size_t next = 0;
    // The first turn draws the sky, the second and third draw parts 1 and 2. The index stays at 1
    // because that layer still has a part to go.
    for (int turn = 0; turn < 3; ++turn)
        EXPECT_FALSE(stack.DrawOn(next, frame, past));
    EXPECT_EQ(next, 1u);
    EXPECT_FALSE(stack.DrawOn(next, frame, past)) << "the last part, and no layer after it in that turn";
    EXPECT_EQ(next, 2u);
    EXPECT_TRUE(stack.DrawOn(next, frame, past));
    EXPECT_EQ(calls, (std::vector<std::string>{"draw sky", "part 1", "part 2", "part 3", "draw labels"}));
    // A frame in hand finished whole goes on with the part where the turn stopped.
    calls.clear();
    next = 0;
    EXPECT_FALSE(stack.DrawOn(next, frame, past));
    EXPECT_FALSE(stack.DrawOn(next, frame, past));
    // The two turns before drew the sky and part 1. Without a time limit this one adds parts 2 and
    // 3 and the labels, and part 1 must not appear again.
    EXPECT_TRUE(stack.DrawOn(next, frame, std::nullopt));
    EXPECT_EQ(calls, (std::vector<std::string>{"draw sky", "part 1", "part 2", "part 3", "draw labels"}));
}

TEST(ScreenshotStampTest, ThreeLinesWithTheLastNearTheBottom)
{
    const wxDateTime when(14, wxDateTime::Mar, 2024, 15, 9, 26);
    const auto lines = ScreenshotStampLines(600, when);
    // A fatal check, since the lines below index all three entries.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Velmar Nordvane : Skyloom 3D");
    EXPECT_EQ(lines[0].x, 10);
    EXPECT_EQ(lines[0].y, 8);
    // %X and %x follow the locale, so the expected text is formatted the same way here instead of
    // being written out.
    EXPECT_EQ(lines[1].text, when.Format("Taken at %X %x"));
    EXPECT_TRUE(lines[1].text.StartsWith("Taken at "));
    EXPECT_EQ(lines[1].y, 21);
    EXPECT_EQ(lines[2].text, "Not for navigation");
    // Measured from the bottom: 600 - 18 = 582. The first two lines keep fixed distances from the
    // top.
    EXPECT_EQ(lines[2].y, 582);
}

TEST(PixelRowsTest, RowsReverse)
{
    const unsigned char pixels[] = {1, 2, 3, 4, 5, 6};
    // One pixel wide, three rows, two bytes a pixel: the rows {1, 2}, {3, 4}, {5, 6} change places
    // while the bytes within each keep their order.
    EXPECT_EQ(ReverseRows(pixels, 1, 3, 2), (std::vector<unsigned char>{5, 6, 3, 4, 1, 2}));
    EXPECT_TRUE(ReverseRows(pixels, 0, 3, 2).empty());
}

TEST(GlExtensionListTest, WholeNamesOnly)
{
    // The longer name ending in 2 stands before the exact one, so a search that gives up at the
    // first partial match would miss the extension.
    const char* list = "GL_ARB_multitexture GL_ARB_occlusion_query2 GL_EXT_texture GL_ARB_occlusion_query";
    EXPECT_TRUE(HasGlExtension(list, "GL_ARB_occlusion_query"));
    EXPECT_TRUE(HasGlExtension(list, "GL_ARB_multitexture"));
    EXPECT_FALSE(HasGlExtension("GL_ARB_occlusion_query2 GL_X", "GL_ARB_occlusion_query"));
    EXPECT_FALSE(HasGlExtension("GL_NV_occlusion_query_x", "GL_NV_occlusion_query"));
    EXPECT_FALSE(HasGlExtension("XGL_NV_occlusion_query", "GL_NV_occlusion_query"));
    EXPECT_FALSE(HasGlExtension(nullptr, "GL_ARB_occlusion_query"));
    // A plain substring search finds an empty name in any text, so this case has to be refused
    // explicitly.
    EXPECT_FALSE(HasGlExtension(list, ""));
}

namespace
{

class FollowSelectedTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        g_database = new SQLiteDatabase();
        // If this fails, the rest of SetUp and the test body are skipped, but TearDown still runs;
        // it copes with the list being null.
        ASSERT_TRUE(g_database->ConnectToFile("Qelx.sqb"));
        g_database->CreateTables();
        m_list = std::make_unique<zrAircraftList>(nullptr);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the list goes while the database still exists.
        m_list.reset();
        delete g_database;
        // The global outlives the test, so it must not keep pointing at the deleted database.
        g_database = nullptr;
    }
    void Add(int32_t address, double latitude, double longitude)
    {
        AircraftRecord* r = m_list->NewRecord();
        // Fills the record with blank cells for all columns first; the lines below write to cells
        // by position, and those must already exist.
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        (*r)[m_list->GetColumnPosition(colHex)].SetLong(address);
        (*r)[m_list->GetColumnPosition(colHex)].SetShowHex(true);
        (*r)[m_list->GetColumnPosition(colLatitude)].SetDouble(latitude);
        (*r)[m_list->GetColumnPosition(colLongitude)].SetDouble(longitude);
    }
    std::unique_ptr<zrAircraftList> m_list;
};

} // namespace

TEST_F(FollowSelectedTest, MovesOverTheAircraftStopsAtZeroAndWaitsForAMissingOne)
{
    Add(0x4ca1b2, 53.4, -6.2);
    // A latitude this close to zero counts as zero, and it alone is enough to stop following,
    // although the longitude is 12.
    Add(0x400001, 0.000005, 12.0);
    const FollowStep move = FollowSelectedAircraft(m_list.get(), "4ca1b2");
    EXPECT_EQ(move.kind, FollowStep::MoveTo);
    EXPECT_DOUBLE_EQ(move.latitude, 53.4);
    EXPECT_DOUBLE_EQ(move.longitude, -6.2);
    EXPECT_EQ(FollowSelectedAircraft(m_list.get(), "400001").kind, FollowStep::Stop);
    // An aircraft not in the list gives Wait, not Stop, so following can resume if it turns up;
    // having no list at all is treated alike.
    EXPECT_EQ(FollowSelectedAircraft(m_list.get(), "abcdef").kind, FollowStep::Wait);
    EXPECT_EQ(FollowSelectedAircraft(nullptr, "4ca1b2").kind, FollowStep::Wait);
}
