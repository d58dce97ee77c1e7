// The controls of a settings page bound to their settings: one row {control, key} each, built once per page.
#pragma once
#include <wx/string.h>
#include <utility>
#include <vector>
#include "config/ConfigTable.h"

class SettingsControl;
class SettingsHost;

// When a bound control writes its setting.
enum class SettingsWrite
{
    Shown,              // never: the control only shows the setting
    AtOnce,             // the moment the control changes
    OnReadBack,         // when the page reads its controls back
    AtOnceAndOnReadBack // both
};

// Filling the controls, writing a changed one and reading them back are loops over the
// table, so a page names each control's setting once. The settings are rows of a
// config section (or of one list entry, attached anew whenever another entry is
// shown); a key the rows do not hold binds to nothing.
class SettingsBindings
{
public:
    struct Binding
    {
        SettingsControl* m_control = nullptr;
        const char* m_key = nullptr;
        SettingsWrite m_write = SettingsWrite::Shown;
        // A request flag raised whenever the control writes its setting, even with the
        // value it had (the aircraft list's colours ask the grid to recolour).
        bool* m_request = nullptr;
        // The form the control shows the setting in; the setting's editor text when null.
        wxString (*m_shownAs)(const wxString& text) = nullptr;
        // A correction the read-back applies to a whole number, with the message that
        // tells the user (the trail rule).
        int (*m_rule)(int value) = nullptr;
        const char* m_ruleMessage = nullptr;
    };

    SettingsBindings() = default;
    explicit SettingsBindings(ConfigTable rows) : m_rows(std::move(rows)) {}

    // Binds a control to the setting of the key, as the table's last row (the reference
    // holds until the next Bind).
    Binding& Bind(SettingsControl& control, const char* key, SettingsWrite write);
    // The settings the keys name from now on (another list entry's).
    void Attach(ConfigTable rows) { m_rows = std::move(rows); }
    const std::vector<Binding>& Bindings() const { return m_bindings; }

    // Every control shows its setting: a spin box first takes the setting's editor range.
    void Fill();
    // The control changed: a control that writes at once sets its setting from its text
    // and raises its request. False when the control writes nothing now, or the setting
    // refused the text (and kept its value).
    bool Changed(const SettingsControl& control);
    // The setting a control is bound to; null when none.
    ConfigRow* RowOf(const SettingsControl& control);
    // One line per read-back control whose text its setting refuses:
    // "Settings: <why> "<text>" was not taken."
    std::vector<wxString> Validate() const;
    // Copies every read-back control into its setting, in table order; a text the
    // setting refuses keeps the value (Validate says which). A correction by the rule
    // shows its message before the value is taken.
    void ReadBack(SettingsHost& host);

private:
    // The text a read-back stores for a binding, after its rule; true when corrected.
    static bool StoredText(const Binding& binding, wxString& text);
    static bool Writes(SettingsWrite write, bool atOnce);

    ConfigTable m_rows;
    std::vector<Binding> m_bindings;
};
