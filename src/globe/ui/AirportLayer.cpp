// AirportLayer: the airports of the picked airport files, a point and a name each, while the camera is low enough.
#include "globe/ui/AirportLayer.h"

#include <GL/gl.h>

#include "config/GlobalConfig.h"
#include "globe/AirportMarks.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/ui/GlSavedState.h"
#include "globe/ui/PlaceDrawing.h"

namespace
{
constexpr float kPointSize = 4.0f;
}

void AirportLayer::Draw(const GlobeFrameContext& frame)
{
    if (!g_globalConfig || !g_globalConfig->DrawAirports || !AirportsShownFrom(*frame.m_camera))
        return;
    glPushMatrix();
    // The marks are hidden behind the globe but leave the depth alone: their labels,
    // tested against the depth at their anchors, would otherwise be covered by the
    // very point or tick they name.
    const GlSavedState depthWrites(GlSavedState::kDepthWrites);
    glDepthMask(GL_FALSE);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2.0f);
    const wxColour mark = g_globalConfig->AirportsColour.ToWx();
    const wxColour text = g_globalConfig->AirportsTextColour.ToWx();
    // Every point in one draw, in list order, as drawing them one by one would.
    m_points.Clear();
    for (const PlaceLabel& airport :
         PlaceAirports(g_globalConfig->m_airports, frame.m_globe->m_radius, frame.m_camera->Height()))
    {
        QueuePlaceLabel(frame.m_labels, airport, text);
        m_points.AddMarker(PlacePointMarker(frame.m_camera, mark, kPointSize, airport.anchor));
    }
    if (!m_points.IsEmpty())
    {
        m_points.Draw();
        // As the last point drawn alone would leave it.
        glColor3f(mark.Red() / 255.0f, mark.Green() / 255.0f, mark.Blue() / 255.0f);
    }
    glPopMatrix();
}
