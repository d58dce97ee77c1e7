// OcclusionExtensions: the ARB and NV occlusion-query entry points, looked up once in the globe's first frame.
#include "globe/ui/OcclusionExtensions.h"

#include <GL/glx.h>

#include "globe/GlExtensionList.h"
#include "log/ProgramLog.h"

bool g_arbOcclusionAvailable = false;

PFNGLGENQUERIESARBPROC g_glGenQueriesARB = nullptr;
PFNGLDELETEQUERIESARBPROC g_glDeleteQueriesARB = nullptr;
PFNGLISQUERYARBPROC g_glIsQueryARB = nullptr;
PFNGLBEGINQUERYARBPROC g_glBeginQueryARB = nullptr;
PFNGLENDQUERYARBPROC g_glEndQueryARB = nullptr;
PFNGLGETQUERYIVARBPROC g_glGetQueryivARB = nullptr;
PFNGLGETQUERYOBJECTIVARBPROC g_glGetQueryObjectivARB = nullptr;
PFNGLGETQUERYOBJECTUIVARBPROC g_glGetQueryObjectuivARB = nullptr;

namespace
{

template <typename Pointer>
bool Resolve(Pointer& pointer, const char* name)
{
    pointer = reinterpret_cast<Pointer>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
    return pointer != nullptr;
}

// Mesa's look-up answers with a pointer for any name at all, so a set counts as
// present only when the driver also names its extension.
bool DriverNames(const char* extension)
{
    return HasGlExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), extension);
}

} // namespace

void LoadArbOcclusionExtensions()
{
    bool found = Resolve(g_glGenQueriesARB, "glGenQueriesARB");
    found = Resolve(g_glDeleteQueriesARB, "glDeleteQueriesARB") && found;
    found = Resolve(g_glIsQueryARB, "glIsQueryARB") && found;
    found = Resolve(g_glBeginQueryARB, "glBeginQueryARB") && found;
    found = Resolve(g_glEndQueryARB, "glEndQueryARB") && found;
    found = Resolve(g_glGetQueryivARB, "glGetQueryivARB") && found;
    found = Resolve(g_glGetQueryObjectivARB, "glGetQueryObjectivARB") && found;
    found = Resolve(g_glGetQueryObjectuivARB, "glGetQueryObjectuivARB") && found;
    g_arbOcclusionAvailable = found && DriverNames("GL_ARB_occlusion_query");
    LogMessage(g_arbOcclusionAvailable ? "Loaded ARB occlusion testing extensions."
                                       : "Could not load OpenGL ARB occlusion testing extensions.");
}

void LoadNvOcclusionExtensions()
{
    static const char* const names[] = {
        "glGenOcclusionQueriesNV", "glDeleteOcclusionQueriesNV", "glIsOcclusionQueryNV",     "glBeginOcclusionQueryNV",
        "glEndOcclusionQueryNV",   "glGetOcclusionQueryivNV",    "glGetOcclusionQueryuivNV",
    };
    bool found = true;
    for (const char* name : names)
    {
        void (*pointer)() = nullptr;
        found = Resolve(pointer, name) && found;
    }
    found = found && DriverNames("GL_NV_occlusion_query");
    LogMessage(found ? "Loaded OpenGL NVidia occlusion testing extensions."
                     : "Could not load OpenGL NVidia occlusion testing extensions.");
}
