// PictureHeader: the kind and size of a JPEG, PNG or GIF picture, read from its first bytes.
#include "browser/PictureHeader.h"

#include <cstdint>

namespace
{

// Tells the format from the leading signature, then hands the bytes to one of three readers, which
// take the sides straight from the header without decoding a pixel. Read picks the reader, and
// IsShowable puts the limits on the sides it gives. Byte and BigEndian16 do not check their
// position, so each caller must compare the size of the bytes first.
unsigned Byte(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

unsigned BigEndian16(const std::string& bytes, size_t at)
{
    return (Byte(bytes, at) << 8) | Byte(bytes, at + 1);
}

std::optional<PictureHeader> ReadPng(const std::string& bytes)
{
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const uint64_t width = (uint64_t(BigEndian16(bytes, 16)) << 16) | BigEndian16(bytes, 18);
    const uint64_t height = (uint64_t(BigEndian16(bytes, 20)) << 16) | BigEndian16(bytes, 22);
    // The file holds unsigned 32-bit sides; one above INT32_MAX would not fit the int fields.
    if (width > INT32_MAX || height > INT32_MAX)
        return std::nullopt;
    return PictureHeader{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureHeader> ReadGif(const std::string& bytes)
{
    if (bytes.size() < 10)
        return std::nullopt;
    // GIF stores the low byte first: 0x40 0x01 gives 64 + 256 = 320.
    const int width = static_cast<int>(Byte(bytes, 6) | (Byte(bytes, 7) << 8));
    const int height = static_cast<int>(Byte(bytes, 8) | (Byte(bytes, 9) << 8));
    return PictureHeader{width, height};
}

std::optional<PictureHeader> ReadJpeg(const std::string& bytes)
{
    // Walk the segments after the start marker up to the first frame header (SOFn).
    size_t at = 2;
    while (at + 4 <= bytes.size())
    {
        if (Byte(bytes, at) != 0xFF)
            return std::nullopt;
        const unsigned marker = Byte(bytes, at + 1);
        if (marker == 0xFF)
        { // fill byte
            // Moves one byte only, so that the last 0xFF of a run is still read as the start of
            // the marker.
            ++at;
            continue;
        }
        const unsigned length = BigEndian16(bytes, at + 2);
        // C4, C8 and CC lie within the range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
        {
            // The width ends at at + 8, hence nine bytes; a length of 7 covers itself (2), the
            // precision (1) and both sides (4).
            if (at + 9 > bytes.size() || length < 7)
                return std::nullopt;
            const int height = static_cast<int>(BigEndian16(bytes, at + 5));
            const int width = static_cast<int>(BigEndian16(bytes, at + 7));
            return PictureHeader{width, height};
        }
        if (length < 2)
            return std::nullopt;
        // The length counts its own two bytes but not the marker's: a length of 16 moves 18 bytes
        // on.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureHeader> PictureHeader::Read(const std::string& bytes)
{
    if (bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF)
        return ReadJpeg(bytes);
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return ReadPng(bytes);
    if (bytes.size() >= 6 && (bytes.compare(0, 6, "GIF87a") == 0 || bytes.compare(0, 6, "GIF89a") == 0))
        return ReadGif(bytes);
    return std::nullopt;
}

bool PictureHeader::IsShowable(const std::string& bytes)
{
    const std::optional<PictureHeader> header = Read(bytes);
    return header && header->m_width >= 1 && header->m_height >= 1 && header->m_width <= kMaxSide &&
           header->m_height <= kMaxSide;
}
