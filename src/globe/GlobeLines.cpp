// GlobeLines: how the globe draws its aircraft's points, trails and lines, chosen by the OpenGL renderer and SKYLOOM_GLOBE_LINES.
#include "globe/GlobeLines.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace
{

// Decides how lines are drawn and words the log lines that explain it. A recognised value of the
// variable wins; otherwise an unknown renderer or a software one gets the processor, and any other
// gets OpenGL. Matching is done on lower-case copies, while the log quotes the renderer and an
// ignored value as given.
std::string Lower(std::string text)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The variable's lowered value is compared with these names, so they must stay in lower case.
const char* NameOf(GlobeLines lines)
{
    return lines == GlobeLines::OpenGL ? "opengl" : "processor";
}

// "Globe: drawing lines ... (why)".
std::string Decision(GlobeLines lines, const std::string& why)
{
    std::string text = lines == GlobeLines::OpenGL ? "Globe: drawing lines with OpenGL" : "Globe: drawing lines on the processor";
    text.append(" (").append(why).append(")");
    return text;
}

} // namespace

bool IsSoftwareRenderer(const std::string& renderer)
{
    // Mesa's software rasterisers as they name themselves: llvmpipe, softpipe, and
    // the classic swrast ("Software Rasterizer").
    const std::string name = Lower(renderer);
    // A name anywhere in the string counts, and these entries must be lower case to match the
    // lowered text.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

GlobeLinesChoice ChooseGlobeLines(const char* renderer, const char* variable)
{
    GlobeLinesChoice choice;
    const bool known = renderer && *renderer;
    std::string rendererText = "renderer not known";
    if (known)
        rendererText.assign("renderer \"").append(renderer).append("\"");

    std::optional<GlobeLines> forced;
    if (variable && *variable)
    {
        // The whole value must match: "OpenGL" is accepted, but "opengl" with a trailing blank is
        // ignored.
        const std::string value = Lower(variable);
        if (value == NameOf(GlobeLines::OpenGL))
            forced = GlobeLines::OpenGL;
        else if (value == NameOf(GlobeLines::Processor))
            forced = GlobeLines::Processor;
        else
        {
            std::string ignored = "Globe: ";
            ignored.append(kGlobeLinesVariable).append("=\"").append(variable);
            ignored.append("\" ignored; it takes opengl or processor");
            // With forced left empty, the renderer decides below, and its log line follows this
            // one.
            choice.log.push_back(ignored);
        }
    }
    // Tested before the renderer, so the variable also works when the renderer is not known.
    if (forced)
    {
        choice.lines = *forced;
        std::string why = kGlobeLinesVariable;
        why.append("=").append(NameOf(choice.lines)).append("; ").append(rendererText);
        choice.log.push_back(Decision(choice.lines, why));
        return choice;
    }
    if (!known)
    {
        choice.lines = GlobeLines::Processor;
        choice.log.push_back(Decision(choice.lines, rendererText));
        return choice;
    }
    // The renderer is neither null nor empty here, since the branch above has returned; building a
    // std::string from null would be undefined.
    const bool software = IsSoftwareRenderer(renderer);
    choice.lines = software ? GlobeLines::Processor : GlobeLines::OpenGL;
    choice.log.push_back(Decision(choice.lines, (software ? "software " : "hardware ") + rendererText));
    return choice;
}
