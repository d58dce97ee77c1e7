// BackdropCache: the star box and the globe as the last frame drew them, colour and depth, put back in one copy while the camera stays still.
#include "globe/ui/BackdropCache.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <GL/glx.h>

#include <algorithm>

#include "globe/ui/GlEntryPoints.h"
#include "log/ProgramLog.h"

namespace
{

// Keeps a copy of the viewport's colour and depth off screen and puts it back when the same view
// is asked for again. Store resolves the entry points, makes storage of the viewport's size and
// copies the window into it; Restore copies back only after a Store that succeeded under an equal
// key. The storage is a GLX pbuffer of the window's format or, where that fails, a framebuffer
// object, and both go through Copy and Blit. The functions need the window's GLX context current,
// and the entry points are shared by all instances.
PFNGLGENFRAMEBUFFERSPROC g_genFramebuffers = nullptr;
PFNGLDELETEFRAMEBUFFERSPROC g_deleteFramebuffers = nullptr;
PFNGLBINDFRAMEBUFFERPROC g_bindFramebuffer = nullptr;
PFNGLGENRENDERBUFFERSPROC g_genRenderbuffers = nullptr;
PFNGLDELETERENDERBUFFERSPROC g_deleteRenderbuffers = nullptr;
PFNGLBINDRENDERBUFFERPROC g_bindRenderbuffer = nullptr;
PFNGLRENDERBUFFERSTORAGEPROC g_renderbufferStorage = nullptr;
PFNGLFRAMEBUFFERRENDERBUFFERPROC g_framebufferRenderbuffer = nullptr;
PFNGLCHECKFRAMEBUFFERSTATUSPROC g_checkFramebufferStatus = nullptr;
PFNGLBLITFRAMEBUFFERPROC g_blitFramebuffer = nullptr;

} // namespace

// The key is all that places the picture: 16 model-view values, then 16 projection values, then
// the viewport's x, y, width and height. A change in any of them makes Restore refuse the copy.
BackdropCache::Key BackdropCache::KeyOf(const GlMatrices& matrices)
{
    Key key;
    std::copy_n(matrices.modelview, 16, key.matrices.begin());
    std::copy_n(matrices.projection, 16, key.matrices.begin() + 16);
    std::copy_n(matrices.viewport, 4, key.viewport.begin());
    return key;
}

// Looks the functions up once and remembers the answer, so a driver without them costs one search
// and one log line. The extension is asked for first because GLX can return an address even for a
// function the driver lacks. The chain stops at the first failure, which leaves later pointers
// null.
bool BackdropCache::EnsureEntryPoints()
{
    if (m_looked)
        return m_usable;
    m_looked = true;
    m_usable = DriverNamesGlExtension("GL_ARB_framebuffer_object") &&
               ResolveGlEntryPoint(g_genFramebuffers, "glGenFramebuffers") &&
               ResolveGlEntryPoint(g_deleteFramebuffers, "glDeleteFramebuffers") &&
               ResolveGlEntryPoint(g_bindFramebuffer, "glBindFramebuffer") &&
               ResolveGlEntryPoint(g_genRenderbuffers, "glGenRenderbuffers") &&
               ResolveGlEntryPoint(g_deleteRenderbuffers, "glDeleteRenderbuffers") &&
               ResolveGlEntryPoint(g_bindRenderbuffer, "glBindRenderbuffer") &&
               ResolveGlEntryPoint(g_renderbufferStorage, "glRenderbufferStorage") &&
               ResolveGlEntryPoint(g_framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
               ResolveGlEntryPoint(g_checkFramebufferStatus, "glCheckFramebufferStatus") &&
               ResolveGlEntryPoint(g_blitFramebuffer, "glBlitFramebuffer");
    if (!m_usable)
        LogMessage("Globe: no framebuffer copies; the globe is drawn afresh every frame");
    return m_usable;
}

namespace
{

// Set by NoteXError and read by MakeDrawable. Xlib gives an error handler no argument of the
// caller's, so the answer has to travel through a global.
bool g_xRefused = false;

// Stands in for the toolkit's handler while the pbuffer is made. Xlib ignores the value returned.
int NoteXError(Display*, XErrorEvent*)
{
    g_xRefused = true;
    return 0;
}

// The configuration the current context was made with.
GLXFBConfig CurrentConfig(Display* display, GLXContext context)
{
    int id = 0;
    int screen = 0;
    if (glXQueryContext(display, context, GLX_FBCONFIG_ID, &id) != Success ||
        glXQueryContext(display, context, GLX_SCREEN, &screen) != Success)
        return nullptr;
    // An attribute list of name and value pairs ended by None. Asking by the configuration's ID
    // makes GLX ignore the other attributes, so at most the context's own configuration comes
    // back.
    const int wanted[] = {GLX_FBCONFIG_ID, id, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count);
    if (!configs)
        return nullptr;
    GLXFBConfig config = count > 0 ? configs[0] : nullptr;
    // Frees the array alone; the configuration taken from it is a handle that stays valid.
    XFree(configs);
    return config;
}

} // namespace

// Storage of the right size is kept as it is; any other size releases the old storage, and the
// copy in it, before making new. The pbuffer is tried first unless DropDrawable has ruled it out.
// On false nothing is held.
bool BackdropCache::EnsureBuffers(int width, int height)
{
    if (m_storage != Storage::NotKept && width == m_width && height == m_height)
        return true;
    Release();
    if (m_allowDrawable && MakeDrawable(width, height))
        m_storage = Storage::SameFormatDrawable;
    else if (MakeFramebuffer(width, height))
        m_storage = Storage::FramebufferObject;
    else
        return false;
    // Once for each way, so that the log tells what a slow globe copies through.
    if (m_storage != m_loggedStorage)
    {
        m_loggedStorage = m_storage;
        LogMessage(m_storage == Storage::SameFormatDrawable
                       ? "Globe: the still globe is kept in an off-screen drawable of the window's format"
                       : "Globe: the still globe is kept in framebuffer objects");
    }
    m_width = width;
    m_height = height;
    return true;
}

// Makes a pbuffer with the current context's own configuration, so that the same context can be
// made current on it and the formats match. Members are set only once it exists, so a false return
// leaves nothing for Release to destroy.
bool BackdropCache::MakeDrawable(int width, int height)
{
    Display* display = glXGetCurrentDisplay();
    GLXContext context = glXGetCurrentContext();
    if (!display || !context)
        return false;
    GLXFBConfig config = CurrentConfig(display, context);
    int types = 0;
    if (!config || glXGetFBConfigAttrib(display, config, GLX_DRAWABLE_TYPE, &types) != Success ||
        !(types & GLX_PBUFFER_BIT))
        return false;
    // Preserved contents keep the server from discarding the picture between frames. Without the
    // largest-pbuffer option, a size that cannot be had fails instead of giving a smaller
    // drawable.
    const int attributes[] = {GLX_PBUFFER_WIDTH,        width, GLX_PBUFFER_HEIGHT,  height,
                              GLX_PRESERVED_CONTENTS,   True,  GLX_LARGEST_PBUFFER, False,
                              None};
    // A refusal comes back as an X error, which the toolkit would take as fatal.
    XSync(display, False);
    // The sync before this has brought in errors of earlier requests, which went to the usual
    // handler. The sync after the creation waits for its own error while NoteXError is still in
    // place.
    g_xRefused = false;
    const auto previous = XSetErrorHandler(&NoteXError);
    const GLXPbuffer drawable = glXCreatePbuffer(display, config, attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (g_xRefused || drawable == 0)
    {
        if (drawable != 0)
            glXDestroyPbuffer(display, drawable);
        return false;
    }
    // Every buffer of the format is copied, so the driver can copy it as bytes.
    GLint depthBits = 0;
    GLint stencilBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    m_drawableMask = GL_COLOR_BUFFER_BIT | (depthBits > 0 ? GL_DEPTH_BUFFER_BIT : 0) |
                     (stencilBits > 0 ? GL_STENCIL_BUFFER_BIT : 0);
    m_display = display;
    m_drawable = drawable;
    return true;
}

// Makes one renderbuffer for colour and one for depth and joins them in a framebuffer object. The
// blit copies depth only between equal formats, so a window layout without a match below gives
// false before anything is created.
bool BackdropCache::MakeFramebuffer(int width, int height)
{
    // A copy of depth needs the window's own depth and stencil layout.
    GLint depthBits = 0;
    GLint stencilBits = 0;
    GLint alphaBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    GLenum depthFormat = 0;
    GLenum depthAttachment = GL_DEPTH_ATTACHMENT;
    // For example, 24 depth bits with 8 stencil bits take the packed format and the joint
    // attachment, 24 with none take plain 24-bit depth, and 16 with 8 match nothing.
    if (depthBits == 24 && stencilBits == 8)
    {
        depthFormat = GL_DEPTH24_STENCIL8;
        depthAttachment = GL_DEPTH_STENCIL_ATTACHMENT;
    }
    else if (stencilBits == 0 && depthBits == 16)
        depthFormat = GL_DEPTH_COMPONENT16;
    else if (stencilBits == 0 && depthBits == 24)
        depthFormat = GL_DEPTH_COMPONENT24;
    else if (stencilBits == 0 && depthBits == 32)
        depthFormat = GL_DEPTH_COMPONENT32;
    if (depthFormat == 0)
        return false;

    GLuint framebuffer = 0;
    GLuint buffers[2] = {0, 0};
    g_genFramebuffers(1, &framebuffer);
    g_genRenderbuffers(2, buffers);
    // The names go into the members before the completeness check, so that Release can delete them
    // if it fails.
    m_framebuffer = framebuffer;
    m_colour = buffers[0];
    m_depth = buffers[1];
    g_bindRenderbuffer(GL_RENDERBUFFER, m_colour);
    g_renderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width, height);
    g_bindRenderbuffer(GL_RENDERBUFFER, m_depth);
    g_renderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
    g_bindRenderbuffer(GL_RENDERBUFFER, 0);
    g_bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    g_framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    g_framebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, m_depth);
    const GLenum status = g_checkFramebufferStatus(GL_FRAMEBUFFER);
    g_bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        Release();
        return false;
    }
    return true;
}

// Copies the window into the storage, or back when intoWindow is true. False means that the
// drawables could not be switched and nothing was copied. EnsureBuffers must have made the storage
// first.
bool BackdropCache::Copy(bool intoWindow, const Key& key)
{
    if (m_storage == Storage::FramebufferObject)
    {
        // Framebuffer 0 is the window. Stencil is left out of the mask here, even where the depth
        // format carries it.
        Blit(intoWindow ? m_framebuffer : 0, intoWindow ? 0 : m_framebuffer, intoWindow, key,
             GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return true;
    }
    // The off-screen drawable is made the one drawn to or read from for the copy
    // alone; the window's own drawables are current again afterwards.
    Display* display = static_cast<Display*>(m_display);
    GLXContext context = glXGetCurrentContext();
    // The draw and read drawables are remembered separately, since GLX lets them differ, and both
    // are put back whether or not the switch worked.
    const GLXDrawable draw = glXGetCurrentDrawable();
    const GLXDrawable read = glXGetCurrentReadDrawable();
    const bool switched = intoWindow ? glXMakeContextCurrent(display, draw, m_drawable, context)
                                     : glXMakeContextCurrent(display, m_drawable, read, context);
    // Both are default framebuffers, told apart by the drawables; without the switch
    // the blit would copy the window onto itself.
    if (switched)
        Blit(0, 0, intoWindow, key, m_drawableMask);
    glXMakeContextCurrent(display, draw, read, context);
    return switched;
}

// Gives up the pbuffer way for good: nothing here sets m_allowDrawable again. The release also
// makes the stored copy invalid.
void BackdropCache::DropDrawable()
{
    // The framebuffer objects are tried at the next frame's store.
    m_allowDrawable = false;
    Release();
}

void BackdropCache::Blit(unsigned int readFramebuffer, unsigned int drawFramebuffer, bool intoWindow, const Key& key,
                         unsigned int mask)
{
    const GLint x = key.viewport[0];
    const GLint y = key.viewport[1];
    const GLint w = key.viewport[2];
    const GLint h = key.viewport[3];
    // The cache holds the viewport from its corner.
    const GLint fromX = intoWindow ? 0 : x;
    const GLint fromY = intoWindow ? 0 : y;
    const GLint toX = intoWindow ? x : 0;
    const GLint toY = intoWindow ? y : 0;
    // A blit is clipped by the scissor rectangle, which could leave part of the picture uncopied,
    // so the test is off for the copy and then put back as found.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor)
        glDisable(GL_SCISSOR_TEST);
    g_bindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
    g_bindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
    // With a viewport at (100, 50) of 800 x 600, storing reads (100, 50) to (900, 650) and writes
    // (0, 0) to (800, 600); restoring swaps the two. Sizes are equal, and OpenGL accepts no filter
    // but GL_NEAREST when depth or stencil is copied.
    g_blitFramebuffer(fromX, fromY, fromX + w, fromY + h, toX, toY, toX + w, toY + h, mask, GL_NEAREST);
    g_bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

// True once colour and depth are back in the window; on false the backdrop has to be drawn.
// m_valid implies that the entry points were resolved and the storage exists, so neither is
// checked again.
bool BackdropCache::Restore(const Key& key)
{
    if (!m_valid || !m_usable || !(key == m_key))
        return false;
    if (!Copy(true, key))
    {
        DropDrawable();
        return false;
    }
    ++m_restores;
    m_restoredNow = true;
    return true;
}

// Takes the picture as it stands in the window, so it has to run after the backdrop is drawn and
// before anything else is drawn over it.
void BackdropCache::Store(const Key& key)
{
    // Cleared first, so that every early return below leaves no copy that Restore could take for a
    // good one.
    m_valid = false;
    m_restoredNow = false;
    const int width = key.viewport[2];
    const int height = key.viewport[3];
    if (width <= 0 || height <= 0 || !EnsureEntryPoints())
        return;
    if (!EnsureBuffers(width, height))
    {
        LogMessage("Globe: the framebuffer cannot be copied; the globe is drawn afresh every frame");
        m_usable = false;
        return;
    }
    // m_key is written only after a successful store, so a width of 0 means none has succeeded
    // yet. After a pbuffer fails its first copy, the framebuffer objects are therefore tested in
    // the same way.
    const bool first = m_key.viewport[2] == 0;
    // The first copy tells whether the driver takes it; an error left by what was
    // drawn before is logged as the frame would have logged it.
    if (first)
    {
        const GLenum before = glGetError();
        if (before != GL_NO_ERROR)
            LogMessage(wxString::Format("OpenGL Warning: %s", reinterpret_cast<const char*>(gluErrorString(before))));
    }
    if (!Copy(false, key))
    {
        DropDrawable();
        return;
    }
    // The check before the copy read the pending error, so one found now is put down to the copy.
    // A pbuffer gives way to framebuffer objects at the next store; if those fail too, m_usable
    // ends the caching.
    if (first && glGetError() != GL_NO_ERROR)
    {
        if (m_storage == Storage::SameFormatDrawable)
        {
            DropDrawable();
            return;
        }
        LogMessage("Globe: the framebuffer cannot be copied; the globe is drawn afresh every frame");
        m_usable = false;
        Release();
        return;
    }
    m_key = key;
    m_valid = true;
}

// Frees whichever storage is held and can be called when there is none. m_key, m_usable and
// m_allowDrawable are kept, so what was learnt about the driver outlasts a change of size.
void BackdropCache::Release()
{
    if (m_drawable != 0)
        glXDestroyPbuffer(static_cast<Display*>(m_display), m_drawable);
    m_drawable = 0;
    m_display = nullptr;
    m_storage = Storage::NotKept;
    if (m_framebuffer != 0 && g_deleteFramebuffers)
    {
        GLuint framebuffer = m_framebuffer;
        g_deleteFramebuffers(1, &framebuffer);
    }
    if ((m_colour != 0 || m_depth != 0) && g_deleteRenderbuffers)
    {
        GLuint buffers[2] = {m_colour, m_depth};
        g_deleteRenderbuffers(2, buffers);
    }
    m_framebuffer = m_colour = m_depth = 0;
    m_width = m_height = 0;
    m_valid = false;
}
