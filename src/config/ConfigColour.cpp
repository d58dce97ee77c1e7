// A settings colour: red, green and blue with an "unset" state, usable without the GUI library.
#include "config/ConfigColour.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Turns colour text into red, green and blue bytes and back. Set first clears the colour, then
// tries the rgb form, the # form and finally the table of names. The first form whose prefix fits
// decides, so a malformed rgb or # text is not looked up as a name. Each success ends in the
// three-value Set, which marks the colour as set; GetAsHtml writes the bytes back in the # form.
struct NamedColour
{
    // Upper case and spelt GREY, not GRAY: Set compares for exact equality after bringing its text
    // to that spelling.
    const char* name;
    unsigned char red, green, blue;
};

// The framework's standard colour names (its colour database), so that outline
// files written with names keep the colours they had.
const NamedColour kNamedColours[] = {
    {"AQUAMARINE", 112, 219, 147},
    {"BLACK", 0, 0, 0},
    {"BLUE", 0, 0, 255},
    {"BLUE VIOLET", 159, 95, 159},
    {"BROWN", 165, 42, 42},
    {"CADET BLUE", 95, 159, 159},
    {"CORAL", 255, 127, 0},
    {"CORNFLOWER BLUE", 66, 66, 111},
    {"CYAN", 0, 255, 255},
    {"DARK GREY", 47, 47, 47},
    {"DARK GREEN", 47, 79, 47},
    {"DARK OLIVE GREEN", 79, 79, 47},
    {"DARK ORCHID", 153, 50, 204},
    {"DARK SLATE BLUE", 107, 35, 142},
    {"DARK SLATE GREY", 47, 79, 79},
    {"DARK TURQUOISE", 112, 147, 219},
    {"DIM GREY", 84, 84, 84},
    {"FIREBRICK", 142, 35, 35},
    {"FOREST GREEN", 35, 142, 35},
    {"GOLD", 204, 127, 50},
    {"GOLDENROD", 219, 219, 112},
    {"GREY", 128, 128, 128},
    {"GREEN", 0, 255, 0},
    {"GREEN YELLOW", 147, 219, 112},
    {"INDIAN RED", 79, 47, 47},
    {"KHAKI", 159, 159, 95},
    {"LIGHT BLUE", 191, 216, 216},
    {"LIGHT GREY", 192, 192, 192},
    {"LIGHT STEEL BLUE", 143, 143, 188},
    {"LIME GREEN", 50, 204, 50},
    {"LIGHT MAGENTA", 255, 119, 255},
    {"MAGENTA", 255, 0, 255},
    {"MAROON", 142, 35, 107},
    {"MEDIUM AQUAMARINE", 50, 204, 153},
    {"MEDIUM GREY", 100, 100, 100},
    {"MEDIUM BLUE", 50, 50, 204},
    {"MEDIUM FOREST GREEN", 107, 142, 35},
    {"MEDIUM GOLDENROD", 234, 234, 173},
    {"MEDIUM ORCHID", 147, 112, 219},
    {"MEDIUM SEA GREEN", 66, 111, 66},
    {"MEDIUM SLATE BLUE", 127, 0, 255},
    {"MEDIUM SPRING GREEN", 127, 255, 0},
    {"MEDIUM TURQUOISE", 112, 219, 219},
    {"MEDIUM VIOLET RED", 219, 112, 147},
    {"MIDNIGHT BLUE", 47, 47, 79},
    {"NAVY", 35, 35, 142},
    {"ORANGE", 204, 50, 50},
    {"ORANGE RED", 255, 0, 127},
    {"ORCHID", 219, 112, 219},
    {"PALE GREEN", 143, 188, 143},
    {"PINK", 255, 192, 203},
    {"PLUM", 234, 173, 234},
    {"PURPLE", 176, 0, 255},
    {"RED", 255, 0, 0},
    {"SALMON", 111, 66, 66},
    {"SEA GREEN", 35, 142, 107},
    {"SIENNA", 142, 107, 35},
    {"SKY BLUE", 50, 153, 204},
    {"SLATE BLUE", 0, 127, 255},
    {"SPRING GREEN", 0, 255, 127},
    {"STEEL BLUE", 35, 107, 142},
    {"TAN", 219, 147, 112},
    {"THISTLE", 216, 191, 216},
    {"TURQUOISE", 173, 234, 234},
    {"VIOLET", 79, 47, 79},
    {"VIOLET RED", 204, 50, 153},
    {"WHEAT", 216, 216, 191},
    {"WHITE", 255, 255, 255},
    {"YELLOW", 255, 255, 0},
    {"YELLOW GREEN", 153, 204, 50},
};

// Limits the number before the cast, which would otherwise wrap: 300 gives 255, not 44, and -5
// gives 0.
unsigned char Clip(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}
} // namespace

bool ConfigColour::Set(const wxString& text)
{
    // Cleared before parsing, so a failed return leaves no earlier colour behind.
    Unset();
    std::string s = text.ToStdString(wxConvUTF8);
    if (s.empty())
        return false;
    if (s.rfind("rgb", 0) == 0 || s.rfind("RGB", 0) == 0)
    {
        int red = 0, green = 0, blue = 0;
        // The rgba form must supply four values, but the alpha is dropped because the colour has
        // no place for it.
        if (s.size() > 3 && (s[3] == 'a' || s[3] == 'A'))
        {
            double alpha = 0;
            if (std::sscanf(s.c_str() + 4, "(%d, %d, %d, %lf)", &red, &green, &blue, &alpha) != 4)
                return false;
        }
        else if (std::sscanf(s.c_str() + 3, "(%d, %d, %d)", &red, &green, &blue) != 3)
            return false;
        Set(Clip(red), Clip(green), Clip(blue));
        return true;
    }
    if (s[0] == '#')
    {
        if (s.size() != 7)
            return false;
        const char* digits = s.c_str() + 1;
        // strtoul would also take a sign, leading blanks or a 0x prefix, so the six characters are
        // checked first.
        for (int i = 0; i < 6; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(digits[i])))
                return false;
        unsigned long value = std::strtoul(digits, nullptr, 16);
        // The casts keep the low byte: #1CB900 is split into 0x1C, 0xB9 and 0x00, that is 28, 185
        // and 0.
        Set(static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value));
        return true;
    }
    // For example, "light gray" becomes "LIGHT GREY" and finds 192, 192, 192.
    wxString name = text.Upper();
    name.Replace("GRAY", "GREY");
    for (const auto& named : kNamedColours)
        if (name == named.name)
        {
            Set(named.red, named.green, named.blue);
            return true;
        }
    return false;
}

wxString ConfigColour::GetAsHtml() const
{
    // An unset colour has zero bytes, so it is written as black, and Set reads that text back as a
    // set black.
    return wxString::Format("#%02X%02X%02X", m_red, m_green, m_blue);
}
