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
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    size_t slot = 0;
    for (const Location* location : config.m_locations)
    {
        if (!location || !location->m_visible)
            continue;
        const GlobePoint point = LocationPoint(*location, radius, height);
        DrawPlacePoint(frame.m_camera, colour, kPointSize, point);
        QueuePlaceLabel(frame.m_labels, PlaceLabel{location->GetName(), point}, textColour);
        const LatLon centre{location->m_latitude, location->m_longitude, location->m_altitude};
        for (double range : location->m_ranges)
        {
            // The circle and the ticks in the ring colour, then the ring's labels.
            const RangeRingCache::Entry& ring = m_rings.Ring(slot++, RangeRingKey{range, centre, radius, height, marking});
            SetColour(colour);
            if (!ring.lines.empty())
            {
                glEnableClientState(GL_VERTEX_ARRAY);
                glVertexPointer(3, GL_FLOAT, 0, ring.lines.data());
                glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ring.lines.size() / 3));
            }
            for (const PlaceLabel& label : ring.ring.labels)
                QueuePlaceLabel(frame.m_labels, label, textColour);
        }
    }
    glPopClientAttrib();
    m_rings.Keep(slot);
    glPopMatrix();
}
