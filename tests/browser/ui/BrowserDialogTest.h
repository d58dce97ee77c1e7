// Window test support for the browser's modal dialogs: message boxes answered, dialogs driven while modal.
#pragma once
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>
#include <string>
#include <vector>

// Answers every message box with a fixed id and records its text. Other dialogs (the
// viewer, the search) are shown as usual, unless m_onOther answers them.
class AnswerMessageBoxes : public wxModalDialogHook
{
public:
    explicit AnswerMessageBoxes(int answer) : m_answer(answer) { Register(); }
    ~AnswerMessageBoxes() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
        {
            m_messages.push_back(box->GetMessage().ToStdString());
            m_captions.push_back(box->GetTitle().ToStdString());
            return m_answer;
        }
        m_others.push_back(dialog);
        return m_onOther ? m_onOther(dialog) : wxID_NONE;
    }
    void Exit(wxDialog*) override {}

    void SetAnswer(int answer) { m_answer = answer; }
    // Dialogs of the class are looked at and cancelled, never shown; others show.
    template <typename Dialog>
    void CancelEach(std::function<void(Dialog*)> look)
    {
        m_onOther = [look](wxDialog* dialog) {
            auto* wanted = dynamic_cast<Dialog*>(dialog);
            if (!wanted)
                return static_cast<int>(wxID_NONE);
            look(wanted);
            return static_cast<int>(wxID_CANCEL);
        };
    }

    std::vector<std::string> m_messages;
    std::vector<std::string> m_captions;
    std::vector<wxDialog*> m_others;
    // Looks at a dialog other than a message box: its answer, or wxID_NONE to show it.
    std::function<int(wxDialog*)> m_onOther;

private:
    int m_answer;
};

// Shows the dialog modally and runs the steps inside its modal loop; the steps must
// end the dialog (a button), or it is cancelled after them.
inline int RunModal(wxDialog* dialog, std::function<void()> steps)
{
    dialog->CallAfter([dialog, steps] {
        steps();
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    return dialog->ShowModal();
}

// A click of the dialog's button with the id: the button sends it, and it rises to the dialog.
inline void ClickButton(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    if (!button)
        return;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}
