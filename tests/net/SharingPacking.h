// Test helper: text packed as the sharing server packs its files (zlib or gzip).
#pragma once
#include <wx/mstream.h>
#include <wx/zstream.h>

#include <string>

inline std::string PackShared(const std::string& text, int flags)
{
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream packer(memory, wxZ_BEST_COMPRESSION, flags);
        packer.Write(text.data(), text.size());
        packer.Close();
    }
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
