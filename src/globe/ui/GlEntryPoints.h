// GlEntryPoints: OpenGL entry points looked up by name, and whether the current context's driver names an extension.
#pragma once
#include <GL/glx.h>

// Mesa's look-up answers with a pointer for any name at all, so a set of entry
// points counts as present only when the driver also names its extension.
template <typename Pointer>
bool ResolveGlEntryPoint(Pointer& pointer, const char* name)
{
    pointer = reinterpret_cast<Pointer>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
    return pointer != nullptr;
}

// Needs a context current.
bool DriverNamesGlExtension(const char* extension);
