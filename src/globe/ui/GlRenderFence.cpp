// GlRenderFence: whether the renderer has done the drawing commands issued so far, asked without waiting.
#include "globe/ui/GlRenderFence.h"

#include <GL/glx.h>

#include "globe/GlExtensionList.h"

namespace
{

PFNGLFENCESYNCPROC g_fenceSync = nullptr;
PFNGLCLIENTWAITSYNCPROC g_clientWaitSync = nullptr;
PFNGLDELETESYNCPROC g_deleteSync = nullptr;
bool g_available = false;

template <typename Pointer>
bool Resolve(Pointer& pointer, const char* name)
{
    pointer = reinterpret_cast<Pointer>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
    return pointer != nullptr;
}

} // namespace

void GlRenderFence::Load()
{
    bool found = Resolve(g_fenceSync, "glFenceSync");
    found = Resolve(g_clientWaitSync, "glClientWaitSync") && found;
    found = Resolve(g_deleteSync, "glDeleteSync") && found;
    // Mesa's look-up answers for any name: the driver must also name the extension.
    g_available = found && HasGlExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_ARB_sync");
}

bool GlRenderFence::Available()
{
    return g_available;
}

void GlRenderFence::Place()
{
    Release();
    if (!g_available)
        return;
    m_sync = g_fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    m_placedAt = std::chrono::steady_clock::now();
    glFlush();
}

bool GlRenderFence::Passed()
{
    if (!m_sync)
        return true;
    const GLenum state = g_clientWaitSync(m_sync, 0, 0);
    if (state == GL_TIMEOUT_EXPIRED && std::chrono::steady_clock::now() - m_placedAt < kLongestWait)
        return false;
    Release();
    return true;
}

void GlRenderFence::Release()
{
    if (m_sync)
        g_deleteSync(m_sync);
    m_sync = nullptr;
}
