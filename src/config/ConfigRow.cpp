// One stored setting of a config.ini section: key, member, kind, default, how it is read, what its load logs.
#include "config/ConfigRow.h"

#include <wx/confbase.h>
#include <cfloat>
#include <cmath>
#include <string>

#include "log/ProgramLog.h"
#include "config/ConfigTextCodec.h"

using namespace ConfigValues;

namespace
{
// Moves one setting between its text and the member it points to. The factories pair a kind with a
// matching pointer and usual parse, and the chained modifiers then refine the row. Incoming text
// becomes a Value through ParseText or the codec, Check judges it, and Assign touches the member
// after an Ok alone, so a refused text changes nothing. Load applies the load range; SetText,
// CheckText and SetDefault apply the editor range too. On the way out, GetText makes the stored
// form, which Save encodes when there is a codec.
ConfigParse UsualParse(ConfigKind kind)
{
    switch (kind)
    {
    case ConfigKind::Bool:
    case ConfigKind::Flag:
    case ConfigKind::Int: return ConfigParse::Integer;
    case ConfigKind::Float:
    case ConfigKind::Double: return ConfigParse::Number;
    case ConfigKind::Colour: return ConfigParse::Colour;
    case ConfigKind::Text: break;
    }
    return ConfigParse::Text;
}

// A text typed into a settings page is taken whole: the leading-number forms of the
// load (which keep what a hand-edited file means) read a whole number there.
ConfigParse WholeParse(ConfigParse parse)
{
    switch (parse)
    {
    case ConfigParse::LeadingNumber: return ConfigParse::Number;
    case ConfigParse::LeadingInteger: return ConfigParse::Integer;
    default: return parse;
    }
}

// Bool and Flag count as numbers too: they are parsed into value.number, so the finite and range
// checks cover them.
bool IsNumeric(ConfigKind kind)
{
    return kind != ConfigKind::Colour && kind != ConfigKind::Text;
}
} // namespace

// The field is a pointer, so the member must outlive the row. Its type must match the kind,
// because GetText and Assign pick the pointer type by kind; the factories keep the two in step.
ConfigRow::ConfigRow(const char* key, ConfigKind kind, ConfigField field, const char* defaultText, ConfigParse parse)
    : m_key(key), m_kind(kind), m_field(field), m_defaultText(defaultText), m_parse(parse)
{}

ConfigRow ConfigRow::Bool(const char* key, bool& member, const char* defaultText)
{
    return ConfigRow(key, ConfigKind::Bool, &member, defaultText, UsualParse(ConfigKind::Bool));
}

ConfigRow ConfigRow::Flag(const char* key, int32_t& member, const char* defaultText)
{
    // The load takes any number (not 0 is 1); a settings page offers 1 or 0.
    return ConfigRow(key, ConfigKind::Flag, &member, defaultText, UsualParse(ConfigKind::Flag)).EditorRange(0, 1);
}

ConfigRow ConfigRow::Int(const char* key, int32_t& member, const char* defaultText)
{
    return ConfigRow(key, ConfigKind::Int, &member, defaultText, UsualParse(ConfigKind::Int));
}

ConfigRow ConfigRow::Float(const char* key, float& member, const char* defaultText)
{
    return ConfigRow(key, ConfigKind::Float, &member, defaultText, UsualParse(ConfigKind::Float));
}

ConfigRow ConfigRow::Double(const char* key, double& member, const char* defaultText)
{
    return ConfigRow(key, ConfigKind::Double, &member, defaultText, UsualParse(ConfigKind::Double));
}

ConfigRow ConfigRow::Colour(const char* key, ConfigColour& member, const char* defaultText)
{
    return ConfigRow(key, ConfigKind::Colour, &member, defaultText, UsualParse(ConfigKind::Colour));
}

ConfigRow ConfigRow::Text(const char* key, wxString& member, const char* defaultText, size_t maxLength)
{
    ConfigRow row(key, ConfigKind::Text, &member, defaultText, UsualParse(ConfigKind::Text));
    // Counted in characters, not bytes; with a codec it applies to the decoded text.
    row.m_maxLength = maxLength;
    return row;
}

// Changes how stored text is read, not the kind of the member. A settings page still gets the
// strict form through WholeParse unless Edited names another.
ConfigRow& ConfigRow::ReadAs(ConfigParse parse)
{
    m_parse = parse;
    return *this;
}

ConfigRow& ConfigRow::WrittenFixed()
{
    m_format = ConfigFormat::Fixed;
    return *this;
}

ConfigRow& ConfigRow::Logs(const char* label)
{
    m_logLabel = label;
    m_logGood = true;
    return *this;
}

ConfigRow& ConfigRow::LogsKey()
{
    return Logs(m_key);
}

ConfigRow& ConfigRow::LogsBare(const char* label)
{
    m_logLabel = label;
    m_logGood = false;
    return *this;
}

// Sets both pairs of limits, so a narrower EditorRange has to be chained after Range; before it,
// it would be overwritten.
ConfigRow& ConfigRow::Range(double minimum, double maximum)
{
    m_minimum = m_loadMinimum = minimum;
    m_maximum = m_loadMaximum = maximum;
    return *this;
}

// Leaves the load limits alone. With Flag's 0 to 1, a stored 5 still loads as 1, while 5 typed
// into a page is OutOfRange.
ConfigRow& ConfigRow::EditorRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    return *this;
}

// Keeps the codec's address, so the codec must outlive the row. Loading then skips ParseText and
// fills value.text alone, which suits Text rows.
ConfigRow& ConfigRow::StoredThrough(ConfigTextCodec& codec)
{
    m_codec = &codec;
    return *this;
}

// Gives the settings page its own parse and number format; Load and Save keep using the stored
// ones.
ConfigRow& ConfigRow::Edited(ConfigParse parse, ConfigFormat format)
{
    m_edited = true;
    m_editorParse = parse;
    m_editorFormat = format;
    return *this;
}

ConfigRow& ConfigRow::ReportedWithGroup()
{
    m_reportedWithGroup = true;
    return *this;
}

wxString ConfigRow::NumberText(double value, ConfigFormat format) const
{
    switch (format)
    {
    case ConfigFormat::Fixed: return FormatF(value);
    // Truncates towards zero before formatting, so 2.9 gives 2 rather than a rounded 3. Infinity
    // and NaN have no whole part and become 0.
    case ConfigFormat::Whole: return std::isfinite(value) ? FormatF(std::trunc(value)).BeforeFirst('.') : "0";
    case ConfigFormat::General: break;
    }
    return FormatG(value);
}

wxString ConfigRow::GetText() const
{
    switch (m_kind)
    {
    case ConfigKind::Bool: return *std::get<bool*>(m_field) ? "1" : "0";
    case ConfigKind::Flag:
    case ConfigKind::Int: return wxString(std::to_string(*std::get<int32_t*>(m_field)));
    case ConfigKind::Float: return NumberText(*std::get<float*>(m_field), m_format);
    case ConfigKind::Double: return NumberText(*std::get<double*>(m_field), m_format);
    case ConfigKind::Colour: return std::get<ConfigColour*>(m_field)->GetAsHtml();
    case ConfigKind::Text: break;
    }
    return *std::get<wxString*>(m_field);
}

wxString ConfigRow::EditorText() const
{
    // The editor format matters for Float and Double; the other kinds show the same text as is
    // stored before encoding.
    if (!m_edited)
        return GetText();
    switch (m_kind)
    {
    case ConfigKind::Float: return NumberText(*std::get<float*>(m_field), m_editorFormat);
    case ConfigKind::Double: return NumberText(*std::get<double*>(m_field), m_editorFormat);
    default: return GetText();
    }
}

ConfigParse ConfigRow::EditorParse() const
{
    return m_edited ? m_editorParse : WholeParse(m_parse);
}

bool ConfigRow::ParseText(const wxString& text, ConfigParse parse, Value& value) const
{
    switch (parse)
    {
    case ConfigParse::Integer:
    {
        int32_t number = 0;
        if (!ParseInt32(text, number))
            return false;
        value.number = number;
        return true;
    }
    // Writes straight into value.number; on failure the caller drops the Value, so its content
    // does not matter.
    case ConfigParse::Number: return ParseDouble(text, value.number);
    case ConfigParse::LeadingNumber: value.number = LeadingDouble(text); return true;
    // A non-finite leading number is passed on as it is, so that Check refuses it as NotAValue.
    case ConfigParse::LeadingInteger:
        // A text that starts with "nan", "inf" or "1e400" starts with no finite number:
        // its leading digits are not taken for one.
        value.number =
            std::isfinite(LeadingDouble(text)) ? static_cast<double>(LeadingInteger(text)) : LeadingDouble(text);
        return true;
    case ConfigParse::Colour: return value.colour.Set(text);
    // The result of Set is ignored on purpose: text that is no colour leaves the value unset, and
    // that counts as a valid "none".
    case ConfigParse::ColourOrNone:
        value.colour = ConfigColour();
        value.colour.Set(text);
        return true;
    case ConfigParse::Text: break;
    }
    value.text = text;
    return true;
}

ConfigCheck ConfigRow::Check(const Value& value, bool withEditorRange) const
{
    // The limit itself is allowed: with a maximum of 10, ten characters pass and eleven are
    // TooLong.
    if (m_kind == ConfigKind::Text)
        return value.text.length() > m_maxLength ? ConfigCheck::TooLong : ConfigCheck::Ok;
    if (!IsNumeric(m_kind))
        return ConfigCheck::Ok;
    // The leading-number forms read "nan", "inf" and "1e400" as numbers that are none.
    if (!std::isfinite(value.number))
        return ConfigCheck::NotAValue;
    // Such a double has no finite float: 1e39 is a fine double but exceeds FLT_MAX, about 3.4e38,
    // and must not reach the cast in Assign.
    if (m_kind == ConfigKind::Float && std::fabs(value.number) > FLT_MAX)
        return ConfigCheck::NotAValue;
    // Both limits are inclusive, and they hold for settings pages and defaults as well as for the
    // load.
    if (value.number < m_loadMinimum || value.number > m_loadMaximum)
        return ConfigCheck::OutOfRange;
    if (withEditorRange && (value.number < m_minimum || value.number > m_maximum))
        return ConfigCheck::OutOfRange;
    return ConfigCheck::Ok;
}

// Const because the row itself stays unchanged; the write goes through its pointer. Call it after
// Check has returned Ok, since the casts here test nothing.
void ConfigRow::Assign(const Value& value) const
{
    switch (m_kind)
    {
    case ConfigKind::Bool: *std::get<bool*>(m_field) = value.number != 0; return;
    case ConfigKind::Flag: *std::get<int32_t*>(m_field) = value.number != 0 ? 1 : 0; return;
    // The cast drops a fraction and is undefined outside the int32_t range. Integer parsing
    // guarantees the range; a row read with another parse needs limits that do.
    case ConfigKind::Int: *std::get<int32_t*>(m_field) = static_cast<int32_t>(value.number); return;
    case ConfigKind::Float: *std::get<float*>(m_field) = static_cast<float>(value.number); return;
    case ConfigKind::Double: *std::get<double*>(m_field) = value.number; return;
    case ConfigKind::Colour: *std::get<ConfigColour*>(m_field) = value.colour; return;
    case ConfigKind::Text: *std::get<wxString*>(m_field) = value.text; return;
    }
}

// The text is taken as typed, without the codec, and on a result other than Ok the member keeps
// its value.
ConfigCheck ConfigRow::SetText(const wxString& text)
{
    Value value;
    if (!ParseText(text, EditorParse(), value))
        return ConfigCheck::NotAValue;
    ConfigCheck check = Check(value, true);
    if (check == ConfigCheck::Ok)
        Assign(value);
    return check;
}

// The same verdict as SetText without the assignment, so a text can be tested before anything is
// changed.
ConfigCheck ConfigRow::CheckText(const wxString& text) const
{
    Value value;
    if (!ParseText(text, EditorParse(), value))
        return ConfigCheck::NotAValue;
    return Check(value, true);
}

wxString ConfigRow::Explain(ConfigCheck check) const
{
    if (check == ConfigCheck::Ok)
        return wxString();
    if (check == ConfigCheck::TooLong)
        return wxString(m_key) + wxString::Format(" must be at most %zu characters long.", m_maxLength);
    wxString what;
    switch (EditorParse())
    {
    case ConfigParse::Integer: what = "a whole number"; break;
    case ConfigParse::Colour: what = "a colour such as #1CB900"; break;
    default: what = "a number"; break;
    }
    // Quotes the editor limits, which are the ones a page's text has to meet.
    if (HasRange())
        what += " from " + FormatG(m_minimum) + " to " + FormatG(m_maximum);
    return wxString(m_key) + " must be " + what + ".";
}

void ConfigRow::SetDefault()
{
    // The default is written in the stored form, whatever a page's editor reads.
    Value value;
    // WholeParse makes the default meet the strict form even where the load takes leading numbers,
    // and the editor range applies too. Flag's "1" parses to 1, lies within 0 to 1 and is
    // assigned.
    bool taken = ParseText(wxString::FromUTF8(m_defaultText), WholeParse(m_parse), value) &&
                 Check(value, true) == ConfigCheck::Ok;
    // Where assertions are compiled out, a bad default passes silently and the member keeps what
    // it held.
    wxASSERT_MSG(taken, wxString(m_key) + ": the default is not a value of the row");
    if (taken)
        Assign(value);
}

wxString ConfigRow::LogLine() const
{
    if (!m_logLabel)
        return wxString();
    return m_logGood ? wxString(m_logLabel) + " Good" : wxString(m_logLabel);
}

void ConfigRow::LogTaken(const wxString& text) const
{
    if (!m_logLabel)
        return;
    LogMessage(LogLine());
    // The leading-number form may ignore the tail of a text, so the stored text is logged as well.
    if (m_parse == ConfigParse::LeadingNumber)
        LogMessage(text);
}

ConfigCheck ConfigRow::ReadStored(const wxString& stored, Value& value) const
{
    if (!m_codec)
        return ParseText(stored, m_parse, value) ? Check(value, false) : ConfigCheck::NotAValue;
    // A stored text longer than that of any value the row takes is not even opened.
    if (stored.length() > m_codec->StoredLengthFor(m_maxLength))
        return ConfigCheck::TooLong;
    // Decoding can still yield more than the limit, so the decoded text goes through Check as
    // well.
    value.text = m_codec->Decode(stored);
    return Check(value, false);
}

ConfigRead ConfigRow::Load(wxConfigBase* config) const
{
    wxString stored;
    // An absent key is not logged. No default is set here either: the member keeps what it holds,
    // so defaults have to be set before loading.
    if (ReadText(config, m_key, stored) != ConfigRead::Ok)
        return ConfigRead::Missing;
    Value value;
    // A value that is not taken keeps the member's default and logs why, never " Good".
    const ConfigCheck check = ReadStored(stored, value);
    // Rows repeated in numbered groups need the path to be told apart: in group /Ring/0 the key is
    // reported as /Ring/0/key instead of just key.
    const wxString where = m_reportedWithGroup ? config->GetPath() + "/" + m_key : wxString(m_key);
    switch (check)
    {
    case ConfigCheck::Ok: break;
    case ConfigCheck::NotAValue: LogSkipped(where); return ConfigRead::Junk;
    // The load limits are named because ReadStored checks without the editor range.
    case ConfigCheck::OutOfRange: LogOutOfRange(where, m_loadMinimum, m_loadMaximum); return ConfigRead::OutOfRange;
    case ConfigCheck::TooLong: LogTooLong(where, m_maxLength); return ConfigRead::TooLong;
    }
    Assign(value);
    LogTaken(stored);
    return ConfigRead::Ok;
}

void ConfigRow::Save(wxConfigBase* config) const
{
    wxString text = GetText();
    // The codec is applied last, mirroring ReadStored, which decodes before it checks.
    WriteText(config, m_key, m_codec ? m_codec->Encode(text) : text);
}
