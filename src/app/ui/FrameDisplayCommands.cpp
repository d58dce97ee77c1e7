// Frame's display and camera commands: the toolbar toggles, centring on home, the waypoint, the saved views and the camera reset.
#include "app/ui/Frame.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>

#include "app/CameraCommands.h"
#include "app/CommandIds.h"
#include "app/DisplayToggles.h"
#include "app/ToolbarModel.h"
#include "config/GlobalConfig.h"
#include "globe/GlobeCamera.h"
#include "globe/ui/GLScreen.h"

// Carries out the display toggles and the camera commands. The toggle handlers only pass their id
// to ApplyDisplayToggle, which flips the setting, changes the button's picture and saves the
// configuration. The camera commands move views between the configuration and m_globe.
// Configuration, globe and buttons may each be absent, so they are tested before use.
void Frame::OnToggleRings(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleRings);
}

void Frame::OnToggleTrails(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleTrails);
}

void Frame::OnToggleTrailsHeight(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleTrailsHeight);
}

void Frame::OnToggleTrails3d(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleTrails3d);
}

void Frame::OnToggleLabels(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleLabels);
}

void Frame::OnToggleOutlines(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleOutlines);
}

void Frame::OnToggleAirports(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleAirports);
}

void Frame::OnToggleNetworkTrails(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleNetworkTrails);
}

void Frame::OnToggleNetworkLabels(wxCommandEvent&)
{
    ApplyDisplayToggle(kIdToggleNetworkLabels);
}

// Gives null for an unknown id and also for a button that has not been built, so callers must test
// the result.
wxBitmapButton* Frame::ToggleButton(int id) const
{
    switch (id)
    {
    case kIdToggleRings: return m_ringsButton;
    case kIdToggleTrails: return m_trailsButton;
    case kIdToggleTrailsHeight: return m_trailsHeightButton;
    case kIdToggleTrails3d: return m_trails3dButton;
    case kIdToggleLabels: return m_labelsButton;
    case kIdToggleOutlines: return m_outlinesButton;
    case kIdToggleAirports: return m_airportsButton;
    case kIdToggleNetworkTrails: return m_networkTrailsButton;
    case kIdToggleNetworkLabels: return m_networkLabelsButton;
    default: return nullptr;
    }
}

void Frame::ApplyDisplayToggle(int id)
{
    const DisplayToggle* toggle = FindDisplayToggle(id);
    if (!toggle || !g_globalConfig)
        return;
    // The setting is flipped before the button is looked up, so the toggle takes effect and is
    // saved even when there is no button to redraw.
    const wxString picture = FlipDisplayToggle(*g_globalConfig, *toggle);
    if (wxBitmapButton* button = ToggleButton(id))
        button->SetBitmapLabel(wxBitmap(picture, wxBITMAP_TYPE_BMP));
    // The network flags are not stored, but the whole configuration is saved all the same.
    g_globalConfig->SaveAll();
}

void Frame::OnCentreOnHome(wxCommandEvent&)
{
    // A missing configuration and a missing receiver location both end in the same message. A
    // missing globe, tested later, is passed over silently.
    const Location* home = g_globalConfig ? g_globalConfig->ReceiverLocation() : nullptr;
    if (!home)
    {
        wxMessageBox(CameraCommands::kNoHomeText, CameraCommands::kNoHomeCaption, wxOK | wxCENTRE);
        return;
    }
    if (m_globe)
        m_globe->SetView(static_cast<float>(home->m_latitude), static_cast<float>(home->m_longitude), -1);
}

void Frame::OnWaypointSelected(wxCommandEvent&)
{
    if (!g_globalConfig || !m_waypointChoice)
        return;
    const int selection = m_waypointChoice->GetSelection();
    // GetSelection gives -1 when nothing is selected, which is no valid index for GetString, so an
    // empty text is passed on instead.
    const wxString entry = selection >= 0 ? m_waypointChoice->GetString(selection) : wxString();
    // An empty result leaves the earlier selection in place. The new one is set in memory only;
    // this handler does not save the configuration.
    if (const std::optional<int> location = WaypointSelection(selection, entry, g_globalConfig->m_locations))
        g_globalConfig->m_selectedLocation = *location;
}

void Frame::OnGoToView(wxCommandEvent& event)
{
    if (!g_globalConfig)
        return;
    // View numbers start at 1 and the menu and button ids must be consecutive: kIdGoToView1 + 2
    // asks for view 3. OnSaveView counts from kIdSaveView1 in the same way.
    const std::optional<SavedView> view = CameraCommands::GetView(*g_globalConfig, event.GetId() - kIdGoToView1 + 1);
    // A number without a view and a view that was never saved get the same message.
    if (!view || !CameraCommands::IsSaved(*view))
    {
        wxMessageBox(CameraCommands::kNoViewText, CameraCommands::kNoViewCaption, wxOK | wxCENTRE);
        return;
    }
    if (!m_globe)
        return;
    // SetView takes only position and altitude, so heading and pitch have to be set separately.
    m_globe->m_heading = view->angle;
    m_globe->m_pitch = view->pitch;
    m_globe->SetView(view->latitude, view->longitude, view->altitude);
}

void Frame::OnSaveView(wxCommandEvent& event)
{
    // The camera is needed as well as the globe: position and distance are read from it, heading
    // and pitch from the globe.
    if (!g_globalConfig || !m_globe || !m_globe->m_camera)
        return;
    const GlobeCamera& camera = *m_globe->m_camera;
    // The values go by position: heading, pitch, latitude, longitude, distance. OnGoToView reads
    // them back as angle, pitch, latitude, longitude and altitude, so a changed order here would
    // restore a wrong view.
    CameraCommands::StoreView(*g_globalConfig, event.GetId() - kIdSaveView1 + 1,
                              {m_globe->m_heading, m_globe->m_pitch, static_cast<float>(camera.m_latitude),
                               static_cast<float>(camera.m_longitude), static_cast<float>(camera.m_distance)});
}

void Frame::OnResetCamera(wxCommandEvent&)
{
    if (!m_globe)
        return;
    // Only the direction of view is reset; the position and distance are left as they are.
    m_globe->m_heading = 0;
    m_globe->m_pitch = 90;
}
