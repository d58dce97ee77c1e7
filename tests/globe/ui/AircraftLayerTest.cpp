// Window tests of the aircraft on the globe under Xvfb: markers where the aircraft are, labels only where they can be seen, the distance line and text, and the label font.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GlobalConfig.h"
#include "globe/GlobeCamera.h"
#include "globe/SphereGeometry.h"
#include "globe/ui/DefaultViewFont.h"
#include "globe/MarkerGeometry.h"
#include "globe/RowBlocks.h"
#include "globe/ui/AircraftLayer.h"
#include "globe/ui/GLScreen.h"
#include "globe/ui/GlMatrices.h"
#include "globe/ui/LabelRenderer.h"
#include "globe/ui/OcclusionExtensions.h"
#include "model/Clock.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "receiver/ReceiverHooks.h"
#include "session/zrDatabase.h"
#include "support/ConfigFixture.h"
#include "support/EventLoopWait.h"
#include "support/GlobeTestTextures.h"
#include "support/ProgramEndRecorder.h"
#include "support/ProgramFatalEnd.h"
#include "support/ScreenPixels.h"
#include "support/SqliteFileRows.h"
#include "support/TempDir.h"
#include "support/TestAircraft.h"
#include "support/TestLog.h"

#include "GlobeViewFixture.h"

namespace
{

constexpr double kRadius = 6371.0;

// Where model points land in the window (origin top left), as the frame that drew
// the aircraft projects them (drawn after the view's layers, which leave the
// aircraft's projection and the camera's model-view in force); also counts the frames.
class ProjectionProbe : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext&) override
    {
        const GlMatrices matrices = GlMatrices::Current();
        m_windowPoints.clear();
        for (const GlobePoint& p : m_points)
        {
            WindowPoint w;
            matrices.Project(p, w);
            m_windowPoints.emplace_back(static_cast<int>(w.x), matrices.viewport[3] - 1 - static_cast<int>(w.y));
        }
        ++m_frames;
    }
    std::vector<GlobePoint> m_points;
    std::vector<wxPoint> m_windowPoints;
    int m_frames = 0;
};

wxColour Wx(const ConfigColour& c)
{
    return c.ToWx();
}

class AircraftLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxGLCanvas::IsDisplaySupported(GLScreen::DisplayAttributes()));
        Clock::Set(1700000000);
        m_config.emplace("FirstRun=0\nLastRunVersion=1.1.4\n");
        ASSERT_EQ(symlink((GlobeTestTextures::SharedFolder() + "/textures").c_str(), "textures"), 0);
        ASSERT_TRUE(GlobeTestTextures::LinkLabelFont("."));
        LoadDefaultViewFont();

        GlobalConfig& c = m_config->Config();
        // Colours no tile, star or compass pixel has.
        c.ADSBLevelColour = ConfigColour(255, 255, 255);
        c.ADSBAscendingColour = ConfigColour(0, 255, 0);
        c.ADSBDescendingColour = ConfigColour(128, 0, 255);
        c.OldLevelColour = ConfigColour(255, 0, 0);
        c.ADSBTextColour = ConfigColour(255, 255, 0);
        c.OldTextColour = ConfigColour(255, 0, 128);
        c.SelectedLevelColour = ConfigColour(0, 128, 255);
        c.SelectedTextColour = ConfigColour(255, 128, 255);
        c.RadarRingColour = ConfigColour(255, 128, 0);
        c.RadarRingTextColour = ConfigColour(0, 255, 255);
        c.Trails3d = false;
        c.TrailsHeight = false;
        c.Trails = true;
        c.LabelsOn = true;
        c.MarkerType = 2;
        c.HideTimeout = 60;
        c.AircraftLabelFormatString = "#c";
    }
    void TearDown() override
    {
        CloseView();
        m_session.reset();
        DestroyDefaultViewFont();
        m_config.reset();
        ResetReceiverHooks();
        Clock::Reset();
    }

    void SetCamera(double latitude, double longitude, double distance)
    {
        g_globalConfig->CameraLatitude = static_cast<float>(latitude);
        g_globalConfig->CameraLongitude = static_cast<float>(longitude);
        g_globalConfig->CameraAltitude = static_cast<float>(distance);
        g_globalConfig->CameraPitch = 90;
        g_globalConfig->CameraHeading = 0;
    }
    // A session without a receiver, with its two lists, on a feed port of its own.
    void StartSession()
    {
        m_session = std::make_unique<zrDatabase>(0);
        m_session->m_aircraftList = new zrAircraftList(nullptr);
        m_session->m_networkList = new zrNetworkList(nullptr, m_session->m_aircraftList);
    }
    TestAircraft AddLive(int32_t address, double latitude, double longitude)
    {
        return Add(*m_session->m_aircraftList, m_session->m_aircraftList->GetColumns(), address, latitude, longitude);
    }
    TestAircraft AddNetwork(int32_t address, double latitude, double longitude)
    {
        return Add(*m_session->m_networkList, m_session->m_networkList->GetColumns(), address, latitude, longitude)
            .Int(colAircraftSource, 1);
    }
    TestAircraft Add(zrAircraftRecordList& list, const zrAircraftListIDManager& columns, int32_t address,
                     double latitude, double longitude)
    {
        TestAircraft aircraft(*list.NewRecord(), columns);
        aircraft.Hex(address).Position(latitude, longitude).Time(colLastUpdated, Clock::Now());
        aircraft.WithTrail(new Trail()); // the list frees it
        return aircraft;
    }
    void OpenView()
    {
        m_view = OpenGlobeView(m_frame, m_session.get());
        m_probe = &static_cast<ProjectionProbe&>(m_view->Layers().Add(std::make_unique<ProjectionProbe>()));
    }
    void CloseView()
    {
        CloseGlobeView(m_frame, m_view);
        m_probe = nullptr;
    }
    // Asks for frames, one after the other, and runs events until they are drawn.
    bool DrawFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const int target = m_probe->m_frames + 1;
            m_view->RequestFrame();
            if (!RunEventsUntil([&] { return m_probe->m_frames >= target; }, 10000, 20))
                return false;
        }
        return true;
    }
    // What the screen shows of the view after two more frames, and where the points
    // of interest lie in it.
    wxImage Shot(const std::vector<GlobePoint>& points = {})
    {
        m_probe->m_points = points;
        EXPECT_TRUE(DrawFrames(2));
        return ScreenPixels(m_view, wxRect(wxPoint(0, 0), m_view->GetClientSize()));
    }
    static int PixelsOfIn(const wxImage& shot, const wxRect& area, const wxColour& colour, int tolerance = 40)
    {
        const wxRect inside = area.Intersect(wxRect(wxPoint(0, 0), shot.GetSize()));
        return inside.IsEmpty() ? 0 : PixelsOf(shot.GetSubImage(inside), colour, tolerance);
    }
    static wxColour At(const wxImage& shot, const wxPoint& p)
    {
        return wxColour(shot.GetRed(p.x, p.y), shot.GetGreen(p.x, p.y), shot.GetBlue(p.x, p.y));
    }
    // Where a label's last line is drawn: from 3 pixels right of its anchor, upwards.
    static wxRect TextBoxAt(const wxPoint& anchor) { return wxRect(anchor.x + 3, anchor.y - 14, 70, 17); }
    double Height() const { return g_globalConfig->CameraAltitude - kRadius; }
    // The view's aircraft layer, for its test switches.
    AircraftLayer* FindAircraftLayer() const
    {
        for (size_t i = 0; i < m_view->Layers().Count(); ++i)
            if (auto* layer = dynamic_cast<AircraftLayer*>(&m_view->Layers().At(i)))
                return layer;
        return nullptr;
    }

    std::optional<ScopedGlobalConfig> m_config;
    std::unique_ptr<zrDatabase> m_session;
    AnswerDialogs m_dialogs;
    ProgramEndRecorder m_end;
    wxFrame* m_frame = nullptr;
    GLScreen* m_view = nullptr;
    ProjectionProbe* m_probe = nullptr;
};

} // namespace

TEST_F(AircraftLayerTest, MarkersInTheirColoursWhereTheAircraftAre)
{
    SetCamera(30, 20, 8000);
    StartSession();
    AddLive(0x400001, 30, 20).Text(colCallsign, "LEVEL1");
    AddLive(0x400002, 30.6, 20).Int(colVerticalRate, 1500).Text(colCallsign, "CLIMB2");
    AddLive(0x400003, 30, 19.2).Time(colLastUpdated, Clock::Now() - 3600).Text(colCallsign, "OLD3");
    AddNetwork(0x400004, 29.4, 20.8).Int(colVerticalRate, -900).Text(colCallsign, "SHARED4");
    OpenView();
    const double floatRadius = kRadius + Height() / 1000;
    const wxImage shot = Shot({GetSpherePoint(floatRadius, 30, 20), GetSpherePoint(floatRadius, 30.6, 20),
                               GetSpherePoint(floatRadius, 30, 19.2), GetSpherePoint(floatRadius, 29.4, 20.8)});
    const std::vector<wxPoint> at = m_probe->m_windowPoints;
    ASSERT_EQ(at.size(), 4u);
    // Looking straight down: the first aircraft in the middle, the climbing one north
    // (up), the old one west (left), the shared one south-east.
    EXPECT_NEAR(at[0].x, 400, 1);
    EXPECT_NEAR(at[0].y, 300, 1);
    EXPECT_LT(at[1].y, at[0].y - 20);
    EXPECT_NEAR(at[1].x, at[0].x, 1);
    EXPECT_LT(at[2].x, at[0].x - 20);
    EXPECT_GT(at[3].x, at[0].x + 20);
    EXPECT_GT(at[3].y, at[0].y + 20);
    EXPECT_EQ(Describe(At(shot, at[0])), "rgb(255, 255, 255)");
    EXPECT_EQ(Describe(At(shot, at[1])), "rgb(0, 255, 0)");
    EXPECT_EQ(Describe(At(shot, at[2])), "rgb(255, 0, 0)");
    EXPECT_EQ(Describe(At(shot, at[3])), "rgb(128, 0, 255)");
    // An 8-pixel point: gone 6 pixels away.
    EXPECT_NE(Describe(At(shot, at[0] + wxPoint(6, 0))), "rgb(255, 255, 255)");

    // Their labels beside them: the old one in the old text colour.
    EXPECT_GT(PixelsOfIn(shot, TextBoxAt(at[0]), Wx(g_globalConfig->ADSBTextColour)), 15);
    EXPECT_GT(PixelsOfIn(shot, TextBoxAt(at[2]), Wx(g_globalConfig->OldTextColour)), 15);
    // Shared aircraft have no label while their toggle is off; nor the live ones
    // without theirs.
    EXPECT_EQ(PixelsOfIn(shot, TextBoxAt(at[3]), Wx(g_globalConfig->ADSBTextColour)), 0);
    g_globalConfig->LabelsOn = false;
    g_globalConfig->m_networkLabels = true;
    const wxImage toggled = Shot(m_probe->m_points);
    EXPECT_EQ(PixelsOfIn(toggled, TextBoxAt(at[0]), Wx(g_globalConfig->ADSBTextColour)), 0);
    EXPECT_GT(PixelsOfIn(toggled, TextBoxAt(at[3]), Wx(g_globalConfig->ADSBTextColour), 60), 0);
    EXPECT_TRUE(m_dialogs.m_shown.empty());
}

TEST_F(AircraftLayerTest, TextsComposedInOnePictureLookAsTheFontDrawsThemAndMarkersCoverThem)
{
    SetCamera(30, 20, 8000);
    g_globalConfig->AircraftLabelFormatString = "#c\n#^a ft #!g";
    StartSession();
    AddLive(0x400001, 30, 20).Text(colCallsign, "LEVEL1").Int(colAltitude, 35000).Int(colGroundSpeed, 451);
    // A climbing aircraft whose marker stands on the first one's text.
    TestAircraft climbing = AddLive(0x400002, 30, 20.5).Int(colVerticalRate, 800);
    OpenView();
    const double floatRadius = kRadius + Height() / 1000;
    const std::vector<GlobePoint> points = {GetSpherePoint(floatRadius, 30, 20), GetSpherePoint(floatRadius, 30, 20.5)};
    const wxImage composed = Shot(points);
    const wxPoint first = m_probe->m_windowPoints.at(0);
    const wxPoint second = m_probe->m_windowPoints.at(1);
    m_view->m_labels->m_composeText = false;
    const wxImage drawn = Shot(points);

    // Two lines of text to the right of and above the first aircraft.
    const wxRect text(first.x + 3, first.y - 26, 90, 30);
    ASSERT_TRUE(wxRect(wxPoint(0, 0), composed.GetSize()).Contains(text));
    EXPECT_GT(PixelsOfIn(composed, text, Wx(g_globalConfig->ADSBTextColour)), 60);
    int differing = 0;
    int largest = 0;
    for (int y = text.GetTop(); y <= text.GetBottom(); ++y)
        for (int x = text.GetLeft(); x <= text.GetRight(); ++x)
        {
            if (std::abs(x - second.x) <= 6 && std::abs(y - second.y) <= 6)
                continue; // the marker on the text
            const int d = std::max({std::abs(composed.GetRed(x, y) - drawn.GetRed(x, y)),
                                    std::abs(composed.GetGreen(x, y) - drawn.GetGreen(x, y)),
                                    std::abs(composed.GetBlue(x, y) - drawn.GetBlue(x, y))});
            largest = std::max(largest, d);
            differing += d > 2;
        }
    EXPECT_EQ(differing, 0) << "largest difference " << largest;

    // Markers are drawn after the labels and cover them, whichever way the text was drawn.
    EXPECT_TRUE(text.Contains(second));
    EXPECT_EQ(Describe(At(composed, second)), "rgb(0, 255, 0)");
    EXPECT_EQ(Describe(At(drawn, second)), "rgb(0, 255, 0)");

    // The markers' lines went into the texts' picture, which went over the view once;
    // cubes, drawn by OpenGL, go over the texts, and the lines over both.
    AircraftLayer* layer = FindAircraftLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->DrewIntoTexts());
    // (An aircraft without a track is drawn as a point whatever the marker.)
    g_globalConfig->MarkerType = kMarkerCube;
    climbing.Double(colTrack, 90);
    m_view->m_labels->m_composeText = true;
    const wxImage cubes = Shot(points);
    EXPECT_FALSE(layer->DrewIntoTexts());
    m_view->m_labels->m_composeText = false;
    const wxImage cubesOverFont = Shot(points);
    EXPECT_GT(PixelsOfIn(cubes, text, Wx(g_globalConfig->ADSBTextColour)), 60);
    EXPECT_NE(Describe(At(cubes, second)), Describe(Wx(g_globalConfig->ADSBTextColour)));
    EXPECT_EQ(Describe(At(cubes, second)), Describe(At(cubesOverFont, second)));
}

TEST_F(AircraftLayerTest, LinesDrawnOnTheProcessorLookAsOpenGLDrawsThem)
{
    // The whole globe in view, the traffic on its near side: trails at their heights
    // with height lines, leader lines, a shared aircraft, and the selected one's
    // distance line to a location; labels under all of it.
    SetCamera(0, 0, 20000);
    g_globalConfig->Trails3d = true;
    g_globalConfig->TrailsHeight = true;
    g_globalConfig->AddLocation("Home", -20.0, -10.0, 0, "", true);
    g_globalConfig->m_selectedLocation = 0;
    g_globalConfig->m_selectedHex = "400005";
    StartSession();
    auto addAircraft = [this](int i, double latitude, double longitude) {
        TestAircraft a = AddLive(0x400000 + i, latitude, longitude).Text(colCallsign, wxString::Format("T%02d", i));
        a.Int(colAltitude, 5000 + 900 * i).Int(colVerticalRate, (i % 3 - 1) * 1000).Double(colTrack, i * 37.0);
        Trail& trail = *a.Cell(colTrail).GetTrail();
        for (int p = 40; p > 0; --p)
            AddTrailPoint(trail, latitude - 0.1 * p, longitude - 0.15 * p, 5000 + 900 * i, p % 3);
    };
    for (int i = 0; i < 40; ++i)
        addAircraft(i, -35 + (i % 8) * 10.0, -30 + (i / 8) * 12.0);
    AddNetwork(0x500001, 40, 30).Int(colVerticalRate, -500).Double(colTrack, 200);
    OpenView();
    AircraftLayer* layer = FindAircraftLayer();
    ASSERT_NE(layer, nullptr);
    zrDatabase* traffic = m_view->m_session;
    m_view->m_session = nullptr;
    const wxImage globe = Shot();
    m_view->m_session = traffic;
    auto difference = [](const wxImage& a, const wxImage& b, int x, int y) {
        return std::max({std::abs(a.GetRed(x, y) - b.GetRed(x, y)), std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                         std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
    };
    const GlobeLines ways[2] = {GlobeLines::Processor, GlobeLines::OpenGL};

    wxImage shots[2];
    for (const int marker : {kMarkerPoint, kMarkerStickAircraft, kMarkerArrow, kMarkerColouredArrow})
    {
        SCOPED_TRACE(marker);
        g_globalConfig->MarkerType = marker;
        for (int way : {0, 1})
        {
            m_view->m_lines = ways[way];
            shots[way] = Shot();
            EXPECT_EQ(layer->LinesDrawn(), ways[way]);
        }
        // What the traffic changed of the globe in each, and where the two differ much.
        int inPicture = 0;
        int inDrawn = 0;
        int apart = 0;
        for (int y = 0; y < globe.GetHeight(); ++y)
            for (int x = 0; x < globe.GetWidth(); ++x)
            {
                inPicture += difference(shots[0], globe, x, y) > 100;
                inDrawn += difference(shots[1], globe, x, y) > 100;
                apart += difference(shots[0], shots[1], x, y) > 100;
            }
        // The smoothed edges differ a little between the picture and the rasteriser
        // (points most), but no line or point loses pixels to the globe's depth, nor
        // shows more of a line that runs into the ground.
        EXPECT_GT(inDrawn, 1500);
        EXPECT_NEAR(inPicture, inDrawn, inDrawn * 0.05);
        EXPECT_LT(apart, inDrawn / 100) << inPicture << " " << inDrawn;
    }

    // Aircraft and trails behind the globe change nothing, either way.
    for (int i = 40; i < 44; ++i)
        addAircraft(i, -60 + (i - 40) * 40.0, 110 + (i - 40) * 20.0);
    for (int way : {0, 1})
    {
        SCOPED_TRACE(way);
        m_view->m_lines = ways[way];
        const wxImage shot = Shot();
        int changed = 0;
        for (int y = 0; y < globe.GetHeight(); ++y)
            for (int x = 0; x < globe.GetWidth(); ++x)
                changed += difference(shot, shots[way], x, y) > 2;
        EXPECT_EQ(changed, 0);
    }
}

TEST_F(AircraftLayerTest, TheViewChoosesHowToDrawItsLinesWhenItsContextIsMadeAndSaysSoOnce)
{
    // Xvfb's OpenGL is Mesa's software renderer: the processor's picture, unless the
    // variable asks for OpenGL's lines.
    SetCamera(30, 20, 8000);
    StartSession();
    AddLive(0x400001, 30, 20);
    struct Case
    {
        const char* variable;
        GlobeLines lines;
        std::vector<std::string> said; // the lines' beginnings, in order
    };
    const Case cases[] = {
        {"", GlobeLines::Processor, {"Globe: drawing lines on the processor (software renderer \""}},
        {"opengl", GlobeLines::OpenGL, {"Globe: drawing lines with OpenGL (SKYLOOM_GLOBE_LINES=opengl; renderer \""}},
        {"processor", GlobeLines::Processor,
         {"Globe: drawing lines on the processor (SKYLOOM_GLOBE_LINES=processor; renderer \""}},
        {"fast", GlobeLines::Processor,
         {"Globe: SKYLOOM_GLOBE_LINES=\"fast\" ignored; it takes opengl or processor",
          "Globe: drawing lines on the processor (software renderer \""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variable);
        const ScopedEnvironmentVariable variable("SKYLOOM_GLOBE_LINES", c.variable);
        LogCapture log;
        OpenView();
        const double floatRadius = kRadius + Height() / 1000;
        const wxImage shot = Shot({GetSpherePoint(floatRadius, 30, 20)});
        ASSERT_TRUE(DrawFrames(3));
        EXPECT_EQ(m_view->m_lines, c.lines);
        AircraftLayer* layer = FindAircraftLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->LinesDrawn(), c.lines);
        // The marker shows either way.
        EXPECT_EQ(Describe(At(shot, m_probe->m_windowPoints.at(0))), "rgb(255, 255, 255)");
        std::vector<std::string> said;
        for (const std::string& line : log.Lines())
            if (line.rfind("Globe: drawing lines", 0) == 0 || line.rfind("Globe: SKYLOOM_GLOBE_LINES", 0) == 0)
                said.push_back(line);
        ASSERT_EQ(said.size(), c.said.size()) << (said.empty() ? "" : said[0]);
        for (size_t i = 0; i < said.size(); ++i)
            EXPECT_EQ(said[i].rfind(c.said[i], 0), 0u) << said[i];
        CloseView();
    }
}

TEST_F(AircraftLayerTest, ArrowsPointAlongTheTrackWhereverTheAircraftIs)
{
    // Over 0 N 90 E a northbound arrow must point up the screen (north), not east.
    SetCamera(0, 90, 7000);
    g_globalConfig->MarkerType = 4; // the stick aircraft: a nose and a long body
    StartSession();
    AddLive(0x400001, 0, 90).Double(colTrack, 0);
    OpenView();
    const double floatRadius = kRadius + Height() / 1000;
    const wxImage shot = Shot({GetSpherePoint(floatRadius, 0, 90)});
    const wxPoint centre = m_probe->m_windowPoints.at(0);
    const wxColour white(255, 255, 255);
    // The body and tail run behind (south of, below) the position, the nose a little
    // ahead; an aircraft turned east would lay its body out to the left.
    const int below = PixelsOfIn(shot, wxRect(centre.x - 3, centre.y + 5, 7, 20), white, 60);
    const int above = PixelsOfIn(shot, wxRect(centre.x - 2, centre.y - 6, 5, 5), white, 60);
    const int left = PixelsOfIn(shot, wxRect(centre.x - 25, centre.y - 2, 19, 5), white, 60);
    const int right = PixelsOfIn(shot, wxRect(centre.x + 6, centre.y - 2, 19, 5), white, 60);
    EXPECT_GT(below, 6);
    EXPECT_GT(above, 1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

// Trails kept from frame to frame: with the camera still, a trail that grows shows
// its new points (bend and colours), the others stay as they were.
TEST_F(AircraftLayerTest, TrailsGrowByTheirNewPointsWhileTheCameraStaysStill)
{
    SetCamera(30, 19, 8000);
    g_globalConfig->LabelsOn = false;
    StartSession();
    // Points every 0.05 degree along a parallel, up to the aircraft.
    auto lay = [](Trail& trail, double latitude, double fromLongitude, double toLongitude, int32_t vertical) {
        for (double lon = fromLongitude; lon <= toLongitude + 1e-9; lon += 0.05)
        {
            TrailPoint p;
            p.m_lat = latitude;
            p.m_lon = lon;
            p.m_vertical = vertical;
            p.m_timeSeconds = Clock::Now();
            trail.Append(p);
        }
    };
    TestAircraft growing = AddLive(0x400001, 30, 19.0);
    Trail& east = *growing.Cell(colTrail).GetTrail();
    lay(east, 30, 18.0, 19.0, 1); // level: white
    TestAircraft other = AddLive(0x400002, 29.4, 19.0);
    lay(*other.Cell(colTrail).GetTrail(), 29.4, 18.0, 19.0, 0); // climbing: green
    OpenView();
    const double floatRadius = kRadius + Height() / 1000;
    const std::vector<GlobePoint> spots = {GetSpherePoint(floatRadius, 30, 18.5), GetSpherePoint(floatRadius, 29.4, 18.5),
                                           GetSpherePoint(floatRadius, 30, 19.5), GetSpherePoint(floatRadius, 30.3, 19.6)};
    const wxColour white(255, 255, 255);
    const wxColour purple = Wx(g_globalConfig->ADSBDescendingColour);
    auto near = [](const wxPoint& p) { return wxRect(p.x - 2, p.y - 2, 5, 5); };
    wxImage shot = Shot(spots);
    std::vector<wxPoint> at = m_probe->m_windowPoints;
    EXPECT_GT(PixelsOfIn(shot, near(at[0]), white), 0);
    EXPECT_GT(PixelsOfIn(shot, near(at[1]), Wx(g_globalConfig->ADSBAscendingColour)), 0);
    EXPECT_EQ(PixelsOfIn(shot, near(at[2]), purple), 0);

    // The trail goes on east, descending, then turns north to the aircraft: a trail
    // drawn without its new points would run straight from its old end.
    lay(east, 30, 19.05, 19.6, 2);
    for (double lat = 30.05; lat <= 30.5 + 1e-9; lat += 0.05)
    {
        TrailPoint p;
        p.m_lat = lat;
        p.m_lon = 19.6;
        p.m_vertical = 2;
        p.m_timeSeconds = Clock::Now();
        east.Append(p);
    }
    growing.Position(30.5, 19.6);
    // The very next frame shows them.
    ASSERT_TRUE(DrawFrames(1));
    shot = ScreenPixels(m_view, wxRect(wxPoint(0, 0), m_view->GetClientSize()));
    EXPECT_GT(PixelsOfIn(shot, near(at[0]), white), 0);
    EXPECT_GT(PixelsOfIn(shot, near(at[1]), Wx(g_globalConfig->ADSBAscendingColour)), 0);
    EXPECT_GT(PixelsOfIn(shot, near(at[2]), purple), 0);
    EXPECT_GT(PixelsOfIn(shot, near(at[3]), purple), 0);
}

TEST_F(AircraftLayerTest, NoLabelForAnAircraftBehindTheGlobe)
{
    SetCamera(0, 0, 20000);
    StartSession();
    AddLive(0x400001, 10, 10).Text(colCallsign, "FRONT1");
    // Behind the globe, and old so that its text would show in a colour of its own.
    AddLive(0x400002, 10, 170).Text(colCallsign, "BEHIND").Time(colLastUpdated, Clock::Now() - 3600);
    OpenView();
    const double floatRadius = kRadius + Height() / 1000;
    const std::vector<GlobePoint> points = {GetSpherePoint(floatRadius, 10, 10), GetSpherePoint(floatRadius, 10, 170)};
    for (bool queries : {true, false})
    {
        SCOPED_TRACE(queries ? "occlusion queries" : "depth read-back");
        if (!queries)
            g_arbOcclusionAvailable = false;
        else if (!g_arbOcclusionAvailable)
            continue; // this display has none; the read-back is tested below
        const wxImage shot = Shot(points);
        const wxPoint front = m_probe->m_windowPoints.at(0);
        const wxPoint behind = m_probe->m_windowPoints.at(1);
        EXPECT_GT(PixelsOfIn(shot, TextBoxAt(front), Wx(g_globalConfig->ADSBTextColour)), 15);
        // Its anchor projects inside the globe's disc, where the globe hides it.
        EXPECT_LT(std::abs(behind.x - 400), 150);
        EXPECT_EQ(PixelsOf(shot, Wx(g_globalConfig->OldTextColour), 40), 0);
    }
    EXPECT_TRUE(m_dialogs.m_shown.empty());
}

TEST_F(AircraftLayerTest, DistanceLineAndTextToTheSelectedLocation)
{
    SetCamera(51.5, 0, 7400);
    g_globalConfig->AddLocation("Home", 51.0, 0.0, 0, "", true);
    g_globalConfig->m_selectedLocation = 0;
    g_globalConfig->m_selectedHex = "4CA3F1";
    g_globalConfig->m_distanceText = "";
    StartSession();
    AddLive(0x4CA3F1, 52.0, 0.0).Text(colCallsign, "EIN154");
    OpenView();
    const double h = Height();
    const double lift = h / 100;
    const wxImage shot = Shot({GetSpherePoint(kRadius + lift, 51.25, 0.0), GetSpherePoint(kRadius + lift, 51.5, 0.0),
                               GetSpherePoint(kRadius + h / 1000, 52.0, 0.0)});
    EXPECT_EQ(g_globalConfig->m_distanceText, "Aircraft Distance: 60.04NM");

    // The line runs north along the meridian through the middle of the view.
    const wxColour line = Wx(g_globalConfig->RadarRingColour);
    for (int i : {0, 1})
    {
        const wxPoint p = m_probe->m_windowPoints.at(i);
        EXPECT_GT(PixelsOfIn(shot, wxRect(p.x - 2, p.y - 2, 5, 5), line, 60), 0) << p.x << "," << p.y;
    }
    // Its text stands halfway, to the right of the line.
    const wxPoint middle = m_probe->m_windowPoints.at(1);
    EXPECT_GT(PixelsOfIn(shot, TextBoxAt(middle), Wx(g_globalConfig->RadarRingTextColour)), 15);
    // The selected aircraft in its colour, its label in the selected text colour.
    const wxPoint plane = m_probe->m_windowPoints.at(2);
    // (The line, lifted above the marker, ends over its middle.)
    EXPECT_GT(PixelsOfIn(shot, wxRect(plane.x - 4, plane.y - 4, 9, 9), Wx(g_globalConfig->SelectedLevelColour), 10), 8);
    EXPECT_GT(PixelsOfIn(shot, TextBoxAt(plane), Wx(g_globalConfig->SelectedTextColour)), 15);

    // A deleted location measures nothing more, and the status text keeps the last distance.
    g_globalConfig->m_selectedLocation = 3;
    g_globalConfig->m_distanceText = "kept";
    const wxImage after = Shot(m_probe->m_points);
    EXPECT_EQ(g_globalConfig->m_distanceText, "kept");
    EXPECT_EQ(PixelsOfIn(after, TextBoxAt(middle), Wx(g_globalConfig->RadarRingTextColour)), 0);
}

TEST_F(AircraftLayerTest, UnreadableFontShowsItsMessageAndEndsWithExitCodeOne)
{
    LogCapture log;
    LoadDefaultViewFont("fonts/missing.ttf");
    OpenView();
    ASSERT_TRUE(DrawFrames(3));
    EXPECT_EQ(m_end.Codes(), std::vector<int>{1}); // once, however many frames follow
    ASSERT_EQ(m_dialogs.m_shown.size(), 1u);
    EXPECT_EQ(m_dialogs.m_shown[0].first, "Message");
    EXPECT_EQ(m_dialogs.m_shown[0].second, "Font error exiting!");
    EXPECT_TRUE(log.Contains("Font error exiting!"));
}

TEST(LabelFontProgramTest, MissingFontEndsTheRealProgramWithItsMessageClosingTheFlightLog)
{
    TempDir dir;
    ASSERT_EQ(access(SkyloomProgramPath().c_str(), X_OK), 0) << "build the skyloom target first";
    GlobeTestTextures::Write(dir.Path(), 1, 2);
    dir.Write("config.ini", "FirstRun=0\nLastRunVersion=1.1.4\n");
    const FatalEnd end = RunProgramToFatalMessage(dir.Path(), "Font error exiting!");
    EXPECT_TRUE(end.told) << end.log;
    ASSERT_TRUE(end.ended);
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 1) << end.status;
    // The settings are written and the session row has its end on the way out.
    EXPECT_NE(TempDir::Read(dir.File("config.ini")).find("CameraAltitude="), std::string::npos);
    const auto sessions = ReadFileRows(dir.File("Qelx.sqb"), "SELECT EndTime FROM Sessions;");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_FALSE(sessions[0][0].empty());
}

TEST_F(AircraftLayerTest, AircraftLabelledReadAndDrawnABlockATurnShowWhatAWholeFrameShows)
{
    // At thousands of aircraft a frame labels, reads and draws them a block of rows at
    // a time, and the loop runs between blocks: here blocks of 4 rows, each a turn.
    SetCamera(30, 20, 8000);
    StartSession();
    for (int i = 0; i < 30; ++i)
    {
        const double latitude = 27.5 + (i % 6);
        const double longitude = 16.5 + (i / 6) * 1.5;
        TestAircraft aircraft = AddLive(0x400000 + i, latitude, longitude).Text(colCallsign, wxString::Format("L%02d", i));
        for (int k = 20; k > 0; --k) // a trail from the west, a point every 0.05 degree
            AddTrailPoint(*aircraft.Cell(colTrail).GetTrail(), latitude, longitude - k * 0.05, 0, k % 3,
                          static_cast<int32_t>(Clock::Now() - k));
    }
    for (int i = 0; i < 6; ++i)
        AddNetwork(0x500000 + i, 33.5, 16.5 + i * 1.2).Text(colCallsign, wxString::Format("N%02d", i));
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    ASSERT_TRUE(m_view->Render());
    const wxImage whole = ScreenPixels(m_view, wxRect(wxPoint(0, 0), m_view->GetClientSize()));
    ASSERT_GT(PixelsOf(whole, Wx(g_globalConfig->ADSBTextColour), 40), 30 * 15) << "every live label shows";

    const RowBlocks::ScopedBlocks blocksOfFour(4, true);
    const wxImage parted = Shot();
    // A frame: the labels' 8 + 2 blocks and the reading's as many, each list's last
    // block ending its walk; the labels' composing; then the points, the trails'
    // vertices and their lines. (A frame already in hand when the blocks became small
    // counts fewer.)
    EXPECT_GE(blocksOfFour.Stops(), 2u * 9u + 7u + 8u + 9u + 9u) << blocksOfFour.Stops();
    ASSERT_EQ(parted.GetSize(), whole.GetSize());
    int differ = 0;
    for (int y = 0; y < whole.GetHeight(); ++y)
        for (int x = 0; x < whole.GetWidth(); ++x)
            differ += At(whole, wxPoint(x, y)) != At(parted, wxPoint(x, y));
    EXPECT_EQ(differ, 0);
}
