// OcclusionExtensions: the ARB and NV occlusion-query entry points, looked up once in the globe's first frame.
#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

// Set when all eight ARB entry points were found and the driver names the extension.
extern bool g_arbOcclusionAvailable;

extern PFNGLGENQUERIESARBPROC g_glGenQueriesARB;
extern PFNGLDELETEQUERIESARBPROC g_glDeleteQueriesARB;
extern PFNGLISQUERYARBPROC g_glIsQueryARB;
extern PFNGLBEGINQUERYARBPROC g_glBeginQueryARB;
extern PFNGLENDQUERYARBPROC g_glEndQueryARB;
extern PFNGLGETQUERYIVARBPROC g_glGetQueryivARB;
extern PFNGLGETQUERYOBJECTIVARBPROC g_glGetQueryObjectivARB;
extern PFNGLGETQUERYOBJECTUIVARBPROC g_glGetQueryObjectuivARB;

// Both need the view's context current. Each logs whether its set was found.
void LoadArbOcclusionExtensions();
void LoadNvOcclusionExtensions();
