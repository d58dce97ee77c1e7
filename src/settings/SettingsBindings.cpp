// The controls of a settings page bound to their settings: one row {control, key} each, built once per page.
#include "settings/SettingsBindings.h"

#include <string>
#include <variant>

#include "config/ConfigValues.h"
#include "settings/SettingsControl.h"
#include "settings/SettingsHost.h"

namespace
{
// What a control shows for a setting: an unset colour shows as no colour.
wxString ShownText(const ConfigRow& row)
{
    // The kind is tested first because std::get throws when the field holds a pointer of another
    // type.
    if (row.Kind() == ConfigKind::Colour && !std::get<ConfigColour*>(row.Field())->IsOk())
        return wxString();
    return row.EditorText();
}
} // namespace

SettingsBindings::Binding& SettingsBindings::Bind(SettingsControl& control, const char* key, SettingsWrite write)
{
    Binding binding;
    // The control's address and the key pointer are kept, not copies of what they point to, so
    // both must outlive this table.
    binding.m_control = &control;
    binding.m_key = key;
    binding.m_write = write;
    m_bindings.push_back(binding);
    return m_bindings.back();
}

bool SettingsBindings::Writes(SettingsWrite write, bool atOnce)
{
    // A binding marked Shown fails both tests and is therefore never written.
    if (atOnce)
        return write == SettingsWrite::AtOnce || write == SettingsWrite::AtOnceAndOnReadBack;
    return write == SettingsWrite::OnReadBack || write == SettingsWrite::AtOnceAndOnReadBack;
}

void SettingsBindings::Fill()
{
    for (const Binding& binding : m_bindings)
    {
        // The key is looked up on each pass, since Attach may have replaced the rows. A key they
        // lack leaves its control untouched.
        const ConfigRow* row = m_rows.Find(binding.m_key);
        if (!row)
            continue;
        // The range goes in before the text, as a spin box still limited to an earlier range could
        // cut the new value.
        if (row->HasRange() && (row->Kind() == ConfigKind::Int || row->Kind() == ConfigKind::Flag))
            binding.m_control->SetRange(static_cast<int>(row->Minimum()), static_cast<int>(row->Maximum()));
        wxString text = ShownText(*row);
        binding.m_control->SetText(binding.m_shownAs ? binding.m_shownAs(text) : text);
    }
}

ConfigRow* SettingsBindings::RowOf(const SettingsControl& control)
{
    // Controls are matched by address, and the first binding decides. Null also comes back when
    // the attached rows do not hold its key.
    for (const Binding& binding : m_bindings)
        if (binding.m_control == &control)
            return m_rows.Find(binding.m_key);
    return nullptr;
}

bool SettingsBindings::Changed(const SettingsControl& control)
{
    for (const Binding& binding : m_bindings)
    {
        // A binding that does not write at once is passed over, so a later one for the same
        // control can still match.
        if (binding.m_control != &control || !Writes(binding.m_write, true))
            continue;
        ConfigRow* row = m_rows.Find(binding.m_key);
        if (!row)
            return false;
        bool taken = row->SetText(control.GetText()) == ConfigCheck::Ok;
        // The request is raised even when the setting refused the text; the return value alone
        // tells the two cases apart.
        if (binding.m_request)
            *binding.m_request = true;
        return taken;
    }
    return false;
}

bool SettingsBindings::StoredText(const Binding& binding, wxString& text)
{
    // The text is set on every path, so callers can use it whatever the result. If a rule turned 7
    // into 10, "7" would become "10" with true, while "10" or "abc" would stay as typed with
    // false.
    text = binding.m_control->GetText();
    int32_t value = 0;
    if (!binding.m_rule || !ConfigValues::ParseInt32(text, value) || binding.m_rule(value) == value)
        return false;
    text = std::to_string(binding.m_rule(value));
    return true;
}

std::vector<wxString> SettingsBindings::Validate() const
{
    std::vector<wxString> problems;
    for (const Binding& binding : m_bindings)
    {
        const ConfigRow* row = Writes(binding.m_write, false) ? m_rows.Find(binding.m_key) : nullptr;
        if (!row)
            continue;
        wxString text;
        // The corrected text is what gets checked, so a value the rule repairs is not reported as
        // a problem. The result is ignored because the correction message belongs to ReadBack.
        StoredText(binding, text);
        ConfigCheck check = row->CheckText(text);
        if (check != ConfigCheck::Ok)
            problems.push_back("Settings: " + row->Explain(check) + " \"" + text + "\" was not taken.");
    }
    return problems;
}

void SettingsBindings::ReadBack(SettingsHost& host)
{
    for (const Binding& binding : m_bindings)
    {
        ConfigRow* row = Writes(binding.m_write, false) ? m_rows.Find(binding.m_key) : nullptr;
        if (!row)
            continue;
        wxString text;
        // StoredText must stay the first operand: it fills the text, and behind a null message it
        // would be skipped and an empty text stored.
        if (StoredText(binding, text) && binding.m_ruleMessage)
            host.ShowMessage(binding.m_ruleMessage);
        // A refusal does not stop the loop, so the remaining controls are still read back.
        row->SetText(text);
    }
}
