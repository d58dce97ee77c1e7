// The Data page: removal, hide and trail times, ring labels and ticks, the label format and the column order.
#pragma once
#include <wx/string.h>
#include <vector>
#include "settings/ColumnOrderList.h"
#include "settings/SettingsBindings.h"
#include "settings/SettingsPage.h"

class GlobalConfig;
class SettingsControl;
class SettingsHost;
class SettingsList;

// The check boxes and the tick interval write at once; the label format, the trail,
// removal and hide times and the tick interval (again) are read back when the dialog
// closes; the column list writes "AircraftListColumnOrder" after every move.
class DataPage : public SettingsPage
{
public:
    // What "Set Default Label" puts into the label box (not the configuration's default).
    static constexpr const char* kDefaultLabel = "#i #!r\n#g\n#a";
    static constexpr const char* kTrailLengthText = "Maximum length of trail in seconds. (0 for infinite)";
    static constexpr const char* kTrailMessage = "Trail minimum length restricted to 30 seconds";

    // The page's controls, from the window side.
    struct Controls
    {
        SettingsControl& m_angleLabels;
        SettingsControl& m_rangeLabels;
        SettingsControl& m_tickInterval;
        SettingsControl& m_hideTime;
        SettingsControl& m_removalTime;
        SettingsControl& m_trailLength;
        SettingsControl& m_labelFormat;
        SettingsControl& m_trailLengthText; // the text beside the trail spin box
        SettingsList& m_columnOrder;
    };

    // A trail is either unlimited (0) or at least 30 s: 1 to 28 become 30, 29 becomes 0.
    static int TrailRule(int seconds);

    DataPage(GlobalConfig& config, SettingsHost& host, const Controls& controls);

    SettingsPageId Id() const override { return SettingsPageId::Data; }
    // The controls show their settings (spin boxes with their settings' ranges); the
    // column list shows the visible columns in the aircraft list's present order.
    void Fill() override;
    std::vector<wxString> Validate() const override;
    // In order: label format, trail length (after the trail rule, whose correction
    // shows its message once), removal time, hide time, tick interval; a text that is
    // no value, or out of range, keeps the setting. An edited column order asks the main
    // window to apply it.
    void ReadBack() override;

    // A check box or the tick interval changed: its setting follows.
    void Changed(const SettingsControl& control);
    // The trail spin box stepped: its value is logged and the trail rule is applied to
    // the control (the setting is read back at closing).
    void TrailStepped();
    void SetDefaultLabel();
    // One of the four move buttons: the selected row trades places with its target (the
    // bell when there is nothing to do); the order text is rebuilt in every case.
    void MoveColumn(ColumnOrderList::Move move);
    // "Default": the default columns in their order.
    void DefaultColumns();
    // The column list becomes "AircraftListColumnOrder".
    void BuildColumnOrderText();

    bool m_columnOrderEdited = false;

private:
    GlobalConfig& m_config;
    SettingsHost& m_host;
    Controls m_controls;
    SettingsBindings m_bindings;
    ColumnOrderList m_columnOrder;
};
