// Window tests of the kept backdrop: a still camera's frame puts back the star box and globe exactly as drawing them gives, and a moved camera draws them afresh.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "globe/GlobeCamera.h"
#include "globe/RowRuns.h"
#include "globe/ui/BackdropCache.h"
#include "model/Clock.h"
#include "support/TestAircraft.h"

#include "GlobeViewFixture.h"

namespace
{

// The whole frame as drawn, colour and depth, read at the end of the frame before
// it is shown.
struct FramePixels
{
    std::vector<uint8_t> colour;
    std::vector<float> depth;
};

class FrameGrab : public GlobeLayer
{
public:
    explicit FrameGrab(FramePixels& into) : m_into(into) {}
    void Draw(const GlobeFrameContext&) override
    {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        const size_t n = static_cast<size_t>(viewport[2]) * viewport[3];
        m_into.colour.assign(n * 4, 0);
        m_into.depth.assign(n, -1.0f);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE,
                     m_into.colour.data());
        glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_DEPTH_COMPONENT, GL_FLOAT,
                     m_into.depth.data());
    }

private:
    FramePixels& m_into;
};

size_t CountDifferent(const FramePixels& a, const FramePixels& b)
{
    size_t different = 0;
    for (size_t i = 0; i < a.depth.size() && i < b.depth.size(); ++i)
        if (a.depth[i] != b.depth[i] || a.colour[4 * i] != b.colour[4 * i] ||
            a.colour[4 * i + 1] != b.colour[4 * i + 1] || a.colour[4 * i + 2] != b.colour[4 * i + 2])
            ++different;
    return different + (a.depth.size() != b.depth.size() ? 1 : 0);
}

class TrafficFrameTest : public GLScreenTest
{
protected:
    // The view over traffic whose labels, markers and trails are tested against the
    // globe's depth, each frame grabbed.
    void OpenOverTraffic(const std::string& configIni, bool sameFormatDrawable = true)
    {
        StartConfig(configIni);
        StartSession();
        zrAircraftList& live = *m_session->m_aircraftList;
        for (int i = 0; i < 20; ++i)
        {
            const double latitude = 50.0 + 0.2 * i;
            const double longitude = -2.0 + 0.3 * i;
            auto* trail = new Trail(); // the list frees it
            for (int p = 30; p > 0; --p)
                AddTrailPoint(*trail, latitude - 0.02 * p, longitude, 30000, p % 3);
            TestAircraft(AddPositionedAircraft(live, 0x400000 + i, latitude, longitude), live.GetColumns())
                .Int(colAltitude, 30000)
                .Double(colTrack, 0.0)
                .Text(colCallsign, wxString::Format("TST%d", i))
                .Time(colLastUpdated, Clock::Now())
                .WithTrail(trail);
        }
        OpenView();
        m_view->Backdrop().AllowSameFormatDrawable(sameFormatDrawable);
        m_view->Layers().Add(std::make_unique<FrameGrab>(m_grab));
    }
    FramePixels m_grab;
};

// Each test runs with the copy kept in an off-screen drawable of the window's own
// format (what Mesa offers) and in framebuffer-object buffers (the fallback).
class BackdropCacheTest : public TrafficFrameTest, public testing::WithParamInterface<bool>
{
protected:
    void OpenOverTraffic(const std::string& configIni) { TrafficFrameTest::OpenOverTraffic(configIni, GetParam()); }
    BackdropCache::Storage Expected() const
    {
        return GetParam() ? BackdropCache::Storage::SameFormatDrawable : BackdropCache::Storage::FramebufferObject;
    }
};

} // namespace

TEST_P(BackdropCacheTest, AStillCameraPutsBackTheGlobeExactlyAndAMovedOneDrawsItAfresh)
{
    OpenOverTraffic(CameraIni(LatLon{51.0, 0.0, 0}, 6371 + 1500));
    ASSERT_TRUE(DrawFrames(1));
    const FramePixels drawn = m_grab;
    ASSERT_FALSE(drawn.depth.empty());
    EXPECT_EQ(m_view->Backdrop().Restores(), 0u);
    EXPECT_EQ(m_view->Backdrop().Kept(), Expected());

    // The same camera: the star box and globe are put back, and the whole frame,
    // traffic and labels drawn over them included, is the same to the last bit of
    // colour and depth.
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_EQ(m_view->Backdrop().Restores(), 2u);
    EXPECT_EQ(CountDifferent(drawn, m_grab), 0u);

    // A camera moved by a little: drawn afresh, and different.
    m_view->SetView(51.05f, 0.0f, -1);
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->Backdrop().Restores(), 2u);
    const FramePixels moved = m_grab;
    EXPECT_GT(CountDifferent(drawn, moved), 1000u);

    // Still again: put back, the same as drawn.
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->Backdrop().Restores(), 3u);
    EXPECT_EQ(CountDifferent(moved, m_grab), 0u);

    // The globe compiled again (the R key) is drawn, not put back.
    m_view->m_rebuildGlobe = true;
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->Backdrop().Restores(), 3u);
    EXPECT_EQ(CountDifferent(moved, m_grab), 0u);
}

TEST_P(BackdropCacheTest, AWholeGlobeWithStarsAroundItIsPutBackAsDrawn)
{
    OpenOverTraffic(CameraIni(LatLon{20.0, 10.0, 0}, 20000));
    ASSERT_TRUE(DrawFrames(1));
    const FramePixels drawn = m_grab;
    // A frame drawn afresh with the cache emptied gives the same as one put back.
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->Backdrop().Restores(), 1u);
    EXPECT_EQ(CountDifferent(drawn, m_grab), 0u);
    m_view->Backdrop().Forget();
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->Backdrop().Restores(), 1u);
    EXPECT_EQ(CountDifferent(drawn, m_grab), 0u);
    EXPECT_EQ(m_view->Backdrop().Kept(), Expected());
}

INSTANTIATE_TEST_SUITE_P(Stores, BackdropCacheTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "SameFormatDrawable" : "FramebufferObject"; });

// At thousands of aircraft the labels, markers and trails are read in runs on
// several threads: read so in runs of three aircraft, the frame is the same to the
// last bit.
TEST_F(TrafficFrameTest, AircraftReadInRunsOnSeveralThreadsDrawTheSameFrame)
{
    OpenOverTraffic(CameraIni(LatLon{51.0, 0.0, 0}, 6371 + 1500));
    ASSERT_TRUE(DrawFrames(1));
    const FramePixels drawn = m_grab;
    ASSERT_FALSE(drawn.depth.empty());
    {
        const RowRuns::ScopedRowsPerThread small(3);
        if (RowRuns::Threads(20) < 2)
            GTEST_SKIP() << "one core: one run";
        ASSERT_TRUE(DrawFrames(1));
    }
    EXPECT_EQ(CountDifferent(drawn, m_grab), 0u);
}
