// The time control's editing rules: one field of "hh:mm:ss AM" changed at a time by keys and spins.
#pragma once
#include <wx/string.h>
#include <vector>

// Holds the text with its insertion point and selection, and applies one key or one
// spin as the time control does, so that the rules are tested without a window. The
// window control copies the text and insertion point in, and the outcome back out.
class TimeFieldEditor
{
public:
    enum class Focus
    {
        Stay,
        Next,
        Previous
    };
    enum Direction
    {
        Up = 1,
        Down = 2
    };

    TimeFieldEditor(const wxString& text, long insertionPoint);

    // A character event: key is the framework's key code (a character, WXK_UP, WXK_TAB, ...).
    void OnKey(int key, bool shift);
    // A click on the spin button.
    void Spin(Direction direction);

    const wxString& GetText() const { return m_text; }
    long GetSelectionFrom() const { return m_selFrom; }
    long GetSelectionTo() const { return m_selTo; }
    long GetInsertionPoint() const { return m_pos; }
    // The whole text after each write, one entry per change event to raise.
    const std::vector<wxString>& GetChanges() const { return m_changes; }
    Focus GetFocusMove() const { return m_focus; }

private:
    void SelectField();
    void StepField(Direction direction);
    void WriteField();
    void TypeDigit(int digit);

    wxString m_text;
    long m_selFrom = 0;
    long m_selTo = 0;
    wxString m_field;
    long m_pos = 0;
    long m_min = 0;
    long m_max = 12;
    std::vector<wxString> m_changes;
    Focus m_focus = Focus::Stay;
};
