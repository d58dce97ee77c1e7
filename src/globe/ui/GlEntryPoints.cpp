// GlEntryPoints: OpenGL entry points looked up by name, and whether the current context's driver names an extension.
#include "globe/ui/GlEntryPoints.h"

#include <GL/gl.h>

#include "globe/GlExtensionList.h"

bool DriverNamesGlExtension(const char* extension)
{
    return HasGlExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), extension);
}
