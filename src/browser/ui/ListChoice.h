// ListChoice: a read-only choice whose dropdown list draws only the rows on screen, for tens of thousands of items.
#pragma once
#include <wx/odcombo.h>

// The toolkit's own choice builds and sizes a menu item for every item: a few thousand
// items took seconds to add and to open, thirty thousand minutes. This choice keeps its
// items as texts and its dropdown is a virtual list, so adding, showing and opening cost
// the same for any number of items. A list filled in one call takes its items whole;
// items of a known widest text are not measured one by one. The user picks with the
// mouse or the keys, and a pick sends wxEVT_COMBOBOX with the item's index. Escape
// with the list open closes the list only, without a pick.
class ListChoice : public wxOwnerDrawnComboBox
{
public:
    ListChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // No item is wider than this text: the list's width comes from it alone.
    void SetWidestText(const wxString& text);
    // Appends the items; an empty choice takes them with one copy (Append makes two).
    void Fill(const wxArrayString& items);

protected:
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    wxCoord OnMeasureItemWidth(size_t item) const override;

private:
    // Whether the items can be taken whole: the choice is empty and unsorted.
    bool TakesWhole(size_t count, unsigned int pos) const;
    void Populate(const wxArrayString& items);
    void OnCharHook(wxKeyEvent& event);

    wxCoord m_itemWidth = -1; // -1: each item is measured
};
