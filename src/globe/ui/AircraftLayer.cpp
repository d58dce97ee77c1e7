// AircraftLayer: every aircraft of the live and network lists as a marker with its trail, leader line and the selected aircraft's distance line.
#include "globe/ui/AircraftLayer.h"

#include <GL/gl.h>

#include "config/GlobalConfig.h"
#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/OverlayLines.h"
#include "globe/RowRuns.h"
#include "globe/SphereArcs.h"
#include "globe/ui/GlMatrices.h"
#include "globe/ui/GlSavedState.h"
#include "globe/ui/GlobeProjection.h"
#include "globe/ui/LabelRenderer.h"
#include "model/Clock.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"

namespace
{

// The distance line runs in steps of this length, km.
constexpr double kDistanceLineStep = 20.0;

// How much nearer the eye OpenGL's lines and points are set, in the window's depth
// (0 .. 1): about 17 steps of a 24-bit depth buffer. From 20,000 km that is about 300
// km of distance at the globe, and a line behind the globe's edge shows only within
// 2 km of it.
constexpr double kDepthNearer = 1e-6;

} // namespace

bool AircraftLayer::Read(const GlobeFrameContext& frame, std::optional<std::chrono::steady_clock::time_point> until)
{
    if (!m_reading)
    {
        glPushMatrix();
        if (frame.m_projection)
            frame.m_projection->LoadPerspective();
        m_pixelScale = frame.m_pixelScale > 0 ? frame.m_pixelScale : 1.0;
        m_lineWay = frame.m_lines;
        BeginReading(frame);
        glPopMatrix();
        m_reading = true;
    }
    if (m_hasView)
    {
        if (!ReadOn(frame, until))
            return false;
        m_trails.EndFrame();
    }
    m_reading = false;
    m_read = true;
    return true;
}

void AircraftLayer::Draw(const GlobeFrameContext& frame)
{
    DrawOn(frame, std::nullopt);
}

bool AircraftLayer::DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until)
{
    return DrawOn(frame, until);
}

bool AircraftLayer::DrawOn(const GlobeFrameContext& frame, std::optional<std::chrono::steady_clock::time_point> until)
{
    if (!m_read && !Read(frame, until))
        return false;
    glPushMatrix();
    if (frame.m_projection)
        frame.m_projection->LoadPerspective();
    m_labels = frame.m_labels;
    m_projection = frame.m_projection;
    const bool drawn = DrawAircraft(frame, until);
    if (drawn)
    {
        m_read = false;
        ShowPicture(frame);
    }
    m_labels = nullptr;
    m_projection = nullptr;
    glPopMatrix();
    return drawn;
}

void AircraftLayer::ShowPicture(const GlobeFrameContext& frame)
{
    if (m_lineWay == GlobeLines::OpenGL)
        return; // drawn already, over the texts
    if (m_picture.DrawsOver())
    {
        // The texts with the points and lines drawn over them.
        m_picture.EndOver();
        DrawHeldLabels();
    }
    else
    {
        DrawHeldLabels();
        // The points and lines go over the view in one picture, after the cubes.
        if (!m_picture.IsEmpty() && frame.m_projection)
        {
            frame.m_projection->BeginOverlay2D();
            glLoadIdentity();
            m_overlay.Draw(m_picture.Picture());
            frame.m_projection->EndOverlay2D();
        }
    }
}

void AircraftLayer::DrawHeldLabels()
{
    if (!m_labels || !m_labels->HoldsPicture() || !m_projection)
        return;
    glPushMatrix();
    m_projection->BeginOverlay2D();
    glLoadIdentity();
    m_labels->FlushHeldPicture();
    m_projection->EndOverlay2D();
    glPopMatrix();
}

void AircraftLayer::BeginReading(const GlobeLayerContext& context)
{
    m_batch.Clear();
    m_rows.Restart();
    m_hasView = context.m_globe && context.m_camera;
    if (!m_hasView)
        return;
    const GlMatrices matrices = GlMatrices::Current();
    m_screen = matrices.Screen();
    m_eye = EyeOfModelView(matrices.modelview);
    m_viewportWidth = matrices.viewport[2];
    m_viewportHeight = matrices.viewport[3];
    // Nothing on or above the globe (up to 30 km) comes nearer the eye than this.
    const double nearest = context.m_camera->m_distance - context.m_globe->m_radius - 30.0;
    m_pixelsPerKilometre = nearest > 1.0 ? matrices.viewport[3] / 2.0 * matrices.projection[5] / nearest : 0.0;
    m_settings = GlobeAircraftSettings::Read(g_globalConfig);
    m_now = Clock::Now();
}

bool AircraftLayer::ReadOn(const GlobeLayerContext& context, std::optional<std::chrono::steady_clock::time_point> until)
{
    const zrAircraftRecordList* lists[] = {context.m_aircraftList, context.m_networkList};
    const bool trails[] = {m_settings.trails, m_settings.networkTrails};
    return m_rows.WalkOn(
        std::size(lists), [&](size_t list) { return lists[list] ? lists[list]->GetCount() : 0; },
        [&](size_t list, size_t first, size_t end) { ReadRows(*lists[list], first, end, context, trails[list]); },
        until);
}

bool AircraftLayer::DrawAircraft(const GlobeLayerContext& context,
                                 std::optional<std::chrono::steady_clock::time_point> until)
{
    if (!m_hasView || !context.m_globe)
    {
        m_picture.Begin(m_picture.Width(), m_picture.Height()); // nothing over the view
        return true;
    }
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(static_cast<float>(2.0 * m_pixelScale));
    if (m_lineWay == GlobeLines::OpenGL)
    {
        m_drewIntoTexts = false;
        DrawHeldLabels();
        DrawWithOpenGL();
        return true;
    }
    if (!m_linesBegun)
    {
        // Into the texts' picture when nothing of the layer's own goes between the two.
        OverlayPixels* texts =
            m_labels && !m_batch.HasCubes() ? m_labels->HeldPicture(m_viewportWidth, m_viewportHeight) : nullptr;
        m_drewIntoTexts = texts != nullptr;
        if (texts)
            m_picture.BeginOver(*texts);
        else
        {
            DrawHeldLabels();
            m_picture.Begin(m_viewportWidth, m_viewportHeight);
        }
        m_batch.DrawCubes();
        m_lines.SetView(m_screen, m_eye, context.m_globe->m_radius);
        m_linesWalk.Restart();
        m_linesBegun = true;
    }
    // The picture is the processor's own: the lines go into it over as many turns as
    // they take, its bands are drawn on their threads while the loop goes on, and it
    // goes over the view once they are all drawn.
    if (!m_batch.DrawIntoOn(m_lines, 2.0 * m_pixelScale, m_linesWalk, until) || !m_picture.FinishOn(!until.has_value()))
        return false;
    m_linesBegun = false;
    return true;
}

void AircraftLayer::DrawWithOpenGL()
{
    m_batch.DrawCubes();
    // The depth of the globe and what else went before hides what lies behind them;
    // the points and lines themselves leave it alone, so that each blends over those
    // drawn before it wherever they cross, as in the picture.
    const GlSavedState depthWrites(GlSavedState::kDepthWrites);
    glDepthMask(GL_FALSE);
    // Seen from afar, a depth step of the buffer spans more kilometres than the
    // aircraft float above the globe: lines and points would lose pixels to the
    // globe's own depth wherever the two round alike, and a trail's straight run
    // sinks into the globe in its middle. Their depth is set a few steps nearer the
    // eye. So that nothing shows from under the surface, the lines that reach into
    // the ground end at the surface on this way (DrawPlanned); behind the globe's
    // edge a band of a few kilometres shows.
    GLdouble range[2] = {0, 1};
    glGetDoublev(GL_DEPTH_RANGE, range);
    glDepthRange(range[0], range[1] - kDepthNearer);
    m_batch.DrawPointsAndLines();
    glDepthRange(range[0], range[1]);
}

void AircraftLayer::ReadRows(const zrAircraftRecordList& list, size_t first, size_t end,
                             const GlobeLayerContext& context, bool listTrails)
{
    const zrAircraftListIDManager& columns = list.GetColumns();
    const double radius = context.m_globe->m_radius;
    const double height = context.m_camera->Height();
    const size_t runs = RowRuns::Runs(end - first, RowBlocks::kRowsPerThread);
    if (m_runs.size() < runs)
        m_runs.resize(runs);
    RowRuns::ForEachRun(
        end - first,
        [&](size_t run, size_t firstRun, size_t endRun) {
            // One run adds to the frame's batch itself.
            MarkerBatch& batch = runs == 1 ? m_batch : m_runs[run].batch;
            PlannedAircraft planned;
            for (size_t i = firstRun; i < endRun; ++i)
            {
                planned.values = ReadAircraftValues(list.Item(first + i), columns);
                planned.plan = PlanAircraft(planned.values, m_settings, listTrails, radius, height, m_now);
                if (planned.plan)
                    DrawPlanned(planned, context, m_settings, m_runs[run], batch);
            }
        },
        RowBlocks::kRowsPerThread);
    for (size_t run = 0; run < runs; ++run)
    {
        m_trails.Keep(m_runs[run].newTrails);
        if (runs == 1)
            continue;
        m_batch.Append(m_runs[run].batch);
        m_runs[run].batch.Clear();
    }
}

void AircraftLayer::DrawPlanned(const PlannedAircraft& planned, const GlobeLayerContext& context,
                                const GlobeAircraftSettings& settings, RunParts& run, MarkerBatch& batch)
{
    const AircraftValues& values = planned.values;
    const AircraftPlan* plan = &*planned.plan;
    const double radius = context.m_globe->m_radius;
    const double height = context.m_camera->Height();

    if (plan->distanceFrom)
    {
        const double r = radius + plan->lift;
        const std::vector<GlobePoint> line = GreatCircleVertices(
            r, *plan->distanceFrom, LatLon{values.latitude, values.longitude, 0}, SegmentPair{r, kDistanceLineStep});
        for (size_t i = 1; i < line.size(); ++i)
            batch.AddLine(ColouredVertex(settings.ringColour, 1.0f, line[i - 1]),
                          ColouredVertex(settings.ringColour, 1.0f, line[i]));
    }

    GlobeMarker marker(context.m_camera);
    marker.m_colour = plan->colour.ToWx();
    marker.m_markerType = plan->markerType;
    marker.m_size = static_cast<float>(8.0 * m_pixelScale);
    marker.m_position = plan->point;
    marker.m_radialReference = plan->point * 100.0;
    marker.m_track = plan->track;
    batch.AddMarker(marker);

    if (plan->leaderLine)
    {
        GlobePoint foot = plan->foot;
        // OpenGL's lines end at the surface (see DrawWithOpenGL).
        const double footRadius = foot.Length();
        if (m_lineWay == GlobeLines::OpenGL && footRadius < radius && footRadius > 0)
            foot = foot * (radius / footRadius);
        batch.AddLine(ColouredVertex(plan->colour, 1.0f, plan->point), ColouredVertex(plan->colour, 1.0f, foot));
    }

    if (plan->trail)
    {
        TrailStripStyle style;
        style.colours = plan->look.colours;
        style.aircraftColour = plan->colour;
        style.trails3d = settings.trails3d;
        style.heightLines = settings.trailsHeight && settings.trails3d;
        style.radius = radius;
        style.floatRadius = radius + height / 1000.0;
        style.screen = &m_screen;
        style.minimumStep = kTrailPixelStep;
        // Off the middle of the view a distance looks longer: at the corners of a view
        // 45 degrees high, less than twice as long.
        style.pixelsPerKilometre = 2.0 * m_pixelsPerKilometre;
        style.straightRuns = true; // the OpenGL lines' depth is set nearer the eye (DrawWithOpenGL)
        style.underGround = m_lineWay == GlobeLines::OpenGL ? 0.0 : kUnderGround;
        run.trail.Clear();
        m_trails.BuildAlongside(*values.trail, style, plan->point, run.trail, run.newTrails);
        batch.AddStrip(run.trail.strip);
        batch.AddLines(run.trail.heightLines);
    }
}
