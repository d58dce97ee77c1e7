// ListChoice: a choice control that takes thousands of items at once and shows one, without measuring them all.
#pragma once
#include <wx/choice.h>

typedef struct _GtkListStore GtkListStore;

// The toolkit's choice keeps a menu item for every item and, for each item added or
// removed while its menu is attached, looks through all the others; it also measured
// every item whenever its size was asked for, to be as wide as the widest. A few
// thousand items took seconds to add and show, thirty thousand minutes. This choice
// fills and empties its list while the list is detached from the control, so the menu
// is built once, and takes its width from its given size and the item it shows. Its
// items, their order, the selection and the events are the plain choice's.
class ListChoice : public wxChoice
{
public:
    ListChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
    ~ListChoice() override;

protected:
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) override;

private:
    // The list being filled while it is detached; null otherwise.
    GtkListStore* m_detached = nullptr;
};
