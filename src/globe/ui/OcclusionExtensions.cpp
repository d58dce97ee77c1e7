// OcclusionExtensions: the ARB and NV occlusion-query entry points, looked up once in the globe's first frame.
#include "globe/ui/OcclusionExtensions.h"

#include "globe/ui/GlEntryPoints.h"
#include "log/ProgramLog.h"

// Looks up the driver's occlusion-query functions by name and keeps the ARB ones in global
// pointers. Callers should test the flag rather than a pointer, because a partly successful lookup
// can leave some pointers set while the flag is false. The NV functions are only tried for the
// log, and their pointers are dropped. Either set counts as found when every name resolves and the
// driver also lists the extension.
bool g_arbOcclusionAvailable = false;

PFNGLGENQUERIESARBPROC g_glGenQueriesARB = nullptr;
PFNGLDELETEQUERIESARBPROC g_glDeleteQueriesARB = nullptr;
PFNGLISQUERYARBPROC g_glIsQueryARB = nullptr;
PFNGLBEGINQUERYARBPROC g_glBeginQueryARB = nullptr;
PFNGLENDQUERYARBPROC g_glEndQueryARB = nullptr;
PFNGLGETQUERYIVARBPROC g_glGetQueryivARB = nullptr;
PFNGLGETQUERYOBJECTIVARBPROC g_glGetQueryObjectivARB = nullptr;
PFNGLGETQUERYOBJECTUIVARBPROC g_glGetQueryObjectuivARB = nullptr;

void LoadArbOcclusionExtensions()
{
    bool found = ResolveGlEntryPoint(g_glGenQueriesARB, "glGenQueriesARB");
    // The lookup stands left of && so that it runs even after an earlier one failed; the other way
    // round, the remaining pointers would never be looked up.
    found = ResolveGlEntryPoint(g_glDeleteQueriesARB, "glDeleteQueriesARB") && found;
    found = ResolveGlEntryPoint(g_glIsQueryARB, "glIsQueryARB") && found;
    found = ResolveGlEntryPoint(g_glBeginQueryARB, "glBeginQueryARB") && found;
    found = ResolveGlEntryPoint(g_glEndQueryARB, "glEndQueryARB") && found;
    found = ResolveGlEntryPoint(g_glGetQueryivARB, "glGetQueryivARB") && found;
    found = ResolveGlEntryPoint(g_glGetQueryObjectivARB, "glGetQueryObjectivARB") && found;
    found = ResolveGlEntryPoint(g_glGetQueryObjectuivARB, "glGetQueryObjectuivARB") && found;
    // Resolved names are not enough: some platforms return an address for functions the driver
    // does not support.
    g_arbOcclusionAvailable = found && DriverNamesGlExtension("GL_ARB_occlusion_query");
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
        // Serves only to test the name, and is discarded after each turn.
        void (*pointer)() = nullptr;
        found = ResolveGlEntryPoint(pointer, name) && found;
    }
    found = found && DriverNamesGlExtension("GL_NV_occlusion_query");
    LogMessage(found ? "Loaded OpenGL NVidia occlusion testing extensions."
                     : "Could not load OpenGL NVidia occlusion testing extensions.");
}
