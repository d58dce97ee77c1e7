// How one cell of a pull table looks: its colours and a picture drawn over its text.
#pragma once
#include "config/ConfigColour.h"

class wxBitmap;
class wxObject;

// A picture is drawn centred over the text; with m_maskWhite its white pixels are
// transparent. The pictures stay owned by whoever the row source took them from.
struct GridCellStyle
{
    ConfigColour m_background;
    bool m_hasTextColour = false;
    ConfigColour m_textColour;
    wxBitmap* m_picture = nullptr;
    wxObject* m_pictureObject = nullptr; // a picture kept as the framework's object (a bitmap)
    bool m_maskWhite = false;

    bool HasPicture() const { return m_picture || m_pictureObject; }
};
