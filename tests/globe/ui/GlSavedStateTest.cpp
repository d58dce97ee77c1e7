// Window test of GlSavedState in a real context: the pieces it is told of come back as they were, the others stay as changed.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "globe/GlobeLayer.h"
#include "globe/ui/GlSavedState.h"

#include "GlobeViewFixture.h"

namespace
{

// Everything the keeper can save, read back from OpenGL.
struct StateReading
{
    GLboolean depthTest;
    GLboolean depthWrites;
    GLboolean texture2D;
    GLboolean blend;
    // Kept as source RGB, destination RGB, source alpha, destination alpha, the argument order of
    // glBlendFuncSeparate, so Draw can hand the elements back by index.
    std::array<GLint, 4> blendFunction;
    GLint binding;
    GLint envMode;
    std::array<GLfloat, 4> coords;

    // Only queries, so a reading leaves the state untouched. It needs a current context, and the
    // texture enable, binding, env mode and coordinates are those of the active texture unit.
    static StateReading Now()
    {
        // A query that raises an OpenGL error writes nothing, so the zeroes keep every field
        // defined and comparable.
        StateReading r{};
        r.depthTest = glIsEnabled(GL_DEPTH_TEST);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &r.depthWrites);
        r.texture2D = glIsEnabled(GL_TEXTURE_2D);
        r.blend = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_SRC_RGB, &r.blendFunction[0]);
        glGetIntegerv(GL_BLEND_DST_RGB, &r.blendFunction[1]);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &r.blendFunction[2]);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &r.blendFunction[3]);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &r.binding);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &r.envMode);
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, r.coords.data());
        return r;
    }
};

// Two settings of every piece, applied in turn: before is set, saved, after is set.
void Apply(bool second, GLuint textures[2])
{
    if (second)
    {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        // Sets the RGB and alpha factors alike, so this setting reads back as ONE,
        // ONE_MINUS_SRC_ALPHA, ONE, ONE_MINUS_SRC_ALPHA, against SRC_ALPHA, ONE_MINUS_SRC_ALPHA,
        // ONE, ZERO in the first.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        // These coordinates and those of the first setting are exact in binary floating point, so
        // the test can compare them with plain equality.
        glTexCoord4f(0.25f, 0.5f, 0.0f, 1.0f);
    }
    else
    {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        // Factors set apart, so that they must come back apart.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glTexCoord4f(0.75f, 0.125f, 0.0f, 1.0f);
    }
}

// One case: before is read under the first setting, changed under the second while the keeper is
// alive, and after once the keeper is destroyed.
struct Outcome
{
    std::string name;
    unsigned pieces;
    StateReading before;
    StateReading after;
    StateReading changed;
};

// Runs the cases inside a frame, where the view's context is current.
class KeeperProbe : public GlobeLayer
{
public:
    explicit KeeperProbe(std::vector<Outcome>& outcomes) : m_outcomes(outcomes) {}
    void Draw(const GlobeFrameContext&) override
    {
        // Draw comes round again with later frames; a filled list means the cases have run, so the
        // count stays at four.
        if (!m_outcomes.empty())
            return;
        GLuint textures[2] = {0, 0};
        glGenTextures(2, textures);
        // Must precede the first Apply, which overwrites all of these values.
        const StateReading original = StateReading::Now();
        const std::pair<const char*, unsigned> cases[] = {
            {"every piece", ~0u},
            {"the depth pieces", GlSavedState::kDepthTest | GlSavedState::kDepthWrites},
            {"the canvas's pieces", GlSavedState::kTexture2D | GlSavedState::kBlend | GlSavedState::kBlendFunction |
                                        GlSavedState::kTextureBinding | GlSavedState::kTextureEnvMode |
                                        GlSavedState::kTextureCoords},
            {"none", 0u},
        };
        for (const auto& [name, pieces] : cases)
        {
            Outcome outcome{name, pieces, {}, {}, {}};
            // Each case starts by setting every piece again, because the one before may have left
            // pieces at the second setting, as "none" does with all of them.
            Apply(false, textures);
            outcome.before = StateReading::Now();
            {
                // The keeper saves on construction and restores at the closing brace, so the
                // second setting and its reading must stay inside this block.
                const GlSavedState saved(pieces);
                Apply(true, textures);
                outcome.changed = StateReading::Now();
            }
            outcome.after = StateReading::Now();
            m_outcomes.push_back(outcome);
        }
        // The frame goes on as it was.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(original.binding));
        // Deleting a bound texture resets its binding to 0, so the original texture is bound
        // before the two names are released.
        glDeleteTextures(2, textures);
        original.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glDepthMask(original.depthWrites);
        original.texture2D ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
        original.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBlendFuncSeparate(original.blendFunction[0], original.blendFunction[1], original.blendFunction[2],
                            original.blendFunction[3]);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, original.envMode);
        glTexCoord4fv(original.coords.data());
    }

private:
    std::vector<Outcome>& m_outcomes;
};

TEST_F(GLScreenTest, SavedStateComesBackPieceByPieceAndNothingElseIsTouched)
{
    StartConfig();
    StartSession();
    OpenView();
    std::vector<Outcome> outcomes;
    m_view->Layers().Add(std::make_unique<KeeperProbe>(outcomes));
    // The first frame drawn by the probe fills the list, and a further one passes through the
    // early return.
    ASSERT_TRUE(DrawFrames(2));
    // Stops here on a wrong count; with an empty list the loop below would pass without comparing
    // anything.
    ASSERT_EQ(outcomes.size(), 4u);
    for (const Outcome& o : outcomes)
    {
        SCOPED_TRACE(o.name);
        const unsigned pieces = o.pieces;
        // A saved piece reads as before, any other as changed.
        auto expect = [&](unsigned piece, auto before, auto after, auto changed, const char* what) {
            // In "the depth pieces" the depth test bit is set, so after must equal before,
            // GL_TRUE; the blend bit is clear, so after must equal changed, GL_TRUE, though before
            // was GL_FALSE.
            EXPECT_EQ(after, (pieces & piece) ? before : changed) << what;
        };
        expect(GlSavedState::kDepthTest, o.before.depthTest, o.after.depthTest, o.changed.depthTest, "depth test");
        expect(GlSavedState::kDepthWrites, o.before.depthWrites, o.after.depthWrites, o.changed.depthWrites,
               "depth writes");
        expect(GlSavedState::kTexture2D, o.before.texture2D, o.after.texture2D, o.changed.texture2D, "texture 2D");
        expect(GlSavedState::kBlend, o.before.blend, o.after.blend, o.changed.blend, "blend");
        expect(GlSavedState::kBlendFunction, o.before.blendFunction, o.after.blendFunction, o.changed.blendFunction,
               "blend factors");
        expect(GlSavedState::kTextureBinding, o.before.binding, o.after.binding, o.changed.binding, "binding");
        expect(GlSavedState::kTextureEnvMode, o.before.envMode, o.after.envMode, o.changed.envMode, "env mode");
        expect(GlSavedState::kTextureCoords, o.before.coords, o.after.coords, o.changed.coords, "coordinates");
        // The two settings differ in every piece, so each comparison above means something.
        EXPECT_NE(o.before.blendFunction, o.changed.blendFunction);
        // The texture names are known only at run time, so their difference is checked here, while
        // the flags, env mode and coordinates differ by the constants in Apply.
        EXPECT_NE(o.before.binding, o.changed.binding);
    }
}

} // namespace
