// The Data page's rules: spin ranges and values from the settings, the trail rule and the read-back at closing.
#pragma once
#include <wx/string.h>
#include <functional>

class GlobalConfig;
class ConfigRow;

// The settings the page edits, each named by its config.ini key; the spin boxes take
// their ranges from the rows' editor ranges.
class DataPageModel
{
public:
    static constexpr const char* kTickInterval = "RingTickInterval";
    static constexpr const char* kHideTime = "HideTimeout";
    static constexpr const char* kRemovalTime = "RemovalTimeout";
    static constexpr const char* kTrailLength = "TrailTimeout";
    static constexpr const char* kAngleLabels = "RingAngleLabels";
    static constexpr const char* kRangeLabels = "RingRangeLabels";
    static constexpr const char* kLabelFormat = "AircraftLabelFormatString";

    // What "Set Default Label" puts into the label box (not the configuration's default).
    static constexpr const char* kDefaultLabel = "#i #!r\n#g\n#a";
    static constexpr const char* kTrailLengthText = "Maximum length of trail in seconds. (0 for infinite)";
    static constexpr const char* kTrailMessage = "Trail minimum length restricted to 30 seconds";

    // A spin box's range and value.
    struct Spin
    {
        int m_minimum = 0;
        int m_maximum = 0;
        int m_value = 0;
    };

    // The texts of the page's controls when the dialog closes.
    struct Controls
    {
        wxString m_labelFormat;
        wxString m_trailLength;
        wxString m_removalTime;
        wxString m_hideTime;
        wxString m_tickInterval;
        bool m_columnOrderEdited = false;
    };

    explicit DataPageModel(GlobalConfig& config) : m_config(config) {}

    // A trail is either unlimited (0) or at least 30 s: 1 to 28 become 30, 29 becomes 0.
    static int TrailRule(int seconds);

    Spin SpinOf(const char* key) const;
    bool Flag(const char* key) const;
    wxString Text(const char* key) const;
    // Sets a setting from a control's text (C locale); a text that is no value of the
    // setting, or lies outside its range, leaves it as it was. False when refused.
    bool Set(const char* key, const wxString& text);

    // Copies the controls into the settings at closing, in order: label format, trail
    // length (after the trail rule; a corrected value shows the message once), removal
    // time, hide time, tick interval; an edited column order asks the main window to
    // apply it. A text that is no value, or out of range, keeps the setting and is logged.
    void ReadBack(const Controls& controls, const std::function<void(const wxString&)>& showMessage);

private:
    ConfigRow Row(const char* key) const;
    GlobalConfig& m_config;
};
