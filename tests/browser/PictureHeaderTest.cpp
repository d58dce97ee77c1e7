// Tests of the picture header check that guards the pane against pictures it should not decode.
#include <gtest/gtest.h>

#include "browser/PictureHeader.h"

namespace
{

// JPEG stores its sides as two bytes each, high byte first, and the height before the width. Sides
// above 65535 do not fit and would lose their upper bits.
std::string Jpeg(int width, int height)
{
    // Start, an APP0 segment, then the frame header.
    std::string bytes = "\xff\xd8\xff\xe0";
    // The length is given because the text starts with a zero byte, which would otherwise end it.
    // The segment length 6 counts its own two bytes and the four of JFIF, so the next marker
    // follows directly.
    bytes += std::string("\x00\x06JFIF", 6);
    // The frame length 0x11 is 17: two length bytes, one for the sample precision, four for the
    // sides and the ten zeros added at the end.
    bytes += std::string("\xff\xc0\x00\x11\x08", 5);
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xff);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xff);
    bytes += std::string(10, '\0');
    return bytes;
}

// PNG stores the width first, each side as four bytes with the high byte first. The unsigned sides
// allow values beyond the 31 bits the format permits.
std::string Png(uint32_t width, uint32_t height)
{
    // Eight signature bytes, the chunk length and the chunk name make 16. The length 13 covers the
    // two sides and the five zeros at the end.
    std::string bytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xff);
    return bytes + std::string(5, '\0');
}

// GIF stores the width first and the low byte first, the reverse of the other two formats.
std::string Gif(int width, int height)
{
    std::string bytes = "GIF89a";
    bytes += static_cast<char>(width & 0xff);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(height & 0xff);
    bytes += static_cast<char>(height >> 8);
    return bytes + std::string(3, '\0');
}

} // namespace

TEST(PictureHeaderTest, SizesOfTheThreeFormats)
{
    // Width and height differ in each case, so swapped sides would show.
    const struct
    {
        const char* name;
        std::string bytes;
        int width;
        int height;
    } cases[] = {
        {"jpeg", Jpeg(640, 480), 640, 480},
        {"png", Png(300, 200), 300, 200},
        {"gif", Gif(16, 9), 16, 9},
    };
    for (const auto& c : cases)
    {
        const auto header = PictureHeader::Read(c.bytes);
        ASSERT_TRUE(header) << c.name;
        EXPECT_EQ(header->m_width, c.width) << c.name;
        EXPECT_EQ(header->m_height, c.height) << c.name;
        EXPECT_TRUE(PictureHeader::IsShowable(c.bytes)) << c.name;
    }
}

TEST(PictureHeaderTest, RefusesOtherBytesCutHeadersAndHugeSides)
{
    // The JPEG cut at 16 bytes ends after the first byte of its height. The segment that does not
    // chain has length 0, less than the two bytes the length itself takes, so a reader that
    // trusted it would not move on properly.
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"html", "<html><script>x</script></html>"},
        {"jpeg start only", "\xff\xd8\xff"},
        {"jpeg cut in its frame header", Jpeg(10, 10).substr(0, 16)},
        {"jpeg segment that does not chain", std::string("\xff\xd8\xff\xe0\x00\x00", 6)},
        {"jpeg far too wide", Jpeg(60000, 10)},
        {"jpeg of no height", Jpeg(10, 0)},
        {"png far too tall", Png(10, 100000)},
        {"png side beyond 31 bits", Png(0x90000000u, 10)},
        {"png without its header chunk",
         std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIDAT", 16) + std::string(9, '\0')},
        {"gif cut", "GIF89a\x10"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(PictureHeader::IsShowable(c.bytes)) << c.name;
}
