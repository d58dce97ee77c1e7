// How the settings dialog's pixel layout, drawn for a small Windows dialog font, grows for the desktop's font.
#pragma once

// A rectangle in pixels; a width or height of -1 means the control's natural size.
struct LayoutRect
{
    int x = 0;
    int y = 0;
    int width = -1;
    int height = -1;
};

// Every position and size of the layout is multiplied by one factor, so the pages keep
// their arrangement while each label gets the room its font needs. The factor is the
// larger of the two text ratios (average letter width and line height) between the
// desktop's dialog font and the font the layout was drawn for, and never below 1.
class SettingsLayoutScale
{
public:
    // The font the layout was drawn for: letters of 6 pixels on average, lines of 13.
    static constexpr double kLayoutLetterWidth = 6.0;
    static constexpr double kLayoutLineHeight = 13.0;

    explicit SettingsLayoutScale(double factor = 1.0);
    // The factor for a font whose letters a-z and A-Z average averageLetterWidth pixels
    // and whose lines are lineHeight pixels high.
    static SettingsLayoutScale ForFont(double averageLetterWidth, int lineHeight);

    double Factor() const { return m_factor; }
    // A position or size in the desktop's pixels, rounded to the nearest pixel. A
    // position never lands on -1, which the framework reads as "default".
    int Position(int layoutPixels) const;
    int Size(int layoutPixels) const;
    // A natural size (-1) stays natural.
    LayoutRect Rect(const LayoutRect& layout) const;

private:
    double m_factor;
};
