// GLScreen: the globe view, an OpenGL canvas in the main window's centre pane, drawn from idle events.
#pragma once
#include <wx/glcanvas.h>
#include <wx/image.h>

#include <memory>

#include "globe/FramePacing.h"
#include "globe/GlobeFrameContext.h"
#include "globe/GlobeLayerStack.h"
#include "globe/GlobePoint.h"

class zrDatabase;
class GlobeCamera;
class LabelRenderer;
struct GlobeSphere;

// Handlers only record what happened; the next frame applies it after the globe has
// been drawn, so that the pan drag reads the depth of that frame. The registered
// layers (globe/ui/GlobeLayers.cpp) draw everything, in their order, from the frame
// context the view hands them; the view owns the camera, the input state and the
// frame's start and end.
class GLScreen : public wxGLCanvas
{
public:
    // The canvas asks for RGBA, double buffering and a 24-bit depth buffer. No OpenGL
    // work happens here: the first frame sets everything up.
    GLScreen(wxWindow* parent, zrDatabase* session, const wxSize& size);
    ~GLScreen() override;

    // The pixel format the canvas asks for.
    static wxGLAttributes DisplayAttributes();

    // Moves the camera over the position; a distance of exactly -1 keeps the distance.
    // No limit is applied. Values that are not numbers are ignored.
    void SetView(float latitude, float longitude, float distance);
    // What the view shows, the viewport's size, top row first, with the stamped lines.
    // Before the first frame it is refused with a log line and the picture is empty.
    wxImage TakeScreenshot();
    // Draws one frame; false when nothing was drawn (the canvas is not shown, or a
    // frame is already under way).
    bool Render();

    // The model point under a window pixel, from the depth drawn so far in this frame;
    // the origin for a pixel outside the limits.
    GlobePoint UnprojectScreenPoint(int x, int y);

    // The Hex text of the aircraft nearest the globe point under the pixel (the last
    // mouse position for -1, -1); empty when none qualifies. Reads the depth drawn so
    // far in this frame.
    wxString PickAircraft(int x, int y);
    // Selects the aircraft PickAircraft finds (none for empty text) and stops following.
    void SelectAircraftAt(int x, int y);

    // Commands of the pop-up menu "Radar Menu".
    static constexpr int kIdMenuTrack = 6199;
    static constexpr int kIdMenuToggleAlert = 6200;
    static constexpr int kIdMenuEdit = 6201;
    // The OpenGL vendor, renderer and version, in this order; empty before the first
    // frame (for the system report).
    wxArrayString OpenGlDescription();

    // Whether the first frame has been drawn.
    bool HasDrawnFrame() const { return m_frameDrawn; }
    // The layers and steps of a frame, in drawing order.
    GlobeLayerStack& Layers() { return m_layers; }

    GlobeCamera* m_camera = nullptr; // owned
    GlobeSphere* m_globe = nullptr;  // owned
    // The frame's label queue: layers queue texts into it, the label layer draws them.
    LabelRenderer* m_labels = nullptr; // owned
    float m_pitch = 90.0f;             // degrees
    float m_heading = 0.0f;            // degrees
    zrDatabase* m_session;             // the main window's receiver session; not owned
    bool m_rebuildGlobe = false;       // recompile the globe on the next frame (R key)

    // Input state, in window pixels with the origin at the top left.
    int m_mouseX = 1;
    int m_mouseY = 1;
    bool m_leftDragging = false;
    int m_pressX = 0;
    int m_pressY = 0;
    int m_dragDoneX = 0;
    int m_dragDoneY = 0;
    double m_dragStartLatitude = 0;
    double m_dragStartLongitude = 0;
    double m_dragStartDistance = 0;
    bool m_rotating = false;
    int m_rotatePressX = 0;
    int m_rotatePressY = 0;
    int m_rotateX = 0;
    int m_rotateY = 0;
    int m_wheelSum = 0;
    bool m_wheelPending = false;
    bool m_resetMousePending = false;
    bool m_shiftDown = false;
    bool m_ctrlDown = false;
    bool m_altDown = false;
    // Requests of the double click and the pop-up menu, carried out by the next frame.
    bool m_doubleClickPending = false;
    bool m_pendingTrack = false;
    bool m_pendingToggleAlert = false;
    bool m_pendingEdit = false;

private:
    void OnIdle(wxIdleEvent& event);
    void SkipEvent(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMiddleDown(wxMouseEvent& event);
    void OnMiddleUp(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRadarMenu(wxMouseEvent& event);
    void OnMenuTrack(wxCommandEvent& event);
    void OnMenuToggleAlert(wxCommandEvent& event);
    void OnMenuEdit(wxCommandEvent& event);

    // True when the canvas's context is current.
    bool MakeCurrent();
    GlobeVisibility Visibility() const;
    // The frame's context, without the projection (set once the viewport is).
    GlobeFrameContext MakeFrameContext();
    void RunFirstFrameSetUp(const GlobeFrameContext& frame);
    void FollowSelectedAircraft();
    void PublishCamera();
    void ApplyCameraTransform();
    // The input step of a frame: the double click's pick, the drags, the wheel and
    // the menu's requests, in this order.
    void ApplyInput();
    void ApplyPanDrag();
    void ApplyRotateDrag();
    void ApplyWheel();
    // The menu's Track, Toggle Alert and Edit, in this order, each when asked for.
    void ApplyMenuRequests();
    void TakeDragStartSnapshot();

    std::unique_ptr<wxGLContext> m_context;
    GlobeLayerStack m_layers;
    FrameStopwatch m_stopwatch;
    bool m_initialised = false; // the one-time set-up has run
    bool m_frameDrawn = false;  // a whole frame has been drawn and swapped
    int m_inFrame = 0;

    wxDECLARE_EVENT_TABLE();
};
