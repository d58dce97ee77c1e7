// Test helper: text packed as the sharing server packs its files (zlib or gzip).
#pragma once
#include <wx/mstream.h>
#include <wx/zstream.h>

#include <string>

// The text, `copies` times over, packed; many copies of a long text make a bomb that
// unpacks to far more than it weighs.
inline std::string PackShared(const std::string& text, int flags, int copies = 1)
{
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream packer(memory, wxZ_BEST_COMPRESSION, flags);
        for (int i = 0; i < copies; ++i)
            packer.Write(text.data(), text.size());
        packer.Close();
    }
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
