// One typed cell of an aircraft record, with its text and number conversions.
#pragma once
#include <wx/object.h>
#include <wx/string.h>
#include <cstdint>

struct Trail;

// The kinds of value an attribute can hold; the codes are stored and compared as numbers.
enum AcAttributeType : int32_t
{
    tAcInt = 1,
    tAcLong = 2,
    tAcTime = 3,
    tAcDouble = 4,
    tAcString = 5,
    tAcTrack = 6,
    tAcObject = 7
};

// A small value object. Only the field that belongs to m_attrType is meaningful.
// Copies share the trail and the object: neither is owned by the attribute.
class zrAircraftAttribute
{
public:
    zrAircraftAttribute() = default;
    // A search key built from text; with showHex the text is read as base 16.
    zrAircraftAttribute(const wxString& text, bool showHex);

    // Each setter changes the kind and drops the cached hex text.
    void SetInt(int32_t v);
    void SetLong(int32_t v);
    void SetTime(int64_t v);
    void SetDouble(double v);
    void SetString(const wxString& text);
    // The same from characters; the cell's text keeps its buffer when it fits.
    void SetString(const wxStringCharType* text, size_t length);
    void SetTrail(Trail* t);
    void SetObject(wxObject* o);
    void SetShowHex(bool showHex);

    int32_t GetAsLong() const;
    int64_t GetAsLongLong() const;
    double GetAsDouble() const;
    wxString GetAsHexString() const;
    wxString GetAsString() const;
    // Whether GetAsString() gives a text that is not empty, without making the text.
    bool HasText() const;
    void UpdateCachedText();

    bool operator==(const zrAircraftAttribute& other) const;
    bool operator!=(const zrAircraftAttribute& other) const { return !(*this == other); }

    AcAttributeType GetType() const { return m_attrType; }
    bool GetShowHex() const { return m_showHex; }
    Trail* GetTrail() const { return m_attrType == tAcTrack ? m_trail : nullptr; }
    wxObject* GetObject() const { return m_attrType == tAcObject ? m_object : nullptr; }

    // Text to number as the 32-bit C library reads it: leading blanks, a sign,
    // digits up to the first misfit; no digit or a value outside int32 reads 0.
    static int32_t ParseLong(const wxString& text, int base);
    // The same from a zero-terminated text, read up to the first misfit.
    static int32_t ParseLong(const wxStringCharType* text, int base);
    // Text to double in the C locale, whatever the process locale; no digit reads 0.0.
    static double ParseDouble(const wxString& text);
    static double ParseDouble(const wxStringCharType* text);
    // "%06x" of the 32-bit value, upper-cased.
    static wxString FormatHex(int32_t v);
    // "%d".
    static wxString FormatDecimal(int32_t v);
    // "%3f" in the C locale.
    static wxString FormatDouble(double v);

    int32_t m_int = 0;
    int32_t m_long = 0;
    int64_t m_time = 0;
    double m_double = 0.0;
    wxString m_string;
    Trail* m_trail = nullptr;
    wxObject* m_object = nullptr;
    AcAttributeType m_attrType = tAcString;
    bool m_showHex = false;
    bool m_cacheValid = false;
    wxString m_cachedText;
};
