// SharedFileUnpacker: a fetched shared file unpacked from zlib or gzip (the header decides), with a size cap.
#pragma once
#include <cstddef>
#include <string>

struct UnpackedSharedFile
{
    enum class Status
    {
        Ok,       // text holds the whole unpacked file
        Nothing,  // the stream gave no byte (an empty or failed download)
        Corrupt,  // neither zlib nor gzip, or broken part-way: nothing is kept
        TooLarge, // unpacking stopped at the cap: nothing is kept
    };
    Status status = Status::Nothing;
    std::string text;
};

// Whether the framework's decompressor reads gzip at all.
bool CanUnpackGzip();

// Unpacks at most maxBytes; a file that would unpack to more stops there, so a small
// download cannot fill the memory.
UnpackedSharedFile UnpackSharedFile(const std::string& packed, size_t maxBytes);
