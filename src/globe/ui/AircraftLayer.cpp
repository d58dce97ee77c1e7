// AircraftLayer: every aircraft of the live and network lists as a marker with its trail, leader line and the selected aircraft's distance line.
#include "globe/ui/AircraftLayer.h"

#include <GL/gl.h>

#include <cstddef>

#include "config/GlobalConfig.h"
#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/SphereArcs.h"
#include "globe/ui/GlobeMarker.h"
#include "model/Clock.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"

// The strips go to OpenGL as interleaved arrays: four floats of colour, three doubles of position.
static_assert(offsetof(StripVertex, red) == 0 && offsetof(StripVertex, point) == 4 * sizeof(float));
static_assert(sizeof(GlobePoint) == 3 * sizeof(double));

namespace {

// The distance line runs in steps of this length, km.
constexpr double kDistanceLineStep = 20.0;

void SetColour(const ConfigColour& colour)
{
    glColor3d(colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
}

void DrawStrip(const std::vector<StripVertex>& strip)
{
    if (strip.empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, sizeof(StripVertex), &strip[0].red);
    glVertexPointer(3, GL_DOUBLE, sizeof(StripVertex), &strip[0].point.x);
    glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(strip.size()));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

} // namespace

void AircraftLayer::DrawAircraft(const GlobeLayerContext& context)
{
    if (!context.m_globe || !context.m_camera)
        return;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2.0f);

    const GlobeAircraftSettings settings = GlobeAircraftSettings::Read(g_globalConfig);
    if (zrAircraftList* live = context.m_aircraftList)
        for (size_t row = 0; row < live->GetCount(); ++row)
            DrawAircraftRecord(live->Item(row), live->GetColumns(), context, settings, settings.trails);
    if (zrNetworkList* network = context.m_networkList)
        for (size_t row = 0; row < network->GetCount(); ++row)
            DrawAircraftRecord(network->Item(row), network->GetColumns(), context, settings,
                               settings.networkTrails);
}

void AircraftLayer::DrawAircraftRecord(const AircraftRecord& record, const zrAircraftListIDManager& columns,
                                       const GlobeLayerContext& context, const GlobeAircraftSettings& settings,
                                       bool listTrails)
{
    const AircraftValues values = ReadAircraftValues(record, columns);
    const double radius = context.m_globe->m_radius;
    const double height = context.m_camera->Height();
    const std::optional<AircraftPlan> plan =
        PlanAircraft(values, settings, listTrails, radius, height, Clock::Now());
    if (!plan)
        return;

    if (plan->distanceFrom) {
        SetColour(settings.ringColour);
        const double r = radius + plan->lift;
        const std::vector<GlobePoint> line = GreatCircleVertices(
            r, *plan->distanceFrom, LatLon{values.latitude, values.longitude, 0}, SegmentPair{r, kDistanceLineStep});
        glBegin(GL_LINE_STRIP);
        for (const GlobePoint& p : line)
            glVertex3d(p.x, p.y, p.z);
        glEnd();
    }

    GlobeMarker marker(context.m_camera);
    marker.m_colour = plan->colour.ToWx();
    marker.m_markerType = plan->markerType;
    marker.m_size = 8.0f;
    marker.m_position = plan->point;
    marker.m_radialReference = plan->point * 100.0;
    marker.m_track = plan->track;
    DrawMarker(marker);

    SetColour(plan->colour);
    if (plan->leaderLine) {
        glBegin(GL_LINES);
        glVertex3d(plan->point.x, plan->point.y, plan->point.z);
        glVertex3d(plan->foot.x, plan->foot.y, plan->foot.z);
        glEnd();
    }

    if (plan->trail) {
        glEnable(GL_LINE_SMOOTH);
        glLineWidth(2.0f);
        TrailStripStyle style;
        style.colours = plan->look.colours;
        style.aircraftColour = plan->colour;
        style.trails3d = settings.trails3d;
        style.heightLines = settings.trailsHeight && settings.trails3d;
        style.radius = radius;
        style.floatRadius = radius + height / 1000.0;
        m_strip.clear();
        BuildTrailStrip(*values.trail, style, plan->point, m_strip);
        DrawStrip(m_strip);
    }
}
