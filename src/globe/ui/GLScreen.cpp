// GLScreen: the globe view, an OpenGL canvas in the main window's centre pane, drawn when what it shows has changed.
#include "globe/ui/GLScreen.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "config/GlobalConfig.h"
#include "globe/CameraLookAt.h"
#include "globe/FollowSelected.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/NearestAircraft.h"
#include "globe/PanDrag.h"
#include "globe/PixelRows.h"
#include "globe/SceneFingerprint.h"
#include "globe/ScreenshotStamp.h"
#include "globe/SphereGeometry.h"
#include "globe/ui/GlMatrices.h"
#include "globe/ui/GlRenderFence.h"
#include "globe/ui/GlobeLayers.h"
#include "globe/ui/GlobeProjection.h"
#include "globe/ui/LabelRenderer.h"
#include "globe/ui/OcclusionExtensions.h"
#include "log/ProgramLog.h"
#include "model/Clock.h"
#include "model/ui/AlertToggleQuestion.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "log/ScopeCount.h"
#include "session/zrDatabase.h"

wxBEGIN_EVENT_TABLE(GLScreen, wxGLCanvas)
    EVT_PAINT(GLScreen::OnPaint)
    EVT_ERASE_BACKGROUND(GLScreen::OnEraseBackground)
    EVT_SIZE(GLScreen::OnSize)
    EVT_SHOW(GLScreen::OnShow)
    EVT_IDLE(GLScreen::OnIdle)
    EVT_MOTION(GLScreen::OnMouseMove)
    EVT_LEFT_DOWN(GLScreen::OnLeftDown)
    EVT_MIDDLE_DOWN(GLScreen::OnMiddleDown)
    EVT_MIDDLE_UP(GLScreen::OnMiddleUp)
    EVT_LEFT_UP(GLScreen::OnLeftUp)
    EVT_MOUSEWHEEL(GLScreen::OnMouseWheel)
    EVT_LEAVE_WINDOW(GLScreen::OnMouseLeave)
    EVT_KEY_DOWN(GLScreen::OnKey)
    EVT_KEY_UP(GLScreen::OnKey)
    EVT_LEFT_DCLICK(GLScreen::OnLeftDoubleClick)
    EVT_RIGHT_DOWN(GLScreen::OnRadarMenu)
    EVT_MENU(GLScreen::kIdMenuTrack, GLScreen::OnMenuTrack)
    EVT_MENU(GLScreen::kIdMenuToggleAlert, GLScreen::OnMenuToggleAlert)
    EVT_MENU(GLScreen::kIdMenuEdit, GLScreen::OnMenuEdit)
wxEND_EVENT_TABLE()

wxGLAttributes GLScreen::DisplayAttributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    return attributes;
}

GLScreen::GLScreen(wxWindow* parent, zrDatabase* session, const wxSize& size)
    : wxGLCanvas(parent, DisplayAttributes(), wxID_ANY, wxDefaultPosition, size, 0, "Earth"),
      m_session(session),
      m_paceTimer(this)
{
    Bind(wxEVT_TIMER, &GLScreen::OnPaceTimer, this, m_paceTimer.GetId());
    m_globe = new GlobeSphere;
    m_camera = new GlobeCamera(0, 0, 20000, 6371, 30000);
    m_labels = new LabelRenderer;
    RegisterGlobeLayers(m_layers);
}

GLScreen::~GLScreen()
{
    m_paceTimer.Stop();
    // The layers free their OpenGL names in the view's context; a hidden canvas cannot
    // be made current, and its names go with the context.
    if (m_context && IsShown())
        MakeCurrent();
    m_layers.Clear();
    m_backdrop.Release();
    delete m_labels;
    delete m_globe;
    delete m_camera;
}

bool GLScreen::MakeCurrent()
{
    if (!IsShown())
        return false;
    if (!m_context)
    {
        auto context = std::make_unique<wxGLContext>(this);
        if (!context->IsOK())
        {
            LogMessage("Globe: no OpenGL context");
            return false;
        }
        m_context = std::move(context);
        if (!SetCurrent(*m_context))
            return false;
        ChooseLines();
        return true;
    }
    return SetCurrent(*m_context);
}

void GLScreen::ChooseLines()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const GlobeLinesChoice choice = ChooseGlobeLines(renderer, std::getenv(kGlobeLinesVariable));
    m_lines = choice.lines;
    for (const std::string& line : choice.log)
    {
        // A driver's name is UTF-8 as a rule; bytes that are not are kept as Latin-1.
        const wxString text = wxString::FromUTF8(line);
        LogMessage(text.empty() ? wxString::From8BitData(line.c_str()) : text);
    }
}

GlobeFrameContext GLScreen::MakeFrameContext()
{
    GlobeFrameContext frame;
    frame.m_session = m_session;
    frame.m_aircraftList = m_session ? m_session->m_aircraftList : nullptr;
    frame.m_networkList = m_session ? m_session->m_networkList : nullptr;
    frame.m_globe = m_globe;
    frame.m_camera = m_camera;
    frame.m_labels = m_labels;
    frame.m_heading = &m_heading;
    frame.m_rebuildGlobe = &m_rebuildGlobe;
    frame.m_backdrop = &m_backdrop;
    frame.m_applyInput = [this] { ApplyInput(); };
    frame.m_lines = m_lines;
    return frame;
}

bool GLScreen::CanDraw() const
{
    if (!IsShownOnScreen())
        return false;
    // A minimised window still counts as shown; nobody would see its frames.
    const auto* top = dynamic_cast<const wxTopLevelWindow*>(wxGetTopLevelParent(const_cast<GLScreen*>(this)));
    return !(top && top->IsIconized());
}

double GLScreen::ViewportScale() const
{
    const double scale = GetContentScaleFactor();
    return scale > 0 ? scale : 1.0;
}

void GLScreen::RequestFrame()
{
    m_pacer.Request();
    wxWakeUpIdle();
}

void GLScreen::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    const bool lookedAtTraffic = std::exchange(m_lookedAtTraffic, false);
    // Dialogs opened inside a frame deliver idle events of their own: no frame starts
    // inside another, nor goes on there. No idle event asks for more: the loop sleeps
    // until the next event (input, a tick, the pace timer).
    if (m_inFrame > 0)
        return;
    // At thousands of aircraft the look and the frame each take a while, longer still
    // on a loaded machine: input that came during the look is answered before the
    // frame begins or goes on.
    if (m_frameInHand || m_swapHeld)
    {
        if (lookedAtTraffic)
        {
            m_paceTimer.StartOnce(1);
            return;
        }
        DrawFrameTurn();
    }
    else
    {
        if (!m_pacer.IsPending() || !CanDraw())
            return;
        if (lookedAtTraffic)
        {
            ScheduleFrame(1);
            return;
        }
        if (ScheduleFrame())
            return;
        DrawFrameTurn();
    }
    // Asked for again while that frame was drawn (a held turn, a dialog's nested
    // loop): a wake-up from inside an idle event is lost, so the timer brings it.
    if (!m_frameInHand && !m_swapHeld && m_pacer.IsPending())
        ScheduleFrame(1);
}

bool GLScreen::ScheduleFrame(int64_t atLeastMs)
{
    const int64_t wait = std::max(m_pacer.WaitBefore(MonotonicMilliseconds()), atLeastMs);
    if (wait <= 0)
        return false;
    if (!m_paceTimer.IsRunning())
        m_paceTimer.StartOnce(static_cast<int>(wait));
    return true;
}

void GLScreen::OnPaceTimer(wxTimerEvent&)
{
    wxWakeUpIdle();
}

void GLScreen::OnPaint(wxPaintEvent&)
{
    // Exposed: the picture is drawn again from the next idle event.
    wxPaintDC dc(this);
    RequestFrame();
}

void GLScreen::OnEraseBackground(wxEraseEvent&)
{
    // OpenGL covers the whole canvas.
}

void GLScreen::OnSize(wxSizeEvent& event)
{
    RequestFrame();
    event.Skip();
}

void GLScreen::OnShow(wxShowEvent& event)
{
    if (event.IsShown())
        RequestFrame();
    event.Skip();
}

void GLScreen::SceneMayHaveChanged(bool listsMayHaveChanged)
{
    // A hidden view draws when it is shown again, whatever changed meanwhile.
    if (!CanDraw())
    {
        m_pacer.Request();
        return;
    }
    if (listsMayHaveChanged)
    {
        SceneFingerprint traffic;
        const int64_t now = Clock::Now();
        const int32_t hideTimeout = g_globalConfig ? g_globalConfig->HideTimeout : 0;
        if (m_session && m_session->m_aircraftList)
            traffic.AddTraffic(*m_session->m_aircraftList, now, hideTimeout);
        traffic.Add(static_cast<uint64_t>(0x6E6574)); // between the lists
        if (m_session && m_session->m_networkList)
            traffic.AddTraffic(*m_session->m_networkList, now, hideTimeout);
        m_lookedAtTraffic = true;
        if (traffic.Value() != m_trafficFingerprint)
        {
            m_trafficFingerprint = traffic.Value();
            m_pacer.RequestForTraffic();
            wxWakeUpIdle();
        }
    }
    const uint64_t settings = SettingsFingerprint();
    if (settings != m_settingsFingerprint)
    {
        m_settingsFingerprint = settings;
        RequestFrame();
    }
}

uint64_t GLScreen::SettingsFingerprint() const
{
    SceneFingerprint fingerprint;
    if (g_globalConfig)
        fingerprint.AddSettings(*g_globalConfig);
    fingerprint.Add(m_camera->m_latitude);
    fingerprint.Add(m_camera->m_longitude);
    fingerprint.Add(m_camera->m_distance);
    fingerprint.Add(m_heading);
    fingerprint.Add(m_pitch);
    fingerprint.Add(m_rebuildGlobe);
    return fingerprint.Value();
}

bool GLScreen::Render()
{
    if (m_inFrame > 0 || !CanDraw() || !MakeCurrent())
        return false;
    ScopeCount inFrame(m_inFrame);
    DrawFrame(true);
    glFlush();
    SwapBuffers();
    return true;
}

struct GLScreen::FrameInHand
{
    FrameInHand(GlobeFrameContext context, int width, int height)
        : frame(std::move(context)), projection(width, height)
    {
        frame.m_projection = &projection;
    }
    GlobeFrameContext frame;
    const GlobeProjection projection;
    size_t nextLayer = 0;
};

void GLScreen::DrawFrame(bool applyInput)
{
    FinishFrameInHand();
    BeginFrame(applyInput);
    DrawLayers(std::nullopt);
    EndFrame();
}

void GLScreen::BeginFrame(bool applyInput)
{
    GlobeFrameContext frame = MakeFrameContext();
    if (!applyInput)
        frame.m_applyInput = nullptr;

    if (!m_initialised)
    {
        m_initialised = true;
        RunFirstFrameSetUp(frame);
    }
    FollowSelectedAircraft();
    // The stored view and the followed aircraft move the camera for this very frame:
    // their requests are taken by it, so following costs a frame only when the
    // aircraft moves.
    m_pacer.Begin(MonotonicMilliseconds());

    // Projection, over every pixel of the canvas: on a scaled display the viewport has
    // more pixels than the window.
    glCullFace(GL_BACK);
    const wxSize client = GetClientSize();
    const double scale = ViewportScale();
    const int width = static_cast<int>(std::lround(client.x * scale));
    const int height = static_cast<int>(std::lround(client.y * scale));
    glViewport(0, 0, width, height);
    frame.m_pixelScale = scale;
    m_frameInHand = std::make_unique<FrameInHand>(std::move(frame), width, height);
    m_frameInHand->projection.LoadPerspective();
    glDepthFunc(GL_LEQUAL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);

    glPushMatrix();
    glLoadIdentity();
    PublishCamera();
    ApplyCameraTransform();
    m_layers.Update(m_frameInHand->frame);
    glColor3f(1.0f, 1.0f, 1.0f);
}

bool GLScreen::DrawLayers(std::optional<std::chrono::steady_clock::time_point> until)
{
    FrameInHand& hand = *m_frameInHand;
    // The lists as they are now: a turn of the loop between two layers may have
    // changed them.
    hand.frame.m_session = m_session;
    hand.frame.m_aircraftList = m_session ? m_session->m_aircraftList : nullptr;
    hand.frame.m_networkList = m_session ? m_session->m_networkList : nullptr;
    return m_layers.DrawOn(hand.nextLayer, hand.frame, until);
}

void GLScreen::EndFrame()
{
    const GlobeFrameContext& frame = m_frameInHand->frame;
    // Label texts held for a layer that did not take them are put over the view last.
    if (m_labels->HoldsPicture() && frame.m_projection)
    {
        frame.m_projection->BeginOverlay2D();
        glLoadIdentity();
        m_labels->FlushHeldPicture();
        frame.m_projection->EndOverlay2D();
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    m_frameInHand.reset();

    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        LogMessage(wxString::Format("OpenGL Warning: %s", reinterpret_cast<const char*>(gluErrorString(error))));
    m_initialised = true;
    m_frameDrawn = true;
    ++m_framesDrawn;
    // What this frame drew with; the frame itself publishes the camera and takes the
    // reload and rebuild requests.
    m_settingsFingerprint = SettingsFingerprint();
    // A rotate drag held away from where it started keeps turning the view.
    if (m_rotating && (m_rotateX != m_rotatePressX || m_rotateY != m_rotatePressY))
        RequestFrame();
}

void GLScreen::DrawFrameTurn()
{
    if (!MakeCurrent())
        return;
    ScopeCount inFrame(m_inFrame);
    const auto start = std::chrono::steady_clock::now();
    if (!m_swapHeld)
    {
        const auto until = start + std::chrono::milliseconds(kTurnMs);
        const bool whole = !m_initialised;
        if (!m_frameInHand)
        {
            BeginFrame(true);
            m_frameDrawing = std::chrono::steady_clock::duration::zero();
        }
        if (!DrawLayers(whole ? std::nullopt : std::make_optional(until)))
        {
            m_frameDrawing += std::chrono::steady_clock::now() - start;
            // The rest at the loop's next turn, after the input and ticks come meanwhile.
            m_paceTimer.StartOnce(1);
            return;
        }
        EndFrame();
        m_drawn.Place();
        m_swapHeld = true;
    }
    if (!m_drawn.Passed())
    {
        m_frameDrawing += std::chrono::steady_clock::now() - start;
        m_paceTimer.StartOnce(1);
        return;
    }
    m_swapHeld = false;
    glFlush();
    SwapBuffers();
    m_frameDrawing += std::chrono::steady_clock::now() - start;
    m_pacer.Ended(MonotonicMilliseconds(),
                  std::chrono::duration_cast<std::chrono::milliseconds>(m_frameDrawing).count());
}

void GLScreen::FinishFrameInHand()
{
    if (m_frameInHand)
    {
        DrawLayers(std::nullopt);
        EndFrame();
        m_swapHeld = true;
    }
    if (!m_swapHeld)
        return;
    m_swapHeld = false;
    glFlush();
    SwapBuffers();
}

void GLScreen::RunFirstFrameSetUp(const GlobeFrameContext& frame)
{
    LoadArbOcclusionExtensions();
    LoadNvOcclusionExtensions();
    GlRenderFence::Load();

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
    SwapBuffers();

    // Pictures and tiles: the star box, the compass, then the globe's tiles.
    m_layers.SetUp(frame);
    // Thousands of tile pictures were decoded and freed on the way; the pages they
    // leave free inside the heap go back to the system rather than stay resident.
    malloc_trim(0);

    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    // Red shows wherever the star box fails to cover the view.
    glClearColor(1.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    if (g_globalConfig)
    {
        if (std::isfinite(g_globalConfig->CameraHeading))
            m_heading = g_globalConfig->CameraHeading;
        if (std::isfinite(g_globalConfig->CameraPitch))
            m_pitch = g_globalConfig->CameraPitch;
        SetView(g_globalConfig->CameraLatitude, g_globalConfig->CameraLongitude, g_globalConfig->CameraAltitude);
        g_globalConfig->m_refreshAircraftGrid = true;
    }
}

void GLScreen::FollowSelectedAircraft()
{
    if (!g_globalConfig || !g_globalConfig->m_trackSelected)
        return;
    LogMessage(g_globalConfig->m_selectedHex);
    const FollowStep step =
        ::FollowSelectedAircraft(m_session ? m_session->m_aircraftList : nullptr, g_globalConfig->m_selectedHex);
    if (step.kind == FollowStep::MoveTo)
        SetView(static_cast<float>(step.latitude), static_cast<float>(step.longitude), -1);
    else if (step.kind == FollowStep::Stop)
        g_globalConfig->m_trackSelected = false;
}

void GLScreen::PublishCamera()
{
    if (!g_globalConfig)
        return;
    // Published before the pitch is clamped: a stored view's pitch shows for one frame.
    g_globalConfig->CameraLatitude = static_cast<float>(m_camera->m_latitude);
    g_globalConfig->CameraLongitude = static_cast<float>(m_camera->m_longitude);
    g_globalConfig->CameraAltitude = static_cast<float>(m_camera->m_distance);
    g_globalConfig->CameraHeading = m_heading;
    g_globalConfig->CameraPitch = m_pitch;
}

void GLScreen::ApplyCameraTransform()
{
    m_pitch = ClampPitch(m_pitch);
    const CameraLookAt view = MakeCameraLookAt(*m_camera, m_pitch, m_heading, m_globe->m_radius);
    gluLookAt(view.eye.x, view.eye.y, view.eye.z, view.target.x, view.target.y, view.target.z, view.up.x, view.up.y,
              view.up.z);
}

GlobePoint GLScreen::UnprojectScreenPoint(int x, int y)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GlMatrices matrices = GlMatrices::Current();
    // The window pixel in the viewport's pixels (more of them on a scaled display).
    const double scale = ViewportScale();
    const int viewX = static_cast<int>(std::floor(x * scale));
    const int winY = matrices.viewport[3] - static_cast<int>(std::floor(y * scale));
    if (viewX > 10000 || viewX < 0 || winY < 0 || winY > 10000)
        return GlobePoint{};
    GLfloat depth = 1.0f;
    glReadPixels(viewX, winY, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    GlobePoint point;
    if (!matrices.Unproject(viewX, winY, depth, point))
        return GlobePoint{};
    return point;
}

void GLScreen::ApplyInput()
{
    if (m_doubleClickPending)
        SelectAircraftAt(-1, -1);
    ApplyPanDrag();
    ApplyRotateDrag();
    ApplyWheel();
    ApplyMenuRequests();
}

void GLScreen::ApplyPanDrag()
{
    if (!m_leftDragging || (m_dragDoneX == m_mouseX && m_dragDoneY == m_mouseY))
        return;
    m_dragDoneX = m_mouseX;
    m_dragDoneY = m_mouseY;
    const double radius = m_globe->m_radius;
    const LatLon current = GetSphereLatLon(radius, UnprojectScreenPoint(m_mouseX, m_mouseY));
    const LatLon pressed = GetSphereLatLon(radius, UnprojectScreenPoint(m_pressX, m_pressY));
    if (const auto target = PanDragTarget(m_dragStartLatitude, m_dragStartLongitude, pressed, current))
    {
        m_camera->m_latitude = target->latitude;
        m_camera->m_longitude = target->longitude;
    }
}

void GLScreen::ApplyRotateDrag()
{
    if (!m_rotating)
        return;
    m_pitch += (m_rotatePressY - m_rotateY) / 200.0f;
    m_heading += (m_rotatePressX - m_rotateX) / 200.0f;
}

void GLScreen::ApplyWheel()
{
    if (!m_wheelPending)
        return;
    m_camera->ZoomCamera(static_cast<float>(-m_wheelSum));
    m_wheelSum = 0;
    m_wheelPending = false;
}

void GLScreen::SetView(float latitude, float longitude, float distance)
{
    if (std::isfinite(latitude) && std::isfinite(longitude))
    {
        m_camera->m_latitude = latitude;
        m_camera->m_longitude = longitude;
    }
    if (distance != -1 && std::isfinite(distance))
        m_camera->m_distance = distance;
    TakeDragStartSnapshot();
    RequestFrame();
}

void GLScreen::TakeDragStartSnapshot()
{
    m_dragStartLatitude = m_camera->m_latitude;
    m_dragStartLongitude = m_camera->m_longitude;
    m_dragStartDistance = m_camera->m_distance;
}

void GLScreen::OnMouseMove(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (m_resetMousePending)
    {
        m_leftDragging = false;
        m_mouseX = at.x;
        m_mouseY = at.y;
        m_resetMousePending = false;
    }
    if (event.LeftIsDown())
    {
        if (m_mouseX == 0 && m_mouseY == 0)
        {
            m_mouseX = at.x;
            m_mouseY = at.y;
        }
        if (g_globalConfig)
            g_globalConfig->m_trackSelected = false;
    }
    else
    {
        m_leftDragging = false;
    }
    m_mouseX = at.x;
    m_mouseY = at.y;
    if (event.MiddleIsDown() || (m_shiftDown && event.LeftIsDown()))
    {
        m_rotateX = at.x;
        m_rotateY = at.y;
        if (g_globalConfig)
            g_globalConfig->m_trackSelected = false;
    }
    else
    {
        m_rotating = false;
    }
    if (m_leftDragging || m_rotating)
        RequestFrame();
    event.Skip();
}

void GLScreen::OnLeftDown(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (m_shiftDown)
    {
        m_rotating = true;
        m_rotatePressX = m_rotateX = at.x;
        m_rotatePressY = m_rotateY = at.y;
        return;
    }
    m_leftDragging = true;
    m_pressX = m_dragDoneX = m_mouseX = at.x;
    m_pressY = m_dragDoneY = m_mouseY = at.y;
    event.Skip();
}

void GLScreen::OnLeftUp(wxMouseEvent& event)
{
    m_leftDragging = false;
    m_rotating = false;
    m_shiftDown = false;
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    TakeDragStartSnapshot();
    event.Skip();
}

void GLScreen::OnMiddleDown(wxMouseEvent& event)
{
    m_rotating = true;
    m_rotatePressX = m_rotateX = event.GetX();
    m_rotatePressY = m_rotateY = event.GetY();
}

void GLScreen::OnMiddleUp(wxMouseEvent& event)
{
    m_rotating = false;
    m_rotatePressX = m_rotateX = event.GetX();
    m_rotatePressY = m_rotateY = event.GetY();
}

void GLScreen::OnMouseWheel(wxMouseEvent& event)
{
    m_wheelSum += event.GetWheelRotation();
    m_wheelPending = true;
    RequestFrame();
    event.Skip();
}

void GLScreen::OnMouseLeave(wxMouseEvent& event)
{
    m_altDown = false;
    m_leftDragging = false;
    m_shiftDown = false;
    m_ctrlDown = false;
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    TakeDragStartSnapshot();
    event.Skip();
}

void GLScreen::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_PAGEUP: m_camera->ZoomCamera(-100); break;
    case WXK_PAGEDOWN: m_camera->ZoomCamera(100); break;
    case WXK_LEFT: m_camera->PanCamera(50, 0); break;
    case WXK_RIGHT: m_camera->PanCamera(-50, 0); break;
    case WXK_UP: m_camera->PanCamera(0, 50); break;
    case WXK_DOWN: m_camera->PanCamera(0, -50); break;
    case 'R':
    case 'r':
        if (g_globalConfig)
            g_globalConfig->m_reloadOutlines = true;
        m_rebuildGlobe = true;
        break;
    default: break;
    }
    switch (event.GetKeyCode())
    {
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
    case 'R':
    case 'r': RequestFrame(); break;
    default: break;
    }
    m_ctrlDown = event.ControlDown();
    m_shiftDown = event.ShiftDown();
    m_altDown = event.AltDown();
    event.Skip();
}

wxArrayString GLScreen::OpenGlDescription()
{
    wxArrayString description;
    if (!m_frameDrawn || !CanDraw() || !MakeCurrent())
        return description;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION})
    {
        const GLubyte* text = glGetString(name);
        description.Add(text ? wxString::FromUTF8(reinterpret_cast<const char*>(text)) : wxString());
    }
    return description;
}

wxImage GLScreen::TakeScreenshot()
{
    if (!m_frameDrawn)
    {
        LogMessage("Screenshot refused: the globe has not drawn a frame yet");
        return wxImage();
    }
    if (!CanDraw())
    {
        LogMessage("Screenshot not taken: the globe view is hidden, so there is no picture to save or upload");
        return wxImage();
    }
    if (m_inFrame > 0)
    {
        LogMessage("Screenshot not taken: the globe is in the middle of a frame");
        return wxImage();
    }
    if (!MakeCurrent())
        return wxImage();
    ScopeCount inFrame(m_inFrame);
    // The screenshot's frame leaves clicks and drags alone: a frame asked for before
    // it is still owed.
    const bool owed = m_pacer.IsPending();
    // A fresh frame, read from the back buffer before it is swapped: after a swap
    // the back buffer's pixels are undefined.
    DrawFrame(false);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    wxImage picture;
    if (width > 0 && height > 0)
    {
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<unsigned char> topFirst = ReverseRows(pixels.data(), width, height, 3);
        picture.Create(width, height, false);
        std::copy(topFirst.begin(), topFirst.end(), picture.GetData());
    }
    glFlush();
    SwapBuffers();
    if (owed)
        RequestFrame();
    if (!picture.IsOk())
        return picture;

    // The picture has the window's size, as the user sees the view; a scaled display
    // draws it with more pixels.
    const wxSize client = GetClientSize();
    if (picture.GetSize() != client && client.x > 0 && client.y > 0)
        picture.Rescale(client.x, client.y, wxIMAGE_QUALITY_HIGH);
    wxBitmap bitmap(picture);
    {
        wxMemoryDC dc(bitmap);
        dc.SetTextForeground(wxColour(255, 255, 255, 255));
        for (const StampLine& line : ScreenshotStampLines(picture.GetHeight(), wxDateTime::Now()))
            dc.DrawText(line.text, line.x, line.y);
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

wxString GLScreen::PickAircraft(int x, int y)
{
    if (x == -1 && y == -1)
    {
        x = m_mouseX;
        y = m_mouseY;
    }
    const GlobePoint point = UnprojectScreenPoint(x, y);
    return PickNearestAircraft(point, m_globe->m_radius, m_session ? m_session->m_aircraftList : nullptr,
                               m_session ? m_session->m_networkList : nullptr);
}

void GLScreen::SelectAircraftAt(int x, int y)
{
    const wxString hex = PickAircraft(x, y);
    if (g_globalConfig)
    {
        g_globalConfig->m_selectedHex = hex;
        g_globalConfig->m_trackSelected = false;
    }
    m_doubleClickPending = false;
}

void GLScreen::ApplyMenuRequests()
{
    if (!g_globalConfig)
        return;
    if (m_pendingTrack)
    {
        LogMessage("Start Track");
        SelectAircraftAt(-1, -1);
        g_globalConfig->m_trackSelected = true;
        m_pendingTrack = false;
    }
    if (m_pendingToggleAlert)
    {
        m_pendingToggleAlert = false;
        // Picked in this frame; the question is modal and is asked after the frame
        // has returned, so that neither drawing nor the main window's timer waits
        // for the answer.
        CallAfter([this, hex = PickAircraft(-1, -1)] {
            if (zrAircraftList* live = m_session ? m_session->m_aircraftList : nullptr)
            {
                AircraftAlerts& alerts = live->GetAlerts();
                const int position = live->GetColumnPosition(colHex);
                const bool listed = alerts.HasAlert(position, hex);
                if (AskAlertToggle(this, listed, hex))
                {
                    if (listed)
                        alerts.RemoveAlert(position, hex);
                    else
                        alerts.AddAlert(position, hex);
                }
            }
            if (g_globalConfig)
                g_globalConfig->m_refreshAircraftGrid = true;
        });
    }
    if (m_pendingEdit)
    {
        g_globalConfig->m_selectedHex = PickAircraft(-1, -1);
        g_globalConfig->m_openViewerRequest = true;
        m_pendingEdit = false;
    }
}

void GLScreen::OnLeftDoubleClick(wxMouseEvent& event)
{
    m_doubleClickPending = true;
    RequestFrame();
    event.Skip();
}

void GLScreen::OnRadarMenu(wxMouseEvent& event)
{
    wxMenu menu("Radar Menu");
    menu.Append(kIdMenuTrack, "Track");
    menu.Append(kIdMenuEdit, "Edit");
    menu.Append(kIdMenuToggleAlert, "Toggle Alert");
    // Returns when the menu has closed, after the chosen command's handler; the next
    // frame carries the command out.
    PopupMenu(&menu, event.GetPosition());
    m_resetMousePending = true;
    RequestFrame();
    event.Skip();
}

void GLScreen::OnMenuTrack(wxCommandEvent&)
{
    m_pendingTrack = true;
}

void GLScreen::OnMenuToggleAlert(wxCommandEvent&)
{
    m_pendingToggleAlert = true;
}

void GLScreen::OnMenuEdit(wxCommandEvent&)
{
    m_pendingEdit = true;
}
