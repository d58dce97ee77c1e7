// LabelTextCanvas: texts blended into the picture by threads that each take rows of their own make the picture blended whole.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "globe/ui/LabelTextCanvas.h"

namespace
{

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr int kWidth = 120;
constexpr int kHeight = 100;

struct TextLine
{
    std::string text;
    float x;
    float y;
    LabelTextCanvas::Colour colour;
};

// Every printable Latin-1 letter (among them those that reach highest and lowest),
// fifteen to a line, the lines over each other in three colours, some cut by the
// picture's edges, on pens between whole pixels.
std::vector<TextLine> Lines()
{
    std::string letters;
    for (int c = 0x21; c <= 0xFF; ++c)
        if (c < 0x7F || c > 0xA0)
            letters += static_cast<char>(c);
    std::vector<TextLine> lines;
    for (size_t i = 0; i * 15 < letters.size(); ++i)
    {
        const auto k = static_cast<int>(i);
        lines.push_back(TextLine{letters.substr(i * 15, 15), -3.0f + 0.3f * static_cast<float>(k),
                                 -4.0f + 7.7f * static_cast<float>(k),
                                 LabelTextCanvas::ColourOf(static_cast<unsigned char>(k * 20), 255 - (k % 3) * 80,
                                                           static_cast<unsigned char>(60 + k * 15))});
    }
    return lines;
}

} // namespace

TEST(LabelTextCanvasTest, LinesBlendedByRowsOnThreadsMakeThePictureBlendedWhole)
{
    LabelTextCanvas whole;
    ASSERT_TRUE(whole.LoadGlyphs(kFont, 13));
    whole.Begin(kWidth, kHeight);
    for (const TextLine& line : Lines())
        whole.AddLine(line.text, line.x, line.y, line.colour);
    ASSERT_FALSE(whole.Picture().IsEmpty());

    // Each row alone, one after the other; then bands of rows on threads at once,
    // among them one no text reaches and one of a row.
    std::vector<int> rows;
    for (int y = 0; y <= kHeight; ++y)
        rows.push_back(y);
    for (const std::vector<int>& edges : {rows, std::vector<int>{0, 7, 8, 40, 41, 70, kHeight}})
    {
        SCOPED_TRACE(edges.size() - 1);
        LabelTextCanvas inRows;
        ASSERT_TRUE(inRows.LoadGlyphs(kFont, 13));
        inRows.Begin(kWidth, kHeight);
        std::vector<DrawnPart> touched(edges.size() - 1);
        auto blend = [&](size_t band) {
            for (const TextLine& line : Lines())
                inRows.AddLineInRows(line.text, line.x, line.y, line.colour, edges[band], edges[band + 1],
                                     touched[band]);
        };
        if (edges.size() > 10)
            for (size_t band = 0; band + 1 < edges.size(); ++band)
                blend(band);
        else
        {
            std::vector<std::thread> threads;
            for (size_t band = 0; band + 1 < edges.size(); ++band)
                threads.emplace_back(blend, band);
            for (std::thread& thread : threads)
                thread.join();
        }
        DrawnPart all;
        for (size_t band = 0; band < touched.size(); ++band)
            if (!touched[band].IsEmpty())
            {
                EXPECT_GE(touched[band].bottom, edges[band]);
                EXPECT_LE(touched[band].top, edges[band + 1]);
                all.Touch(touched[band].left, touched[band].right, touched[band].bottom, touched[band].top);
            }
        EXPECT_EQ(all.left, whole.Picture().left);
        EXPECT_EQ(all.right, whole.Picture().right);
        EXPECT_EQ(all.bottom, whole.Picture().bottom);
        EXPECT_EQ(all.top, whole.Picture().top);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(inRows.Picture().At(x, y), whole.Picture().At(x, y)) << x << "," << y;
    }
}
