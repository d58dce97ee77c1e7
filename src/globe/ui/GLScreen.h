// GLScreen: the globe view, an OpenGL canvas in the main window's centre pane, drawn when what it shows has changed.
#pragma once
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <chrono>
#include <memory>
#include <optional>

#include "globe/FramePacing.h"
#include "globe/GlobeFrameContext.h"
#include "globe/GlobeLayerStack.h"
#include "globe/GlobeLines.h"
#include "globe/GlobePoint.h"
#include "globe/ui/BackdropCache.h"
#include "globe/ui/GlRenderFence.h"

class zrDatabase;
class GlobeCamera;
class LabelRenderer;
struct GlobeSphere;

// Handlers only record what happened and ask for a frame; the next frame applies it
// after the globe has been drawn, so that the pan drag reads the depth of that frame.
// A frame is drawn only when something asked for one (input, a camera animation, a
// resize or expose, SetView, the main window's notice that the lists or the settings
// may have changed), from the next idle event, at most 30 a second; a still globe
// draws nothing and wakes nothing. Positions (mouse, picking, screenshots) are in the
// window's pixels; on a scaled display the viewport has more pixels than the window,
// and only the reads of the drawn pixels convert. The registered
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
    // What the view shows now, the size of the window, top row first, with the stamped
    // lines: a frame is drawn for it and read before it is swapped to the screen (the
    // back buffer is undefined after a swap). Pending clicks and menu commands are left
    // for the next frame. Refused with a log line, and the picture empty, before the
    // first frame and while the view is hidden (its pane closed, or the window
    // minimised or hidden).
    wxImage TakeScreenshot();
    // Draws one frame now and shows it; false when nothing was drawn (the canvas is not
    // shown, or a frame is already under way). A frame begun by an idle event and not
    // yet ended is ended and shown first.
    bool Render();

    // Asks for a frame: drawn from the next idle event, no sooner than a thirtieth of
    // a second after the last frame began. Any number of requests before it make one.
    void RequestFrame();
    // The main window's notice after each heartbeat tick: the view draws a frame when
    // the settings it draws with, or its camera, differ from the last frame's, and,
    // when the tick may have changed the aircraft lists (a fast or refresh cycle ran),
    // when the aircraft differ from the last ones seen. Nothing changed: no frame.
    // A frame after a look at the aircraft waits for the event loop's next turn.
    void SceneMayHaveChanged(bool listsMayHaveChanged);
    // Frames drawn since the view was made.
    long FramesDrawn() const { return m_framesDrawn; }
    // A frame drawn from idle events goes on over several turns of the event loop
    // when its layers take longer than this (thousands of aircraft, a loaded
    // machine): between two layers, the loop answers input and runs the heartbeat.
    // The first frame, which sets everything up, is drawn whole.
    static constexpr int kTurnMs = 12;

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
    // The star box and globe kept from frame to frame while the camera stays still.
    BackdropCache& Backdrop() { return m_backdrop; }

    GlobeCamera* m_camera = nullptr; // owned
    GlobeSphere* m_globe = nullptr;  // owned
    // The frame's label queue: layers queue texts into it, the label layer draws them.
    LabelRenderer* m_labels = nullptr; // owned
    float m_pitch = 90.0f;             // degrees
    float m_heading = 0.0f;            // degrees
    zrDatabase* m_session;             // the main window's receiver session; not owned
    bool m_rebuildGlobe = false;       // recompile the globe on the next frame (R key)
    // How the aircraft's points and lines are drawn: chosen for the renderer, and
    // logged, when the view's context is made (globe/GlobeLines.h); tests may switch it.
    GlobeLines m_lines = GlobeLines::Processor;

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
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnShow(wxShowEvent& event);
    void OnPaceTimer(wxTimerEvent& event);
    // Starts the pace timer when a pending frame must wait (at least the given
    // milliseconds); false when it may be drawn now.
    bool ScheduleFrame(int64_t atLeastMs = 0);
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

    // True when the canvas's context is current. Only a shown canvas can be made
    // current; callers test CanDraw first.
    bool MakeCurrent();
    // Chooses how the aircraft's lines are drawn for the context's renderer and the
    // environment, and logs it; once, when the context is made.
    void ChooseLines();
    // Whether a frame drawn now would reach the screen: the canvas and its parent are
    // shown and the window is not minimised.
    bool CanDraw() const;
    // Draws a whole frame into the back buffer; the caller swaps or reads it. Without
    // input the pending clicks, drags and menu commands wait for the next frame.
    void DrawFrame(bool applyInput);
    // The frame's steps: its start (the camera, the clear, the layers' updates), the
    // layers in turn until the time given (all of them without one; true once every
    // layer has drawn), and its end (the labels held last, the counts).
    void BeginFrame(bool applyInput);
    bool DrawLayers(std::optional<std::chrono::steady_clock::time_point> until);
    void EndFrame();
    // A frame from an idle event: begun, or taken on where the last turn left it, for
    // about kTurnMs, then shown once every layer has drawn and the renderer has drawn
    // it (a turn finds out without waiting).
    void DrawFrameTurn();
    // Ends and shows the frame in hand, if there is one, and a frame whose swap is held.
    void FinishFrameInHand();
    // The viewport's pixels per window pixel (2 on a display scaled by two).
    double ViewportScale() const;
    // The fingerprint of what the view draws with besides the aircraft: the settings
    // and the camera.
    uint64_t SettingsFingerprint() const;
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
    BackdropCache m_backdrop;
    FramePacer m_pacer;
    // The frame in hand's drawing so far, over its turns.
    std::chrono::steady_clock::duration m_frameDrawing{};
    // Wakes the idle loop when a frame that had to wait for its pace is due.
    wxTimer m_paceTimer;
    uint64_t m_settingsFingerprint = 0; // as of the last frame or notice
    uint64_t m_trafficFingerprint = 0;  // as of the last notice after a cycle
    bool m_initialised = false;         // the one-time set-up has run
    bool m_frameDrawn = false;          // a whole frame has been drawn and swapped
    long m_framesDrawn = 0;
    int m_inFrame = 0;
    bool m_lookedAtTraffic = false; // since the last idle event
    struct FrameInHand;
    std::unique_ptr<FrameInHand> m_frameInHand; // begun, not yet ended
    // Ended, its swap held until the renderer has drawn it (a frame of several turns):
    // the swap waits for the renderer's threads, which a loaded machine starves, and
    // the loop answers meanwhile.
    bool m_swapHeld = false;
    GlRenderFence m_drawn;

    wxDECLARE_EVENT_TABLE();
};
