// SharedFileUnpacker: a fetched shared file unpacked from zlib or gzip (the header decides), with a size cap.
#include "net/SharedFileUnpacker.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

bool CanUnpackGzip()
{
    return wxZlibInputStream::CanHandleGZip();
}

UnpackedSharedFile UnpackSharedFile(const std::string& packed, size_t maxBytes)
{
    UnpackedSharedFile result;
    if (packed.empty())
        return result;
    // A broken file is this function's answer, not a message for the user.
    wxLogNull quiet;
    wxMemoryInputStream source(packed.data(), packed.size());
    wxZlibInputStream unpacker(source, wxZLIB_AUTO);
    if (!unpacker.IsOk())
    {
        result.status = UnpackedSharedFile::Status::Corrupt;
        return result;
    }

    char chunk[64 * 1024];
    for (;;)
    {
        // One byte more than the cap allows tells a file of exactly maxBytes from a larger one.
        const size_t room = maxBytes + 1 - result.text.size();
        unpacker.Read(chunk, std::min(sizeof chunk, room));
        const size_t got = unpacker.LastRead();
        result.text.append(chunk, got);
        if (result.text.size() > maxBytes)
        {
            result.text.clear();
            result.status = UnpackedSharedFile::Status::TooLarge;
            return result;
        }
        const wxStreamError error = unpacker.GetLastError();
        if (error == wxSTREAM_EOF || (got == 0 && error == wxSTREAM_NO_ERROR))
            break;
        if (error != wxSTREAM_NO_ERROR)
        {
            result.text.clear();
            result.status = UnpackedSharedFile::Status::Corrupt;
            return result;
        }
    }
    result.status = result.text.empty() ? UnpackedSharedFile::Status::Nothing : UnpackedSharedFile::Status::Ok;
    return result;
}
