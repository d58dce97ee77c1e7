// Window tests of a frame drawn over turns while the software renderer is still drawing: neither the labels' read of the depth nor the swap keeps the loop waiting for it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <wx/app.h>

#include <chrono>
#include <thread>

#include "globe/GlobeCamera.h"
#include "globe/GlobeLayer.h"
#include "globe/GlobeSphere.h"
#include "globe/SphereGeometry.h"
#include "globe/ui/GlRenderFence.h"
#include "globe/ui/GlobeProjection.h"
#include "globe/ui/LabelLayer.h"
#include "globe/ui/LabelRenderer.h"

#include "GlobeViewFixture.h"

namespace
{

// Covers the view many times over, blended: tens of milliseconds of drawing in the
// software renderer's hands.
void KeepRendererBusy(const GlobeFrameContext& frame)
{
    glPushMatrix();
    frame.m_projection->BeginOverlay2D();
    glLoadIdentity();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.0f, 0.0f, 0.0f, 0.01f);
    for (int i = 0; i < 300; ++i)
    {
        glBegin(GL_QUADS);
        glVertex2i(0, 0);
        glVertex2i(viewport[2], 0);
        glVertex2i(viewport[2], viewport[3]);
        glVertex2i(0, viewport[3]);
        glEnd();
    }
    frame.m_projection->EndOverlay2D();
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
}

struct LabelTurns
{
    bool ran = false;
    bool syncAvailable = false;
    bool firstTurnDone = true; // the first turn tested and drew the label
    int turns = 0;             // until the layer had drawn it
    bool finished = false;
};

// After the view's own layers, once: keeps the renderer busy, queues one label at the
// point of the globe nearest the camera and lets a labels' layer of its own draw it a
// turn at a time, as a frame drawn over several turns does.
class LabelsAfterBusyRenderer : public GlobeLayer
{
public:
    explicit LabelsAfterBusyRenderer(LabelTurns& outcome) : m_outcome(outcome) {}
    void Draw(const GlobeFrameContext& frame) override
    {
        if (m_outcome.ran || !frame.m_projection || !frame.m_camera || !frame.m_globe)
            return;
        m_outcome.ran = true;
        m_outcome.syncAvailable = GlRenderFence::Available();
        KeepRendererBusy(frame);

        const GlobePoint facing =
            GetSpherePoint(frame.m_globe->m_radius, frame.m_camera->m_latitude, frame.m_camera->m_longitude);
        LabelRenderer labels;
        labels.AddLabel("FACING", facing.x, facing.y, facing.z, ConfigColour());
        GlobeFrameContext own = frame;
        own.m_labels = &labels;
        LabelLayer layer;
        const auto until = std::chrono::steady_clock::now() + std::chrono::hours(1);
        m_outcome.firstTurnDone = layer.DrawPart(own, until);
        m_outcome.turns = 1;
        bool done = m_outcome.firstTurnDone;
        while (!done && m_outcome.turns < 5000)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            done = layer.DrawPart(own, until);
            ++m_outcome.turns;
        }
        m_outcome.finished = done && labels.Labels().empty(); // the queue ends with the drawing
    }

private:
    LabelTurns& m_outcome;
};

struct SwapWait
{
    bool armed = false;
    bool answered = false;     // the loop ran an event posted from the frame
    bool stillDrawing = false; // and the renderer had not yet drawn the frame then
    long framesBefore = 0;
};

// After the view's own layers, when armed: keeps the renderer busy and posts an event
// that looks, when the loop gets to it, whether the renderer is still drawing.
class BusyLastLayer : public GlobeLayer
{
public:
    explicit BusyLastLayer(SwapWait& outcome) : m_outcome(outcome) {}
    void Draw(const GlobeFrameContext& frame) override
    {
        if (!m_outcome.armed || !frame.m_projection)
            return;
        m_outcome.armed = false;
        KeepRendererBusy(frame);
        wxTheApp->CallAfter([this] {
            m_outcome.answered = true;
            GlRenderFence behindTheFrame;
            behindTheFrame.Place();
            m_outcome.stillDrawing = !behindTheFrame.Passed();
        });
    }

private:
    SwapWait& m_outcome;
};

} // namespace

TEST_F(GLScreenTest, TheLabelsLayerGivesTheTurnBackWhileTheRendererIsStillDrawing)
{
    StartConfig(CameraIni(LatLon{10, 20, 0}, 12000));
    StartSession();
    OpenView();
    LabelTurns outcome;
    m_view->Layers().Add(std::make_unique<LabelsAfterBusyRenderer>(outcome));
    ASSERT_TRUE(DrawFrames(2));
    ASSERT_TRUE(outcome.ran);
    ASSERT_TRUE(outcome.syncAvailable) << "the renderer has no fences to wait on";
    // Without the fence the first turn would wait in the depth read and draw the label.
    EXPECT_FALSE(outcome.firstTurnDone);
    EXPECT_GT(outcome.turns, 1);
    EXPECT_TRUE(outcome.finished);
}

TEST_F(GLScreenTest, AFramesSwapWaitsInTheLoopWhileTheRendererIsStillDrawingIt)
{
    StartConfig();
    StartSession();
    OpenView();
    SwapWait outcome;
    m_view->Layers().Add(std::make_unique<BusyLastLayer>(outcome));
    ASSERT_TRUE(DrawFrames(1));
    outcome.armed = true;
    const long before = m_view->FramesDrawn();
    ASSERT_TRUE(DrawFrames(1));
    ASSERT_TRUE(RunEventsUntil([&] { return outcome.answered; }, 5000, 10));
    // Without the held swap the frame's turn would end only once the renderer had drawn
    // the frame, and the loop would find nothing left to draw.
    EXPECT_TRUE(outcome.stillDrawing);
    // The swap comes once the renderer is done, and the view goes on drawing frames.
    EXPECT_EQ(m_view->FramesDrawn(), before + 1);
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->FramesDrawn(), before + 2);
}
