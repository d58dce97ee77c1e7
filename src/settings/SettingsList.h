// A list, choice or check list of a settings page as the page's rules see it: its rows, marks and selection.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include "settings/SettingsControl.h"

// Its value is the selected row: GetText gives its index ("-1" for none) and SetText
// selects a row (an index outside the list selects none).
class SettingsList : public SettingsControl
{
public:
    wxString GetText() const final;
    void SetText(const wxString& text) final;

    virtual int Count() const = 0;
    virtual wxString Row(int row) const = 0;
    // Replaces every row; no row is selected afterwards.
    virtual void SetRows(const wxArrayString& rows) = 0;
    virtual void AppendRow(const wxString& text) = 0;
    virtual void SetRow(int row, const wxString& text) = 0;
    // The selected row, -1 for none.
    virtual int Selection() const = 0;
    // Selects a row; -1 selects none. The page passes only rows of the list or -1.
    virtual void Select(int row) = 0;
    // Check lists: the row's check mark. Other lists have none.
    virtual bool IsChecked(int /*row*/) const { return false; }
    virtual void Check(int /*row*/, bool /*checked*/) {}

    // True when the index names a row.
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
};
