// GlExtensionList: whether OpenGL's blank-separated extension string names an extension.
#include "globe/GlExtensionList.h"

#include <cstring>

// Searches the list for the name and accepts a hit only where a blank or an end of the string
// bounds it on both sides.
bool HasGlExtension(const char* extensionList, const char* name)
{
    if (!extensionList || !name || !*name)
        return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensionList, name); at; at = std::strstr(at + 1, name))
    {
        // Testing for the list's start first keeps at[-1] from reading before the string.
        const bool startsWord = at == extensionList || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}
