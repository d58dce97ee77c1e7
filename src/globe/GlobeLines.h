// GlobeLines: how the globe draws its aircraft's points, trails and lines, chosen by the OpenGL renderer and SKYLOOM_GLOBE_LINES.
#pragma once
#include <string>
#include <vector>

// A software renderer (Mesa's llvmpipe, softpipe, swrast) spends far more on each of
// tens of thousands of short smoothed lines than on one picture of them drawn by the
// processor and put over the view; a graphics card draws smoothed lines for almost
// nothing, while the picture costs the window's thread and its helpers milliseconds
// a frame. So the lines go to OpenGL on a hardware renderer and into the picture on
// a software one.
enum class GlobeLines
{
    OpenGL,    // vertex arrays, smoothed lines and points, blended, hidden by the depth
    Processor, // drawn on the processor into one picture over the view
};

// The environment variable that forces either way: "opengl" or "processor"
// (letter case aside). Unset or empty: the renderer decides.
inline constexpr const char* kGlobeLinesVariable = "SKYLOOM_GLOBE_LINES";

struct GlobeLinesChoice
{
    GlobeLines lines = GlobeLines::Processor;
    // What to log, once, when the view's context is made: the choice and why, after a
    // line for a value of the variable that was not understood.
    std::vector<std::string> log;
};

// Whether OpenGL's renderer string (GL_RENDERER) names one of Mesa's software
// renderers, also when another driver passes it on ("zink (llvmpipe ...)", a
// virtual machine's "virgl (LLVMPIPE ...)").
bool IsSoftwareRenderer(const std::string& renderer);

// The choice for the renderer (null: not known) and the variable's value (null: not
// set). An unknown renderer, as when the driver names none, gets the processor's
// picture: it draws the same on every renderer, where smoothed lines are a driver's
// option, and is the way the program is measured on.
GlobeLinesChoice ChooseGlobeLines(const char* renderer, const char* variable);
