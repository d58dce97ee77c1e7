// ListChoice: a choice control for thousands of items, which pops them up in a scrolling list rather than a menu.
#pragma once
#include <wx/choice.h>

// The toolkit's choice keeps a menu item for every item, and each item added made it look
// through all the others; it also measured every item whenever its size was asked for, to
// be as wide as the widest. A few thousand items took seconds to add and show, thirty
// thousand minutes. This choice pops its items up in a list, which adds an item at a cost
// that does not grow with their number, and takes its width from its given size and the
// item it shows. Its items, their order, the selection and the events are the plain
// choice's.
class ListChoice : public wxChoice
{
public:
    ListChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // True when the items pop up in a list (the toolkit took the setting).
    bool PopsUpAList() const;
};
