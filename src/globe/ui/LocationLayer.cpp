// LocationLayer: the visible saved locations, each a point with its name and its range rings with ticks and labels.
#include "globe/ui/LocationLayer.h"

#include <GL/gl.h>

#include "config/GlobalConfig.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/ui/GlSavedState.h"
#include "globe/ui/PlaceDrawing.h"

namespace
{
constexpr float kPointSize = 5.0f;

void SetColour(const wxColour& colour)
{
    glColor3f(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f);
}
} // namespace

void LocationLayer::Draw(const GlobeFrameContext& frame)
{
    if (!g_globalConfig || !g_globalConfig->RadarRings)
        return;
    const GlobalConfig& config = *g_globalConfig;
    const double radius = frame.m_globe->m_radius;
    const double height = frame.m_camera->Height();
    const wxColour colour = config.RadarRingColour.ToWx();
    const wxColour textColour = config.RadarRingTextColour.ToWx();
    const RingMarking marking{config.RingTickInterval, config.RingAngleLabels, config.RingRangeLabels,
                              config.AngleUnits};
    glPushMatrix();
    // The marks are hidden behind the globe but leave the depth alone: their labels,
    // tested against the depth at their anchors, would otherwise be covered by the
    // very point or tick they name.
    const GlSavedState depthWrites(GlSavedState::kDepthWrites);
    glDepthMask(GL_FALSE);
    glDisable(GL_TEXTURE_2D);
    SetColour(colour);
    glLineWidth(1.0f);
    for (const Location* location : config.m_locations)
    {
        if (!location || !location->m_visible)
            continue;
        const GlobePoint point = LocationPoint(*location, radius, height);
        DrawPlacePoint(frame.m_camera, colour, kPointSize, point);
        QueuePlaceLabel(frame.m_labels, PlaceLabel{location->GetName(), point}, textColour);
        const LatLon centre{location->m_latitude, location->m_longitude, location->m_altitude};
        for (double range : location->m_ranges)
            DrawRing(BuildRangeRing(range, centre, radius, height, marking), colour, textColour, frame.m_labels);
    }
    glPopMatrix();
}

void LocationLayer::DrawRing(const RangeRing& ring, const wxColour& colour, const wxColour& textColour,
                             LabelRenderer* labels)
{
    SetColour(colour);
    glBegin(GL_LINE_STRIP);
    for (const GlobePoint& v : ring.circle)
        glVertex3d(v.x, v.y, v.z);
    glEnd();
    glBegin(GL_LINES);
    for (const auto& [outer, inner] : ring.ticks)
    {
        glVertex3d(outer.x, outer.y, outer.z);
        glVertex3d(inner.x, inner.y, inner.z);
    }
    glEnd();
    for (const PlaceLabel& label : ring.labels)
        QueuePlaceLabel(labels, label, textColour);
}
