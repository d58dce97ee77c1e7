// One stored setting of a config.ini section: key, member, kind, default, how it is read, what its load logs.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <limits>
#include <variant>
#include "config/ConfigColour.h"
#include "config/ConfigValues.h"

class wxConfigBase;
class ConfigTextCodec;

// What the member holds; a settings page picks its control by it.
enum class ConfigKind
{
    Bool,   // bool, stored 1 or 0
    Flag,   // int32 that holds 1 or 0, stored as an integer
    Int,    // int32, stored as a decimal integer
    Float,  // 32-bit number
    Double, // 64-bit number
    Colour, // stored "#RRGGBB"
    Text    // stored as it is
};

// The member the row reads and writes, in the section object the row was made for.
using ConfigField = std::variant<bool*, int32_t*, float*, double*, ConfigColour*, wxString*>;

// How the load turns the stored text into the member.
enum class ConfigParse
{
    Integer,        // the whole text a 32-bit integer
    Number,         // the whole text a decimal number in the C locale
    LeadingNumber,  // the text's leading number, 0 when it has none; the log line is followed by the text
    LeadingInteger, // the text's leading decimal integer, 0 when it has none
    Colour,         // a colour text
    ColourOrNone,   // a colour text; any other text, the empty one included, gives the unset colour
    Text            // the text as it is
};

// How a number is written: "%g" (six significant digits), "%f" (six decimals), or its
// whole part cut towards zero (where a settings page shows it in a spin box).
enum class ConfigFormat
{
    General,
    Fixed,
    Whole
};

// What setting a member from a text found.
enum class ConfigCheck
{
    Ok,
    NotAValue,  // not a value of the row's kind (junk, or a number that is not finite)
    OutOfRange, // a value outside the row's range
    TooLong     // a text longer than the row's maximum
};

// A row is made for one section object and points into it, so a table of rows is
// made afresh by the section (DisplaySettings::DisplayRows and friends) when it is
// needed. Everything that loads, saves, resets or edits the member goes through it:
// the section's load and save, its defaults, the log lines of the load, the tests
// and the settings pages.
class ConfigRow
{
public:
    static ConfigRow Bool(const char* key, bool& member, const char* defaultText);
    static ConfigRow Flag(const char* key, int32_t& member, const char* defaultText);
    static ConfigRow Int(const char* key, int32_t& member, const char* defaultText);
    static ConfigRow Float(const char* key, float& member, const char* defaultText);
    static ConfigRow Double(const char* key, double& member, const char* defaultText);
    static ConfigRow Colour(const char* key, ConfigColour& member, const char* defaultText);
    // maxLength: the most characters the text may hold; every text setting has its own,
    // so that no setting can make the program hold or copy an unbounded text.
    static ConfigRow Text(const char* key, wxString& member, const char* defaultText, size_t maxLength);

    // Modifiers, used where the table is written.
    // The load reads the text this way (the kind gives the usual way).
    ConfigRow& ReadAs(ConfigParse parse);
    // Numbers are written with six decimals.
    ConfigRow& WrittenFixed();
    // A load that takes the value logs "<label> Good" ...
    ConfigRow& Logs(const char* label);
    // ... or "<key> Good" ...
    ConfigRow& LogsKey();
    // ... or the label alone.
    ConfigRow& LogsBare(const char* label);
    // The values the setting may hold: the load refuses others (the member keeps its
    // default) and so does SetText.
    ConfigRow& Range(double minimum, double maximum);
    // The values a settings page offers: SetText refuses others, while the load keeps
    // whatever the file holds within the row's Range (given before this, if any).
    ConfigRow& EditorRange(double minimum, double maximum);
    // The stored text passes through the codec (the member holds the opened value).
    ConfigRow& StoredThrough(ConfigTextCodec& codec);
    // A settings page shows the value in this form and reads what is typed this way
    // (by default: the stored form, and the whole text in the load's way).
    ConfigRow& Edited(ConfigParse parse, ConfigFormat format);
    // A value the load cannot take is reported with the group it sits in
    // ("/Ring/0/Visible"), for the fields of a list entry.
    ConfigRow& ReportedWithGroup();

    const char* Key() const { return m_key; }
    ConfigKind Kind() const { return m_kind; }
    const ConfigField& Field() const { return m_field; }
    const char* DefaultText() const { return m_defaultText; }
    ConfigParse Parse() const { return m_parse; }
    // The line a load that takes the value logs ("ADSBColour Good"); empty when none.
    wxString LogLine() const;
    // The range a settings page offers (Minimum, Maximum) ...
    bool HasRange() const { return m_minimum > -kUnbounded || m_maximum < kUnbounded; }
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    // ... and the one the load takes, which may be wider.
    bool RangeAtLoad() const { return m_loadMinimum > -kUnbounded || m_loadMaximum < kUnbounded; }
    double LoadMinimum() const { return m_loadMinimum; }
    double LoadMaximum() const { return m_loadMaximum; }
    // The most characters a text row takes; 0 for the other kinds.
    size_t MaxLength() const { return m_maxLength; }
    // True for a row whose value is never logged nor stored as it is (a password).
    bool IsSecret() const { return m_codec != nullptr; }

    // The member as text in the C locale, in its stored form ("1", "30000.000000",
    // "#FFFFFF", the text itself; a secret as its opened value).
    wxString GetText() const;
    // The member as a settings page shows it (the stored form unless the row is Edited).
    wxString EditorText() const;
    // Sets the member from a text typed into a settings page, in the C locale: the text
    // must be a value of the row's kind read in the editor's way (by default the whole
    // text), a number finite and within the row's range (the editor's range included).
    // Anything else leaves the member as it was.
    ConfigCheck SetText(const wxString& text);
    // What SetText would find, without setting anything.
    ConfigCheck CheckText(const wxString& text) const;
    // Why SetText refused a text, for a message to the user.
    wxString Explain(ConfigCheck check) const;
    // Sets the member to the row's default.
    void SetDefault();

    // Reads the key from the current group. A value the row takes is logged as the
    // row's log says; one it cannot read, or a number that is not finite, or one outside
    // the range, or a text longer than the row's maximum, leaves the member as it was
    // and logs why.
    ConfigRead Load(wxConfigBase* config) const;
    // Writes the member in its stored form (no flush).
    void Save(wxConfigBase* config) const;

private:
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    // A parsed value before it is checked and assigned: a number, a colour or a text.
    struct Value
    {
        double number = 0;
        ConfigColour colour;
        wxString text;
    };

    ConfigRow(const char* key, ConfigKind kind, ConfigField field, const char* defaultText, ConfigParse parse);
    // Reads the text in the given way; false when it holds no value of that form.
    bool ParseText(const wxString& text, ConfigParse parse, Value& value) const;
    // How SetText reads a typed text.
    ConfigParse EditorParse() const;
    // The text of a number in the given form.
    wxString NumberText(double value, ConfigFormat format) const;
    ConfigCheck Check(const Value& value, bool withEditorRange) const;
    // What the load makes of a stored text.
    ConfigCheck ReadStored(const wxString& stored, Value& value) const;
    void Assign(const Value& value) const;
    void LogTaken(const wxString& text) const;

    const char* m_key;
    ConfigKind m_kind;
    ConfigField m_field;
    const char* m_defaultText;
    ConfigParse m_parse;
    ConfigFormat m_format = ConfigFormat::General;
    bool m_edited = false;
    ConfigParse m_editorParse = ConfigParse::Text;
    ConfigFormat m_editorFormat = ConfigFormat::General;
    bool m_reportedWithGroup = false;
    const char* m_logLabel = nullptr;
    bool m_logGood = true;
    double m_minimum = -kUnbounded;
    double m_maximum = kUnbounded;
    double m_loadMinimum = -kUnbounded;
    double m_loadMaximum = kUnbounded;
    size_t m_maxLength = 0;
    ConfigTextCodec* m_codec = nullptr;
};
