// Reading and writing config.ini values in the C locale, and numeric ordering of sub-groups.
#include "config/ConfigValues.h"

#include <wx/confbase.h>
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "log/ProgramLog.h"

namespace
{
// Handed to strtod_l so that "0.5" parses alike under a process locale with a decimal comma. It is
// made once, on first use, and never freed.
locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Needed because the strict parsers demand that the number reach the end of the text: "42 \r"
// would fail on its trailing blanks. A text of blanks alone comes back empty, which they refuse.
std::string Trimmed(const wxString& text)
{
    std::string s = text.ToStdString(wxConvUTF8);
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}
} // namespace

namespace ConfigValues
{
// Assigns the value on Ok only. The typed readers below read into a local text and their parsers
// also assign on success alone, so a default already in the caller's variable survives both
// Missing and Junk.
ConfigRead ReadText(wxConfigBase* config, const wxString& key, wxString& value)
{
    if (!config || !config->HasEntry(key))
        return ConfigRead::Missing;
    wxString text;
    if (!config->Read(key, &text))
        return ConfigRead::Missing;
    value = text;
    return ConfigRead::Ok;
}

ConfigRead ReadInt32(wxConfigBase* config, const wxString& key, int32_t& value)
{
    wxString text;
    if (ReadText(config, key, text) != ConfigRead::Ok)
        return ConfigRead::Missing;
    return ParseInt32(text, value) ? ConfigRead::Ok : ConfigRead::Junk;
}

ConfigRead ReadDouble(wxConfigBase* config, const wxString& key, double& value)
{
    wxString text;
    if (ReadText(config, key, text) != ConfigRead::Ok)
        return ConfigRead::Missing;
    return ParseDouble(text, value) ? ConfigRead::Ok : ConfigRead::Junk;
}

ConfigRead ReadFloat(wxConfigBase* config, const wxString& key, float& value)
{
    wxString text;
    if (ReadText(config, key, text) != ConfigRead::Ok)
        return ConfigRead::Missing;
    return ParseFloat(text, value) ? ConfigRead::Ok : ConfigRead::Junk;
}

void WriteText(wxConfigBase* config, const wxString& key, const wxString& value)
{
    if (config)
        config->Write(key, value);
}

void WriteInt(wxConfigBase* config, const wxString& key, long long value)
{
    WriteText(config, key, wxString(std::to_string(value)));
}

void WriteBool(wxConfigBase* config, const wxString& key, bool value)
{
    WriteText(config, key, value ? wxString("1") : wxString("0"));
}

void WriteDouble(wxConfigBase* config, const wxString& key, double value)
{
    WriteText(config, key, FormatG(value));
}

wxString FormatG(double value)
{
    // Six digits with sign, point and exponent fit easily, so the result needs no error check.
    // Digits past the sixth are lost: 1234567 becomes "1.23457e+06". to_chars writes no
    // terminator, hence the explicit length.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString FormatF(double value)
{
    // The largest double has 309 digits before the point; with sign, point and six decimals that
    // makes 317 characters.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return wxString("0.000000");
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

bool ParseInt32(const wxString& text, int32_t& value)
{
    std::string s = Trimmed(text);
    if (s.empty())
        return false;
    const char* begin = s.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number. The end test refuses "12abc", the bounds refuse 2147483648.
    errno = 0;
    long long parsed = strtoll(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

bool ParseDouble(const wxString& text, double& value)
{
    std::string s = Trimmed(text);
    if (s.empty())
        return false;
    const char* begin = s.c_str();
    char* end = nullptr;
    double parsed = strtod_l(begin, &end, CLocale());
    // strtod reads "nan" and "inf", and gives infinity for "1e400": none is a setting.
    if (end == begin || *end != '\0' || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ParseFloat(const wxString& text, float& value)
{
    double parsed = 0;
    // The size test must come before the cast, since converting a double beyond float's range is
    // undefined. 1e39 is finite as a double, yet refused here.
    if (!ParseDouble(text, parsed) || std::fabs(parsed) > FLT_MAX)
        return false;
    value = static_cast<float>(parsed);
    return true;
}

double LeadingDouble(const char* text)
{
    if (!text)
        return 0;
    char* end = nullptr;
    double parsed = strtod_l(text, &end, CLocale());
    // An unmoved end pointer means no number was found; "250 ft" gives 250. Unlike ParseDouble
    // this lets infinity and nan through, so a caller that needs a finite value must test for it.
    return end == text ? 0 : parsed;
}

double LeadingDouble(const wxString& text)
{
    // The temporary string lives until the call returns, so the pointer stays valid throughout.
    return LeadingDouble(text.ToStdString(wxConvUTF8).c_str());
}

long LeadingInteger(const wxString& text)
{
    std::string s = text.ToStdString(wxConvUTF8);
    errno = 0;
    long long parsed = strtoll(s.c_str(), nullptr, 10);
    // A number outside 32 bits gives 0 and is not clamped to the nearest limit, even where long is
    // wider. "12px" gives 12 and "3.9" gives 3.
    if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return 0;
    return static_cast<long>(parsed);
}

std::vector<wxString> SubGroupsInNumericOrder(wxConfigBase* config)
{
    struct Named
    {
        wxString name;
        bool numeric;
        long long number;
        // Position in the enumeration, taken from the list's size before the entry is added; it
        // breaks ties.
        size_t seen;
    };
    std::vector<Named> groups;
    if (!config)
        return {};
    wxString name;
    long cookie = 0;
    for (bool more = config->GetFirstGroup(name, cookie); more; more = config->GetNextGroup(name, cookie))
    {
        std::string s = name.ToStdString(wxConvUTF8);
        long long number = 0;
        auto result = std::from_chars(s.data(), s.data() + s.size(), number);
        // The whole name must be consumed, so "12a" counts as a plain name, as does a number too
        // big for long long.
        bool numeric = !s.empty() && result.ec == std::errc() && result.ptr == s.data() + s.size();
        groups.push_back({name, numeric, number, groups.size()});
    }
    // Names "10", "Home", "2" come out as "2", "10", "Home". Equal numbers such as "1" and "01"
    // keep their enumeration order.
    std::stable_sort(groups.begin(), groups.end(), [](const Named& a, const Named& b) {
        if (a.numeric != b.numeric)
            return a.numeric;
        if (a.numeric && a.number != b.number)
            return a.number < b.number;
        return a.seen < b.seen;
    });
    std::vector<wxString> names;
    names.reserve(groups.size());
    for (const auto& g : groups)
        names.push_back(g.name);
    return names;
}

// Only writes the line; keeping the default is up to the caller, which must leave the member
// untouched.
void LogSkipped(const wxString& key)
{
    LogMessage(wxString("Config: ") + key + " is not readable, kept its default");
}

void LogOutOfRange(const wxString& key, double minimum, double maximum)
{
    // The bounds go through FormatG, so 1000000 is logged as "1e+06" and an open side as "inf" or
    // "-inf".
    LogMessage(wxString("Config: ") + key + " is out of range " + FormatG(minimum) + " to " + FormatG(maximum) +
               ", kept its default");
}

void LogTooLong(const wxString& key, size_t maxLength)
{
    LogMessage(wxString("Config: ") + key +
               wxString::Format(" is longer than %zu characters, kept its default", maxLength));
}
} // namespace ConfigValues
