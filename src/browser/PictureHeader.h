// PictureHeader: the kind and size of a JPEG, PNG or GIF picture, read from its first bytes.
#pragma once
#include <optional>
#include <string>

// Pictures come from a web site: before one is decoded, its header must name a
// known format and a size that is sensible to decode (a few megabytes can
// otherwise unpack into gigabytes).
struct PictureHeader
{
    static constexpr int kMaxSide = 4096;

    int m_width = 0;
    int m_height = 0;

    // The header of the bytes; none for another format or a header cut short.
    static std::optional<PictureHeader> Read(const std::string& bytes);
    // A known format whose sides are both between 1 and kMaxSide.
    static bool IsShowable(const std::string& bytes);
};
