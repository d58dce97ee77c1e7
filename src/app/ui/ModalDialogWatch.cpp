// ModalDialogWatch: tells whether a modal dialog's event loop is running.
#include "app/ui/ModalDialogWatch.h"

#include <wx/evtloop.h>

#include <algorithm>

// Enter and Exit keep a list of the modal dialogs being shown; the answer combines it, once dead
// references are dropped, with a check for a nested event loop.
bool ModalDialogWatch::AnyOpen()
{
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [](const wxWeakRef<wxDialog>& d) { return !d; }),
                 m_open.end());
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return !m_open.empty() || (active && !active->IsMain());
}

int ModalDialogWatch::Enter(wxDialog* dialog)
{
    m_open.emplace_back(dialog);
    // Lets the dialog appear; another value would become ShowModal's result without showing it.
    return wxID_NONE;
}

void ModalDialogWatch::Exit(wxDialog* dialog)
{
    const auto it = std::find_if(m_open.begin(), m_open.end(),
                                 [dialog](const wxWeakRef<wxDialog>& open) { return open.get() == dialog; });
    if (it != m_open.end())
        m_open.erase(it);
}
