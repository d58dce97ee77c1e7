// GlRenderFence: whether the renderer has done the drawing commands issued so far, asked without waiting.
#include "globe/ui/GlRenderFence.h"

#include "globe/ui/GlEntryPoints.h"

namespace
{

// Shared by every fence: Load fills them once, and Place and Passed call them only when
// g_available let a fence be placed.
PFNGLFENCESYNCPROC g_fenceSync = nullptr;
PFNGLCLIENTWAITSYNCPROC g_clientWaitSync = nullptr;
PFNGLDELETESYNCPROC g_deleteSync = nullptr;
bool g_available = false;

} // namespace

void GlRenderFence::Load()
{
    bool found = ResolveGlEntryPoint(g_fenceSync, "glFenceSync");
    // The lookup stands before "&& found", so one that fails does not keep the next from running.
    found = ResolveGlEntryPoint(g_clientWaitSync, "glClientWaitSync") && found;
    found = ResolveGlEntryPoint(g_deleteSync, "glDeleteSync") && found;
    g_available = found && DriverNamesGlExtension("GL_ARB_sync");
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
    // The test in Passed asks for no flush itself, so without this one the fence could stay in the
    // command queue and not signal.
    glFlush();
}

bool GlRenderFence::Passed()
{
    if (!m_sync)
        return true;
    // A timeout of zero makes this a question, not a wait.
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
