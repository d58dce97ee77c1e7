// GLScreen: the globe view, an OpenGL canvas in the main window's centre pane.
#pragma once
#include <wx/glcanvas.h>

class zrDatabase;

class GLScreen : public wxGLCanvas
{
public:
    // The canvas asks for RGBA, double buffering and a 24-bit depth buffer. No OpenGL
    // work happens here: the context is made on the first paint.
    GLScreen(wxWindow* parent, zrDatabase* session, const wxSize& size);
    ~GLScreen() override;

    // The pixel format the canvas asks for.
    static wxGLAttributes DisplayAttributes();

    float m_pitch = 90.0f;   // degrees
    float m_heading = 0.0f;  // degrees
    zrDatabase* m_session;   // the main window's receiver session; not owned

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxGLContext* m_context = nullptr;

    wxDECLARE_EVENT_TABLE();
};
