// A list box, check list or choice as a settings page sees it: rows, check marks and the selection.
#pragma once
#include "settings/SettingsList.h"

class wxCheckListBox;
class wxControlWithItems;

class ItemListControl : public SettingsList
{
public:
    // The check marks are those of a check list; other lists have none.
    explicit ItemListControl(wxControlWithItems* list);

    int Count() const override;
    wxString Row(int row) const override;
    void SetRows(const wxArrayString& rows) override;
    void AppendRow(const wxString& text) override;
    void SetRow(int row, const wxString& text) override;
    int Selection() const override;
    void Select(int row) override;
    bool IsChecked(int row) const override;
    void Check(int row, bool checked) override;
    void Enable(bool enable) override;

private:
    wxControlWithItems* m_list;
    wxCheckListBox* m_checkList; // the same control when it is a check list; else null
};
