// How the globe draws its lines, by renderer and by SKYLOOM_GLOBE_LINES, and what it logs of the choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globe/GlobeLines.h"

namespace
{

struct RendererCase
{
    const char* renderer; // null: the driver named none
    GlobeLines lines;
    const char* log;
};

} // namespace

TEST(GlobeLinesTest, SoftwareRenderersGetTheProcessorsPictureAndGraphicsCardsOpenGL)
{
    const RendererCase cases[] = {
        // Mesa's software renderers, as GL_RENDERER names them.
        {"llvmpipe (LLVM 15.0.6, 256 bits)", GlobeLines::Processor,
         "Globe: drawing lines on the processor (software renderer \"llvmpipe (LLVM 15.0.6, 256 bits)\")"},
        {"softpipe", GlobeLines::Processor, nullptr},
        {"Software Rasterizer", GlobeLines::Processor, nullptr},
        {"Mesa X11 swrast", GlobeLines::Processor, nullptr},
        // Another driver passing a software renderer on.
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", GlobeLines::Processor, nullptr},
        {"virgl (LLVMPIPE (LLVM 15.0.6, 256 bits))", GlobeLines::Processor, nullptr},
        // Graphics cards, and a virtual machine's card drawn by the host's.
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", GlobeLines::OpenGL,
         "Globe: drawing lines with OpenGL (hardware renderer \"Mesa Intel(R) UHD Graphics 620 (KBL GT2)\")"},
        {"NVIDIA GeForce GTX 1660 SUPER/PCIe/SSE2", GlobeLines::OpenGL, nullptr},
        // "LLVM" alone is the shader compiler of a real card, not llvmpipe.
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", GlobeLines::OpenGL, nullptr},
        {"virgl", GlobeLines::OpenGL, nullptr},
        // No name: the picture, which draws the same everywhere.
        {nullptr, GlobeLines::Processor, "Globe: drawing lines on the processor (renderer not known)"},
        {"", GlobeLines::Processor, "Globe: drawing lines on the processor (renderer not known)"},
    };
    for (const RendererCase& c : cases)
    {
        SCOPED_TRACE(c.renderer ? c.renderer : "(null)");
        const GlobeLinesChoice choice = ChooseGlobeLines(c.renderer, nullptr);
        EXPECT_EQ(choice.lines, c.lines);
        ASSERT_EQ(choice.log.size(), 1u);
        if (c.log)
        {
            EXPECT_EQ(choice.log[0], c.log);
        }
        // The variable set but empty is as good as unset.
        EXPECT_EQ(ChooseGlobeLines(c.renderer, "").lines, c.lines);
    }
}

TEST(GlobeLinesTest, TheVariableForcesEitherWayAndAnyOtherValueIsLoggedAndIgnored)
{
    const char* software = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const char* card = "NVIDIA GeForce GTX 1660 SUPER/PCIe/SSE2";
    struct Case
    {
        const char* renderer;
        const char* variable;
        GlobeLines lines;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {software, "opengl", GlobeLines::OpenGL,
         {"Globe: drawing lines with OpenGL (SKYLOOM_GLOBE_LINES=opengl; renderer \"llvmpipe (LLVM 15.0.6, 256 "
          "bits)\")"}},
        {card, "processor", GlobeLines::Processor,
         {"Globe: drawing lines on the processor (SKYLOOM_GLOBE_LINES=processor; renderer \"NVIDIA GeForce GTX 1660 "
          "SUPER/PCIe/SSE2\")"}},
        {card, "OpenGL", GlobeLines::OpenGL,
         {"Globe: drawing lines with OpenGL (SKYLOOM_GLOBE_LINES=opengl; renderer \"NVIDIA GeForce GTX 1660 "
          "SUPER/PCIe/SSE2\")"}},
        {nullptr, "opengl", GlobeLines::OpenGL,
         {"Globe: drawing lines with OpenGL (SKYLOOM_GLOBE_LINES=opengl; renderer not known)"}},
        // Not understood: said once, and the renderer decides.
        {software, "gpu", GlobeLines::Processor,
         {"Globe: SKYLOOM_GLOBE_LINES=\"gpu\" ignored; it takes opengl or processor",
          "Globe: drawing lines on the processor (software renderer \"llvmpipe (LLVM 15.0.6, 256 bits)\")"}},
        {card, " opengl", GlobeLines::OpenGL,
         {"Globe: SKYLOOM_GLOBE_LINES=\" opengl\" ignored; it takes opengl or processor",
          "Globe: drawing lines with OpenGL (hardware renderer \"NVIDIA GeForce GTX 1660 SUPER/PCIe/SSE2\")"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variable);
        const GlobeLinesChoice choice = ChooseGlobeLines(c.renderer, c.variable);
        EXPECT_EQ(choice.lines, c.lines);
        EXPECT_EQ(choice.log, c.log);
    }
}
