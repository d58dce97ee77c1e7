// Test support for the settings pages: controls and a dialog host without windows, which record what the pages did.
#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "settings/SettingsControl.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsList.h"

// A value control: it holds the text it was last given, and the range and state.
class FakeControl : public SettingsControl
{
public:
    FakeControl() = default;
    explicit FakeControl(const wxString& text) : m_text(text) {}
    wxString GetText() const override { return m_text; }
    void SetText(const wxString& text) override { m_text = text; }
    void SetRange(int minimum, int maximum) override
    {
        m_minimum = minimum;
        m_maximum = maximum;
    }
    void Enable(bool enable) override { m_enabled = enable; }

    wxString m_text;
    std::optional<int> m_minimum, m_maximum;
    bool m_enabled = true;
};

// A list: rows, check marks and one selected row.
class FakeList : public SettingsList
{
public:
    int Count() const override { return static_cast<int>(m_rows.size()); }
    wxString Row(int row) const override { return IsRow(row) ? m_rows[static_cast<size_t>(row)] : wxString(); }
    void SetRows(const wxArrayString& rows) override
    {
        m_rows = rows;
        m_marks.assign(rows.size(), false);
        m_selection = -1;
    }
    void AppendRow(const wxString& text) override
    {
        m_rows.Add(text);
        m_marks.push_back(false);
    }
    void SetRow(int row, const wxString& text) override
    {
        if (IsRow(row))
            m_rows[static_cast<size_t>(row)] = text;
    }
    int Selection() const override { return m_selection; }
    void Select(int row) override { m_selection = IsRow(row) ? row : -1; }
    bool IsChecked(int row) const override { return IsRow(row) && m_marks[static_cast<size_t>(row)]; }
    void Check(int row, bool checked) override
    {
        if (IsRow(row))
            m_marks[static_cast<size_t>(row)] = checked;
    }
    void Enable(bool enable) override { m_enabled = enable; }

    std::vector<bool> Marks() const { return m_marks; }

    wxArrayString m_rows;
    std::vector<bool> m_marks;
    int m_selection = -1;
    bool m_enabled = true;
};

// Answers the pages' requests from a script and records them: messages, colour
// dialogs (the next colour, or Cancel), file dialogs (the next path, or Cancel), the
// bell, sounds and repaints.
class FakeHost : public SettingsHost
{
public:
    void ShowMessage(const wxString& text) override { m_messages.push_back(text); }
    ConfigColour ChooseColour(const ConfigColour& initial) override
    {
        m_seedColours.push_back(initial);
        std::optional<ConfigColour> answer;
        if (!m_colours.empty())
        {
            answer = m_colours.front();
            m_colours.pop_front();
        }
        return answer ? *answer : initial;
    }
    bool ChooseFile(const wxString& message, const wxString& folder, const wxString& name, const wxString& wildcard,
                    wxString& path) override
    {
        m_fileDialogs.push_back(message + "|" + folder + "|" + name + "|" + wildcard);
        if (m_paths.empty() || m_paths.front().empty())
        {
            if (!m_paths.empty())
                m_paths.pop_front();
            return false;
        }
        path = m_paths.front();
        m_paths.pop_front();
        return true;
    }
    void Bell() override { ++m_bells; }
    void PlaySound(const wxString& path) override { m_sounds.push_back(path); }
    void Repaint() override { ++m_repaints; }

    std::deque<std::optional<ConfigColour>> m_colours; // nullopt: Cancel
    std::deque<wxString> m_paths;                      // empty: Cancel
    std::vector<wxString> m_messages;
    std::vector<ConfigColour> m_seedColours;
    std::vector<wxString> m_fileDialogs;
    std::vector<wxString> m_sounds;
    int m_bells = 0;
    int m_repaints = 0;
};
