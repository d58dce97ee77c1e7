// How the settings dialog's pixel layout, drawn for a small Windows dialog font, grows for the desktop's font.
#include "settings/SettingsLayoutScale.h"

#include <algorithm>
#include <cmath>

// Converts layout pixels to desktop pixels with one factor fixed at construction. ForFont derives
// that factor, and Rect sends coordinates through Position and extents through Size. NaN,
// infinities and values up to 1 become 1.
SettingsLayoutScale::SettingsLayoutScale(double factor) : m_factor(std::isfinite(factor) && factor > 1.0 ? factor : 1.0)
{}

SettingsLayoutScale SettingsLayoutScale::ForFont(double averageLetterWidth, int lineHeight)
{
    return SettingsLayoutScale(std::max(averageLetterWidth / kLayoutLetterWidth, lineHeight / kLayoutLineHeight));
}

int SettingsLayoutScale::Position(int layoutPixels) const
{
    int scaled = static_cast<int>(std::lround(layoutPixels * m_factor));
    // At factor 1.2, -1 scales to -1.2 and rounds to -1, so it is moved to -2.
    return scaled == -1 ? -2 : scaled;
}

int SettingsLayoutScale::Size(int layoutPixels) const
{
    if (layoutPixels < 0)
        return -1;
    return static_cast<int>(std::lround(layoutPixels * m_factor));
}

LayoutRect SettingsLayoutScale::Rect(const LayoutRect& layout) const
{
    return {Position(layout.x), Position(layout.y), Size(layout.width), Size(layout.height)};
}
