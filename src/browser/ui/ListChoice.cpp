// ListChoice: a read-only choice whose dropdown list draws only the rows on screen, for tens of thousands of items.
#include "browser/ui/ListChoice.h"

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, wxCB_READONLY)
{}

void ListChoice::SetWidestText(const wxString& text)
{
    m_itemWidth = GetTextExtent(text).x;
}

int ListChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                              wxClientDataType type)
{
    // The base adds one item at a time and has the list recount its rows for each;
    // an empty list takes a whole set at once instead.
    if (GetCount() != 0 || pos != 0 || clientData || IsSorted() || items.IsEmpty())
        return wxOwnerDrawnComboBox::DoInsertItems(items, pos, clientData, type);
    EnsurePopupControl();
    wxArrayString all;
    all.reserve(items.GetCount());
    for (size_t i = 0; i < items.GetCount(); ++i)
        all.Add(items[i]);
    wxVListBoxComboPopup* list = GetVListBoxComboPopup();
    list->Populate(all);
    // A list not made yet counts its rows when it is.
    if (list->IsCreated())
        list->SetItemCount(list->GetCount());
    return static_cast<int>(items.GetCount()) - 1;
}

wxCoord ListChoice::OnMeasureItemWidth(size_t item) const
{
    return m_itemWidth >= 0 ? m_itemWidth : wxOwnerDrawnComboBox::OnMeasureItemWidth(item);
}
