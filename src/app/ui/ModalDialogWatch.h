// ModalDialogWatch: tells whether a modal dialog's event loop is running.
#pragma once
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <vector>

// Sees every modal dialog as it is shown and as it ends: the framework's own and the
// desktop's message boxes, which run a loop of their own. Work that would destroy the
// main window asks it first: the window cannot go while a dialog waits on it.
class ModalDialogWatch : public wxModalDialogHook
{
public:
    ModalDialogWatch() { Register(); }
    ~ModalDialogWatch() override { Unregister(); }
    ModalDialogWatch(const ModalDialogWatch&) = delete;
    ModalDialogWatch& operator=(const ModalDialogWatch&) = delete;

    // True while a modal dialog is shown or a nested event loop runs.
    bool AnyOpen();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    // Weak: a dialog that another hook answered before it was shown never comes to
    // Exit, and is forgotten when it goes.
    std::vector<wxWeakRef<wxDialog>> m_open;
};
