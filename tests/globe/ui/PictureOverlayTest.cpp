// Window test of PictureOverlay in a real context: only the tiles holding drawn pixels are blended, and the view shows the picture exactly.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "globe/GlobeLayer.h"
#include "globe/ui/GlobeProjection.h"
#include "globe/ui/PictureOverlay.h"

#include "GlobeViewFixture.h"

namespace
{

struct OverlayOutcome
{
    bool drawn = false;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> before; // the view's RGBA bytes, bottom row first
    std::vector<uint32_t> after;
    size_t covered = 0;
};

std::vector<uint32_t> ReadView(const GLint viewport[4])
{
    std::vector<uint32_t> pixels(static_cast<size_t>(viewport[2]) * viewport[3]);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// After the globe: a picture of two dots in opposite corners goes over the view.
class OverlayProbe : public GlobeLayer
{
public:
    explicit OverlayProbe(OverlayOutcome& outcome) : m_outcome(outcome) {}
    void Draw(const GlobeFrameContext& frame) override
    {
        if (m_outcome.drawn || !frame.m_projection)
            return;
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        m_outcome.width = viewport[2];
        m_outcome.height = viewport[3];
        m_outcome.before = ReadView(viewport);
        OverlayPixels picture;
        picture.Begin(viewport[2], viewport[3]);
        picture.Row(5)[5] = 0xFF0000FFu;                                  // opaque red
        picture.Row(viewport[3] - 10)[viewport[2] - 10] = 0xFFFF0000u;     // opaque blue
        picture.Touch(5, viewport[2] - 9, 5, viewport[3] - 9);
        glPushMatrix();
        frame.m_projection->BeginOverlay2D();
        glLoadIdentity();
        m_overlay.Draw(picture);
        frame.m_projection->EndOverlay2D();
        glPopMatrix();
        m_outcome.after = ReadView(viewport);
        m_outcome.covered = m_overlay.PixelsCovered();
        m_outcome.drawn = true;
    }

private:
    OverlayOutcome& m_outcome;
    PictureOverlay m_overlay;
};

TEST_F(GLScreenTest, AnOverlayBlendsOnlyTheTilesWithDrawnPixelsAndShowsThePictureExactly)
{
    StartConfig();
    StartSession();
    OpenView();
    OverlayOutcome outcome;
    m_view->Layers().Add(std::make_unique<OverlayProbe>(outcome));
    ASSERT_TRUE(DrawFrames(2));
    ASSERT_TRUE(outcome.drawn);
    const int w = outcome.width;
    const int h = outcome.height;
    ASSERT_GT(w, 64);
    ASSERT_GT(h, 64);
    const size_t red = 5u * w + 5;
    const size_t blue = static_cast<size_t>(h - 10) * w + (w - 10);
    size_t changed = 0;
    for (size_t i = 0; i < outcome.after.size(); ++i)
        if (i != red && i != blue)
            changed += outcome.after[i] != outcome.before[i];
    EXPECT_EQ(changed, 0u) << "pixels outside the dots changed";
    EXPECT_EQ(outcome.after[red] & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(outcome.after[blue] & 0xFFFFFFu, 0xFF0000u);
    // Two tiles at most, of the many the part drawn on spans.
    EXPECT_GT(outcome.covered, 0u);
    EXPECT_LE(outcome.covered, 2u * kOverlayTile * kOverlayTile);
    EXPECT_GT(static_cast<size_t>(w - 14) * (h - 14), 50 * outcome.covered);
}

} // namespace
