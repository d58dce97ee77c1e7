// Label texts split once into Latin-1 lines, kept with the aircraft label texts, and the glyph blend that composes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "globe/AircraftLabelCache.h"
#include "globe/CoverageBlend.h"
#include "globe/LabelLines.h"
#include "globe/LabelText.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftListIDManager.h"
#include "support/TestAircraft.h"

namespace
{

// The lines a kept text holds, as texts again.
std::vector<wxString> LinesOf(const LabelText& text)
{
    std::vector<wxString> lines;
    for (size_t k = 0; k < text.LineCount(); ++k)
    {
        const std::string_view line = text.Line(k);
        lines.push_back(wxString(line.data(), wxConvISO8859_1, line.size()));
    }
    return lines;
}

} // namespace

// The lines are those the text is drawn in, bottom up, as Latin-1 bytes; a text with
// a character beyond Latin-1 keeps none and is drawn from its text.
TEST(LabelTextTest, LinesAreTheBottomUpLinesOfTheTextInLatin1)
{
    const wxString degree = wxString::FromUTF8("93\xC2\xB0");
    const wxString texts[] = {"G-ABCD (BAW12)\n451kts\n35000ft", "A\n", "\n60.04NM", "A\n\nB", "one", "", "\n",
                              "\n\nA", "A\n\n", degree + "\nX", wxString::FromUTF8("\xC3\xBF")};
    for (const wxString& text : texts)
    {
        const LabelText kept(text);
        EXPECT_EQ(kept.Text(), text);
        EXPECT_TRUE(kept.IsLatin1()) << text;
        EXPECT_EQ(LinesOf(kept), LabelLinesBottomUp(text)) << text;
    }
    EXPECT_EQ(LabelText(degree).Line(0), "93\xB0");

    // Set again, with other texts: the lines are those of the last text alone.
    LabelText reused("A\nB\nC");
    const wxString wide = wxString::FromUTF8("Z\xC4\x80\nA");
    reused.Set(wide);
    EXPECT_FALSE(reused.IsLatin1());
    EXPECT_EQ(reused.LineCount(), 0u);
    EXPECT_EQ(reused.Text(), wide);
    reused.Set("X\nY");
    EXPECT_TRUE(reused.IsLatin1());
    EXPECT_EQ(LinesOf(reused), (std::vector<wxString>{"Y", "X"}));
}

// A kept aircraft text holds the lines of the text it was last made as: a value that
// changes remakes them with the text, and a text kept stays where it was handed out
// while rows after it are added.
TEST(LabelTextTest, KeptAircraftTextsKeepTheirLinesAndRemakeThemWithTheText)
{
    zrAircraftListIDManager columns(nullptr);
    AircraftRecord record;
    TestAircraft aircraft(record, columns);
    aircraft.Hex(0x4CA3F1).Text(colCallsign, "BAW12").Int(colAltitude, 35000);
    AircraftLabelCache cache;
    const wxString labelTemplate = "#c\n#a";

    const LabelText& first = cache.Text(0, labelTemplate, record, columns);
    EXPECT_EQ(LinesOf(first), (std::vector<wxString>{"35000ft", "BAW12"}));
    AircraftRecord other;
    TestAircraft(other, columns).Hex(0x3C6444).Text(colCallsign, "DLH1").Int(colAltitude, 9000);
    for (size_t row = 1; row < 200; ++row)
        cache.Text(row, labelTemplate, other, columns);
    ASSERT_EQ(&cache.Text(0, labelTemplate, record, columns), &first);
    EXPECT_EQ(LinesOf(first), (std::vector<wxString>{"35000ft", "BAW12"}));

    aircraft.Int(colAltitude, 35025);
    const LabelText& remade = cache.Text(0, labelTemplate, record, columns);
    EXPECT_EQ(remade.Text(), "BAW12\n35025ft");
    EXPECT_EQ(LinesOf(remade), (std::vector<wxString>{"35025ft", "BAW12"}));
    aircraft.Text(colCallsign, wxString::FromUTF8("\xC4\x80"));
    EXPECT_FALSE(cache.Text(0, labelTemplate, record, columns).IsLatin1());
    aircraft.Text(colCallsign, "BAW13");
    EXPECT_EQ(LinesOf(cache.Text(0, labelTemplate, record, columns)), (std::vector<wxString>{"35025ft", "BAW13"}));
}

namespace
{

// Source over of a premultiplied picture, one channel at a time: the colour times
// the coverage plus the pixel times what the coverage leaves, each product divided
// by 255 and rounded to nearest.
uint32_t ReferenceBlend(uint32_t pixel, uint32_t a, uint32_t red, uint32_t green, uint32_t blue)
{
    auto scale = [](uint32_t x, uint32_t y) { return (x * y + 127) / 255; };
    const uint32_t colour[4] = {red, green, blue, 255};
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c)
    {
        const uint32_t d = (pixel >> (8 * c)) & 0xFF;
        out |= (scale(colour[c], a) + scale(d, 255 - a)) << (8 * c);
    }
    return out;
}

} // namespace

// Every coverage over every byte value in every channel, one pixel at a time and in
// runs of every length from 0 to 17 (the runs' several-pixel steps and what is left).
TEST(CoverageBlendTest, EveryCoverageOverEveryPixelValueIsTheRoundedSourceOver)
{
    const uint32_t colours[][3] = {{255, 255, 0}, {0, 255, 255}, {128, 128, 128}, {1, 254, 77}, {255, 255, 255}};
    for (const auto& c : colours)
    {
        const uint32_t colour = CoverageColour(c[0], c[1], c[2]);
        int wrong = 0;
        for (uint32_t a = 0; a < 256; ++a)
            for (uint32_t v = 0; v < 256; ++v)
            {
                // Alpha never below the colour channels in a premultiplied picture, but
                // the blend must not depend on it.
                const uint32_t pixel = v | ((255 - v) << 8) | (((v * 7) & 0xFF) << 16) | (((v * 13) & 0xFF) << 24);
                wrong += BlendCoveragePixel(pixel, a, colour) != ReferenceBlend(pixel, a, c[0], c[1], c[2]);
            }
        EXPECT_EQ(wrong, 0) << c[0] << "," << c[1] << "," << c[2];
    }

    std::mt19937 random(5);
    const uint32_t colour = CoverageColour(200, 30, 90);
    for (int count = 0; count <= 17; ++count)
        for (int trial = 0; trial < 200; ++trial)
        {
            std::vector<uint32_t> pixels(count + 2);
            std::vector<unsigned char> coverage(count + 2);
            for (auto& p : pixels)
                p = static_cast<uint32_t>(random());
            for (auto& a : coverage)
                a = static_cast<unsigned char>(trial % 3 == 0 ? (random() % 2) * 255 : random() & 0xFF);
            std::vector<uint32_t> expected = pixels;
            for (int i = 1; i <= count; ++i)
                expected[i] = ReferenceBlend(pixels[i], coverage[i], 200, 30, 90);
            std::vector<uint32_t> run = pixels;
            BlendCoverageRun(run.data() + 1, coverage.data() + 1, count, colour);
            ASSERT_EQ(run, expected) << "run of " << count;
            if (count % 8 == 0)
            {
                // The same pixels as one row of a block, going up or down the picture.
                for (const std::ptrdiff_t step : {std::ptrdiff_t{1}, std::ptrdiff_t{-1}})
                {
                    std::vector<uint32_t> block = pixels;
                    BlendCoverageBlock(block.data() + 1, step, coverage.data() + 1, 0, 1, count / 8, colour);
                    ASSERT_EQ(block, expected) << "block of " << count;
                }
            }
        }

    // A block of three rows of 16 pixels going down a picture 20 pixels wide, from
    // coverage rows 24 bytes apart: the pixels under it blended, no other touched.
    for (int trial = 0; trial < 50; ++trial)
    {
        std::vector<uint32_t> picture(20 * 6);
        std::vector<unsigned char> coverage(24 * 3);
        for (auto& p : picture)
            p = static_cast<uint32_t>(random());
        for (auto& a : coverage)
            a = static_cast<unsigned char>(random() & 0xFF);
        std::vector<uint32_t> expected = picture;
        for (int r = 0; r < 3; ++r)
            for (int x = 0; x < 16; ++x)
            {
                uint32_t& p = expected[(4 - r) * 20 + 2 + x];
                p = ReferenceBlend(p, coverage[r * 24 + x], 200, 30, 90);
            }
        BlendCoverageBlock(&picture[4 * 20 + 2], -20, coverage.data(), 24, 3, 2, colour);
        ASSERT_EQ(picture, expected);
    }
}
