// One typed cell of an aircraft record, with its text and number conversions.
#include "model/zrAircraftAttribute.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <clocale>
#include <locale.h>

#include "log/ProgramLog.h"

namespace
{

// The C locale for number parsing, independent of the process locale.
locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// A double truncated towards zero into the target range; outside it (or NaN) reads 0,
// as a 32-bit conversion that overflows must not give an arbitrary number.
template <typename T>
T TruncateDouble(double v)
{
    if (std::isnan(v))
        return 0;
    double t = std::trunc(v);
    if (t < static_cast<double>(std::numeric_limits<T>::min()) ||
        t >= -static_cast<double>(std::numeric_limits<T>::min()))
        return 0;
    return static_cast<T>(t);
}

// Every message field that holds a number is read, and the wide C library calls cost
// more than the rest of a message's work together. The plain forms a receiver sends
// are read here; any other text (blanks in front, a base prefix, an exponent, "inf",
// very long digit runs) goes to the C library, whose reading stays the rule.

int DigitValue(wchar_t c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'z')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// An optional sign and base-10 or base-16 digits up to the first misfit, as wcstol
// reads them; false for any other text, which the C library reads instead.
bool ReadPlainInteger(const wchar_t* p, int base, int32_t& value)
{
    if (base != 10 && base != 16)
        return false;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // "0x" is a prefix to base 16, not a zero followed by a misfit.
    if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        return false;
    constexpr int kMaxDigits = 12; // far beyond 32 bits in either base
    int64_t v = 0;
    int digits = 0;
    for (int d; (d = DigitValue(*p, base)) >= 0; ++p)
    {
        if (++digits > kMaxDigits)
            return false;
        v = v * base + d;
    }
    if (digits == 0)
        return false;
    if (negative)
        v = -v;
    value = v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()
                ? 0
                : static_cast<int32_t>(v);
    return true;
}

// An optional sign, digits and a fraction ("-51.47120", "12", "3."), ended by anything
// that cannot go on a number; false for any other text. std::from_chars rounds
// correctly, as the C library does, so both read the same double.
bool ReadPlainDecimal(const wchar_t* p, double& value)
{
    constexpr size_t kMaxChars = 40;
    char narrow[kMaxChars + 1];
    size_t n = 0;
    if (*p == '-')
        narrow[n++] = '-';
    if (*p == '-' || *p == '+')
        ++p;
    size_t digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits)
    {
        if (n >= kMaxChars)
            return false;
        narrow[n++] = static_cast<char>(*p);
    }
    if (digits == 0)
        return false;
    // A point without digits after it adds nothing to the number.
    if (*p == '.' && p[1] >= '0' && p[1] <= '9' && n < kMaxChars)
        narrow[n++] = '.';
    if (*p == '.')
    {
        for (++p; *p >= '0' && *p <= '9'; ++p)
        {
            if (n >= kMaxChars)
                return false;
            narrow[n++] = static_cast<char>(*p);
        }
    }
    // An exponent, a hex number or a digit beyond the limit: the C library decides.
    if (*p == 'e' || *p == 'E' || *p == 'x' || *p == 'X' || *p == 'p' || *p == 'P')
        return false;
    const std::from_chars_result r = std::from_chars(narrow, narrow + n, value);
    return r.ec == std::errc() && r.ptr == narrow + n;
}

} // namespace

zrAircraftAttribute::zrAircraftAttribute(const wxString& text, bool showHex) : m_string(text), m_showHex(showHex) {}

void zrAircraftAttribute::SetInt(int32_t v)
{
    m_int = v;
    m_attrType = tAcInt;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetLong(int32_t v)
{
    m_long = v;
    m_attrType = tAcLong;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetTime(int64_t v)
{
    m_time = v;
    m_attrType = tAcTime;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetDouble(double v)
{
    m_double = v;
    m_attrType = tAcDouble;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetString(const wxString& text)
{
    m_string = text;
    m_attrType = tAcString;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetString(const wxStringCharType* text, size_t length)
{
    m_string.assign(text, length);
    m_attrType = tAcString;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetTrail(Trail* t)
{
    m_trail = t;
    m_attrType = tAcTrack;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetObject(wxObject* o)
{
    m_object = o;
    m_attrType = tAcObject;
    m_cacheValid = false;
}

void zrAircraftAttribute::SetShowHex(bool showHex)
{
    m_showHex = showHex;
    m_cacheValid = false;
}

int32_t zrAircraftAttribute::ParseLong(const wxString& text, int base)
{
    return ParseLong(text.wx_str(), base);
}

int32_t zrAircraftAttribute::ParseLong(const wxStringCharType* start, int base)
{
    int32_t quick = 0;
    if (ReadPlainInteger(start, base, quick))
        return quick;
    wchar_t* end = nullptr;
    errno = 0;
    long v = std::wcstol(start, &end, base);
    if (end == start || errno == ERANGE)
        return 0;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(v);
}

double zrAircraftAttribute::ParseDouble(const wxString& text)
{
    return ParseDouble(text.wx_str());
}

double zrAircraftAttribute::ParseDouble(const wxStringCharType* start)
{
    double quick = 0.0;
    if (ReadPlainDecimal(start, quick))
        return quick;
    wchar_t* end = nullptr;
    double v = wcstod_l(start, &end, CLocale());
    if (end == start)
        return 0.0;
    return v;
}

// The globe and the grids make these texts for every aircraft many times a second:
// written by hand and with std::to_chars (the same digits as the C library's "%06X",
// "%d" and "%3f" in the C locale) rather than through the formatting functions.

wxString zrAircraftAttribute::FormatHex(int32_t v)
{
    static const char kDigits[] = "0123456789ABCDEF";
    uint32_t u = static_cast<uint32_t>(v);
    wxStringCharType buf[8];
    int start = 8;
    do
    {
        buf[--start] = kDigits[u & 0xF];
        u >>= 4;
    } while (u != 0);
    while (start > 2) // at least six digits
        buf[--start] = '0';
    return wxString(buf + start, static_cast<size_t>(8 - start));
}

wxString zrAircraftAttribute::FormatDecimal(int32_t v)
{
    char buf[16];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
    return wxString::FromAscii(buf, static_cast<size_t>(r.ptr - buf));
}

wxString zrAircraftAttribute::FormatDouble(double v)
{
    // Enough room for the widest double in fixed notation; "%3f" is six decimals,
    // never shorter than its width of 3.
    char buf[400];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (r.ec != std::errc())
    {
        locale_t previous = uselocale(CLocale());
        std::snprintf(buf, sizeof buf, "%3f", v);
        uselocale(previous);
        return wxString::FromAscii(buf);
    }
    return wxString::FromAscii(buf, static_cast<size_t>(r.ptr - buf));
}

int32_t zrAircraftAttribute::GetAsLong() const
{
    switch (m_attrType)
    {
    case tAcInt: return m_int;
    case tAcLong: return m_long;
    case tAcTime: return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(m_time)));
    case tAcDouble: return TruncateDouble<int32_t>(m_double);
    case tAcString: return ParseLong(m_string, m_showHex ? 16 : 10);
    default: return 0;
    }
}

int64_t zrAircraftAttribute::GetAsLongLong() const
{
    switch (m_attrType)
    {
    case tAcInt: return m_int;
    case tAcLong: return m_long;
    case tAcTime: return m_time;
    case tAcDouble: return TruncateDouble<int64_t>(m_double);
    case tAcString: return ParseLong(m_string, m_showHex ? 16 : 10);
    default: return 0;
    }
}

double zrAircraftAttribute::GetAsDouble() const
{
    switch (m_attrType)
    {
    case tAcInt: return m_int;
    case tAcLong: return m_long;
    case tAcTime: return static_cast<double>(m_time);
    case tAcDouble: return m_double;
    case tAcString: return ParseDouble(m_string);
    default: return 0.0;
    }
}

wxString zrAircraftAttribute::GetAsHexString() const
{
    if (m_cacheValid)
        return m_cachedText;
    switch (m_attrType)
    {
    case tAcInt:
    case tAcLong:
    case tAcTime:
    // A text or double key shows the number it reads as.
    case tAcString:
    case tAcDouble: return FormatHex(GetAsLong());
    default: return wxString();
    }
}

wxString zrAircraftAttribute::GetAsString() const
{
    if (m_showHex)
        return GetAsHexString();
    switch (m_attrType)
    {
    case tAcInt: return FormatDecimal(m_int);
    case tAcLong: return FormatDecimal(m_long);
    case tAcTime: return FormatDecimal(GetAsLong());
    case tAcDouble: return FormatDouble(m_double);
    case tAcString: return m_string;
    default: return wxString();
    }
}

bool zrAircraftAttribute::HasText() const
{
    if (m_showHex)
    {
        if (m_cacheValid)
            return !m_cachedText.empty();
        // Every kind with a hex text gives at least six digits.
        return m_attrType == tAcInt || m_attrType == tAcLong || m_attrType == tAcTime || m_attrType == tAcString ||
               m_attrType == tAcDouble;
    }
    switch (m_attrType)
    {
    case tAcInt:
    case tAcLong:
    case tAcTime:
    case tAcDouble: return true;
    case tAcString: return !m_string.empty();
    default: return false;
    }
}

void zrAircraftAttribute::UpdateCachedText()
{
    m_cachedText = GetAsHexString();
    m_cacheValid = true;
}

bool zrAircraftAttribute::operator==(const zrAircraftAttribute& other) const
{
    if (m_attrType != other.m_attrType)
        return false;
    switch (m_attrType)
    {
    case tAcInt:
    case tAcLong: return GetAsLong() == other.GetAsLong();
    case tAcTime: return GetAsLongLong() == other.GetAsLongLong();
    case tAcDouble: return GetAsDouble() == other.GetAsDouble();
    case tAcString: return GetAsString() == other.GetAsString();
    case tAcTrack:
        // Core code has no window to show this misuse in; the log carries it.
        LogMessage(wxString("zrAircraftAttribute::operator==(zrAircraftAttribute &attr) called with "
                            "tAcTrack. This should not be done"));
        return false;
    default: return false;
    }
}
