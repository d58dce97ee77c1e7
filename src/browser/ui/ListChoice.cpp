// ListChoice: a read-only choice whose dropdown list draws only the rows on screen, for tens of thousands of items.
#include "browser/ui/ListChoice.h"

namespace
{

// The toolkit's list adds its items one at a time to an array that grows by a few
// thousand at most, copying every item at each step: room is made first here.
class ListChoicePopup : public wxVListBoxComboPopup
{
public:
    void Reserve(size_t more) { m_strings.Alloc(m_strings.size() + more); }
};

} // namespace

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, wxCB_READONLY)
{
    SetPopupControl(new ListChoicePopup);
    Bind(wxEVT_CHAR_HOOK, &ListChoice::OnCharHook, this);
}

void ListChoice::OnCharHook(wxKeyEvent& event)
{
    // The open list holds no keyboard of its own: the toolkit sends the key up the window
    // chain, through the choice to its dialog, whose Escape would end the dialog with the
    // list still open. The choice is the nearer: it closes its list and keeps the key.
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers() && IsPopupShown())
    {
        HidePopup();
        return;
    }
    event.Skip();
}

void ListChoice::SetWidestText(const wxString& text)
{
    m_itemWidth = GetTextExtent(text).x;
}

void ListChoice::Fill(const wxArrayString& items)
{
    if (TakesWhole(items.size(), 0))
        Populate(items);
    else
        Append(items);
}

bool ListChoice::TakesWhole(size_t count, unsigned int pos) const
{
    return GetCount() == 0 && pos == 0 && !IsSorted() && count > 0;
}

void ListChoice::Populate(const wxArrayString& items)
{
    EnsurePopupControl();
    wxVListBoxComboPopup* list = GetVListBoxComboPopup();
    if (auto* popup = dynamic_cast<ListChoicePopup*>(list))
        popup->Reserve(items.size());
    list->Populate(items);
    // A list not made yet counts its rows when it is.
    if (list->IsCreated())
        list->SetItemCount(list->GetCount());
}

int ListChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                              wxClientDataType type)
{
    // The base adds one item at a time and has the list recount its rows for each;
    // an empty list takes a whole set at once instead.
    if (clientData || !TakesWhole(items.GetCount(), pos))
        return wxOwnerDrawnComboBox::DoInsertItems(items, pos, clientData, type);
    Populate(items.AsArrayString());
    return static_cast<int>(items.GetCount()) - 1;
}

wxCoord ListChoice::OnMeasureItemWidth(size_t item) const
{
    return m_itemWidth >= 0 ? m_itemWidth : wxOwnerDrawnComboBox::OnMeasureItemWidth(item);
}
