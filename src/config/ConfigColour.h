// A settings colour: red, green and blue with an "unset" state, usable without the GUI library.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <type_traits>

class wxColour;

// The core library links only the framework's base, where wxColour does not
// exist; window code converts with ToWx() or by plain assignment both ways.
class ConfigColour
{
public:
    ConfigColour() = default; // unset (reads as black)
    ConfigColour(unsigned char red, unsigned char green, unsigned char blue)
        : m_red(red), m_green(green), m_blue(blue), m_ok(true)
    {}
    // Parses like the framework's colour-from-text conversion.
    explicit ConfigColour(const wxString& text) { Set(text); }

    template <class C, class = std::enable_if_t<std::is_same_v<C, wxColour>>>
    ConfigColour(const C& colour) // NOLINT: implicit on purpose, from the dialogs' colours
    {
        if (colour.IsOk())
            Set(colour.Red(), colour.Green(), colour.Blue());
    }
    template <class C, class = std::enable_if_t<std::is_same_v<C, wxColour>>>
    operator C() const
    {
        return ToWx<C>();
    }
    template <class C = wxColour>
    C ToWx() const
    {
        return m_ok ? C(m_red, m_green, m_blue) : C();
    }

    // "#RRGGBB", "RGB(r, g, b)"/"rgb(...)" (values clipped to 0..255) or a colour name
    // of the framework's colour database; anything else leaves the colour unset.
    bool Set(const wxString& text);
    void Set(unsigned char red, unsigned char green, unsigned char blue)
    {
        m_red = red;
        m_green = green;
        m_blue = blue;
        m_ok = true;
    }
    void Unset()
    {
        m_red = m_green = m_blue = 0;
        m_ok = false;
    }

    bool IsOk() const { return m_ok; }
    unsigned char Red() const { return m_red; }
    unsigned char Green() const { return m_green; }
    unsigned char Blue() const { return m_blue; }
    // "#RRGGBB" in upper case; an unset colour as "#000000".
    wxString GetAsHtml() const;

    bool operator==(const ConfigColour& other) const = default;

private:
    unsigned char m_red = 0;
    unsigned char m_green = 0;
    unsigned char m_blue = 0;
    bool m_ok = false;
};
