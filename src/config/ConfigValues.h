// Reading and writing config.ini values in the C locale, and numeric ordering of sub-groups.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <vector>

class wxConfigBase;

// What a read found under a key.
enum class ConfigRead
{
    Missing,    // no such key
    Junk,       // present, but not of the type read (a number that is not finite included)
    OutOfRange, // a value outside the range the setting may hold
    TooLong,    // a text longer than the setting may hold
    Ok
};

namespace ConfigValues
{
// Present -> the text as stored (no environment expansion).
ConfigRead ReadText(wxConfigBase* config, const wxString& key, wxString& value);
// Whole text a 32-bit decimal integer (blanks around it allowed).
ConfigRead ReadInt32(wxConfigBase* config, const wxString& key, int32_t& value);
// Whole text a finite decimal number in the C locale.
ConfigRead ReadDouble(wxConfigBase* config, const wxString& key, double& value);
// The same, for a value kept in single precision: a number beyond it is junk too.
ConfigRead ReadFloat(wxConfigBase* config, const wxString& key, float& value);

void WriteText(wxConfigBase* config, const wxString& key, const wxString& value);
void WriteInt(wxConfigBase* config, const wxString& key, long long value);
void WriteBool(wxConfigBase* config, const wxString& key, bool value);
// "%g" (six significant digits) in the C locale.
void WriteDouble(wxConfigBase* config, const wxString& key, double value);

// printf "%g" / "%f" forms, always with a '.' whatever the process locale.
wxString FormatG(double value);
wxString FormatF(double value);
// Whole text as an integer / a finite number / a number that fits single precision;
// false when it is not one ("nan", "inf" and "1e400" are none).
bool ParseInt32(const wxString& text, int32_t& value);
bool ParseDouble(const wxString& text, double& value);
bool ParseFloat(const wxString& text, float& value);
// strtod in the C locale: the longest leading number, 0 when there is none.
double LeadingDouble(const char* text);
double LeadingDouble(const wxString& text);
// The leading decimal integer of a text (after blanks and a sign), 0 when none.
long LeadingInteger(const wxString& text);

// The sub-group names of the current path: numeric names in ascending numeric
// order first, then any other names in the order the file holds them.
std::vector<wxString> SubGroupsInNumericOrder(wxConfigBase* config);

// Logs that a present key could not be read and its default is kept.
void LogSkipped(const wxString& key);
// Logs that a present key holds a value outside its range and its default is kept.
void LogOutOfRange(const wxString& key, double minimum, double maximum);
// Logs that a present key holds a text longer than its maximum and its default is kept.
void LogTooLong(const wxString& key, size_t maxLength);
} // namespace ConfigValues
