// GLScreen: the globe view, an OpenGL canvas in the main window's centre pane.
#include "globe/ui/GLScreen.h"

#include <wx/dcclient.h>
#include <GL/gl.h>

#include "log/ProgramLog.h"

wxBEGIN_EVENT_TABLE(GLScreen, wxGLCanvas)
    EVT_PAINT(GLScreen::OnPaint)
    EVT_ERASE_BACKGROUND(GLScreen::OnEraseBackground)
wxEND_EVENT_TABLE()

wxGLAttributes GLScreen::DisplayAttributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    return attributes;
}

GLScreen::GLScreen(wxWindow* parent, zrDatabase* session, const wxSize& size)
    : wxGLCanvas(parent, DisplayAttributes(), wxID_ANY, wxDefaultPosition, size, 0, "Earth"),
      m_session(session)
{
}

GLScreen::~GLScreen()
{
    delete m_context;
}

void GLScreen::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this); // marks the area as painted, whatever OpenGL does
    if (!IsShownOnScreen())
        return;
    if (!m_context) {
        m_context = new wxGLContext(this);
        if (!m_context->IsOK()) {
            LogMessage("Globe: no OpenGL context");
            delete m_context;
            m_context = nullptr;
            return;
        }
    }
    SetCurrent(*m_context);
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.02f, 0.03f, 0.08f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SwapBuffers();
}

void GLScreen::OnEraseBackground(wxEraseEvent&)
{
    // OpenGL covers the whole canvas.
}
