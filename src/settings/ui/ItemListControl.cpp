// A list box, check list or choice as a settings page sees it: rows, check marks and the selection.
#include "settings/ui/ItemListControl.h"

#include <wx/checklst.h>
#include <wx/ctrlsub.h>

// Forwards row operations to a wxWidgets control that it does not own, so the list must be
// non-null and outlive this object. Row numbers pass IsRow before they reach the control, and the
// cast made here decides whether check marks work.
ItemListControl::ItemListControl(wxControlWithItems* list)
    : m_list(list), m_checkList(dynamic_cast<wxCheckListBox*>(list))
{}

int ItemListControl::Count() const
{
    return static_cast<int>(m_list->GetCount());
}

wxString ItemListControl::Row(int row) const
{
    // The check comes before the cast, since -1 as unsigned would become a huge index.
    return IsRow(row) ? m_list->GetString(static_cast<unsigned>(row)) : wxString();
}

void ItemListControl::SetRows(const wxArrayString& rows)
{
    m_list->Clear();
    if (!rows.empty())
        m_list->Append(rows);
}

void ItemListControl::AppendRow(const wxString& text)
{
    m_list->Append(text);
}

void ItemListControl::SetRow(int row, const wxString& text)
{
    if (IsRow(row))
        m_list->SetString(static_cast<unsigned>(row), text);
}

int ItemListControl::Selection() const
{
    return m_list->GetSelection();
}

void ItemListControl::Select(int row)
{
    // A row outside the list clears the selection: with 5 rows, Select(5) leaves none selected.
    m_list->SetSelection(IsRow(row) ? row : wxNOT_FOUND);
}

bool ItemListControl::IsChecked(int row) const
{
    return m_checkList && IsRow(row) && m_checkList->IsChecked(static_cast<unsigned>(row));
}

void ItemListControl::Check(int row, bool checked)
{
    if (m_checkList && IsRow(row))
        m_checkList->Check(static_cast<unsigned>(row), checked);
}

void ItemListControl::Enable(bool enable)
{
    m_list->Enable(enable);
}
