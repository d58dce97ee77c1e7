// The time control's editing rules: one field of "hh:mm:ss AM" changed at a time by keys and spins.
#include "browser/TimeFieldEditor.h"

#include <wx/defs.h>

namespace
{

// The position after the last of the 11 characters in "hh:mm:ss AM".
constexpr long kLastPosition = 11;

} // namespace

TimeFieldEditor::TimeFieldEditor(const wxString& text, long insertionPoint) : m_text(text), m_pos(insertionPoint)
{
    m_selFrom = m_selTo = insertionPoint;
}

// Derives the selection and the number range from the insertion point alone. The AM/PM field
// leaves the range as it was, since stepping it doesn't use one.
void TimeFieldEditor::SelectField()
{
    // A position on a ":" or the blank belongs to the field before it.
    if (m_pos <= 2)
    {
        m_min = 0;
        m_max = 12;
        m_selFrom = 0;
        m_selTo = 2;
    }
    else if (m_pos <= 5)
    {
        m_min = 0;
        m_max = 59;
        m_selFrom = 3;
        m_selTo = 5;
    }
    else if (m_pos <= 8)
    {
        m_min = 0;
        m_max = 59;
        m_selFrom = 6;
        m_selTo = 8;
    }
    else
    {
        m_selFrom = 9;
        m_selTo = 11;
    }
}

void TimeFieldEditor::StepField(Direction direction)
{
    if (m_pos > 8)
    {
        m_field = m_field.CmpNoCase("AM") == 0 ? "PM" : "AM";
        return;
    }
    long value = 0;
    m_field.ToLong(&value);
    // Steps wrap within the field and carry nothing over: hour 12 up gives 13, past the maximum,
    // so 00; 00 down gives 12.
    value += direction == Up ? 1 : -1;
    if (value < m_min)
        value = m_max;
    else if (value > m_max)
        value = m_min;
    m_field = wxString::Format("%.2ld", value);
}

void TimeFieldEditor::WriteField()
{
    m_text = m_text.Left(m_selFrom) + m_field + m_text.Mid(m_selTo);
    // The selection collapses behind the written field, so SelectField must run again before
    // another field is read or written. An unchanged field still adds an entry to the changes.
    m_selFrom = m_selTo = m_selFrom + static_cast<long>(m_field.length());
    m_changes.push_back(m_text);
}

void TimeFieldEditor::TypeDigit(int digit)
{
    const wxString typed = m_field + wxString::Format("%d", digit);
    long value = 0;
    // The last two digits count, so digits shift in from the right: hour "01" and a 2 give "12".
    // Then a 5 gives 25, out of range, and the field starts over as "05".
    typed.Right(2).ToLong(&value);
    if (value >= m_min && value <= m_max)
        m_field = wxString::Format("%.2ld", value);
    else
        m_field = wxString::Format("0%d", digit);
    WriteField();
}

void TimeFieldEditor::OnKey(int key, bool shift)
{
    SelectField();
    m_field = m_text.Mid(m_selFrom, m_selTo - m_selFrom);
    if (key >= '0' && key <= '9')
    {
        if (m_pos < 8)
            TypeDigit(key - '0');
    }
    else if (key == 'a' || key == 'A' || key == 'p' || key == 'P')
    {
        if (m_pos > 8)
            m_field = (key == 'a' || key == 'A') ? "AM" : "PM";
        WriteField();
    }
    else if (key == WXK_UP || key == WXK_DOWN)
    {
        StepField(key == WXK_UP ? Up : Down);
        WriteField();
    }
    else if (key == WXK_LEFT)
    {
        WriteField();
        // Three positions are a field and its separator, so the point keeps its offset in the
        // neighbouring field. The write comes first because it needs the old field's selection.
        m_pos = std::max(0L, m_pos - 3);
    }
    else if (key == WXK_RIGHT)
    {
        WriteField();
        m_pos = std::min(kLastPosition, m_pos + 3);
    }
    else if (key == WXK_TAB)
    {
        WriteField();
        const long next = shift ? m_pos - 3 : m_pos + 3;
        // Tab from position 9 would reach 12 and Shift+Tab from 2 would reach -1: both leave the
        // control, and the insertion point stays.
        if (next < 0 || next > kLastPosition)
            m_focus = shift ? Focus::Previous : Focus::Next;
        else
            m_pos = next;
    }
    SelectField();
}

void TimeFieldEditor::Spin(Direction direction)
{
    SelectField();
    m_field = m_text.Mid(m_selFrom, m_selTo - m_selFrom);
    StepField(direction);
    WriteField();
    SelectField();
}
