// The time control's keys and spins as a table, and its time-of-day and cell texts, without a display.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "browser/TimeFieldEditor.h"
#include "browser/TimeOfDayText.h"

namespace
{

using Focus = TimeFieldEditor::Focus;

constexpr int kSpinUp = -1;
constexpr int kSpinDown = -2;
constexpr int kShiftTab = -3;

struct Case
{
    const char* text;
    long insertionPoint;
    std::vector<int> keys; // key codes, or the spin and Shift+TAB marks above
    const char* expected;
    long selectionFrom, selectionTo;
    size_t changeEvents;
    Focus focus;
};

// Keys in turn, each starting where the previous one left the insertion point: at the
// end of the selected field, as the text control leaves it.
TimeFieldEditor Press(const Case& c, size_t& events, Focus& focus)
{
    wxString text = c.text;
    long pos = c.insertionPoint;
    events = 0;
    focus = Focus::Stay;
    TimeFieldEditor editor(text, pos);
    for (int key : c.keys)
    {
        editor = TimeFieldEditor(text, pos);
        if (key == kSpinUp || key == kSpinDown)
            editor.Spin(key == kSpinUp ? TimeFieldEditor::Up : TimeFieldEditor::Down);
        else if (key == kShiftTab)
            editor.OnKey(WXK_TAB, true);
        else
            editor.OnKey(key, false);
        for (const wxString& change : editor.GetChanges())
            EXPECT_EQ(change, editor.GetText()); // each event carries the whole text
        events += editor.GetChanges().size();
        if (editor.GetFocusMove() != Focus::Stay)
            focus = editor.GetFocusMove();
        text = editor.GetText();
        pos = editor.GetSelectionTo();
    }
    return editor;
}

TEST(TimeFieldEditorTest, KeysAndSpinsChangeOneFieldAtATime)
{
    const Case cases[] = {
        // Up and down wrap inside the field, nothing carries into the next one.
        {"12:30:00 PM", 1, {WXK_UP}, "00:30:00 PM", 0, 2, 1, Focus::Stay},
        {"00:30:00 PM", 0, {WXK_DOWN}, "12:30:00 PM", 0, 2, 1, Focus::Stay},
        {"12:59:00 PM", 4, {WXK_UP}, "12:00:00 PM", 3, 5, 1, Focus::Stay},
        {"12:30:00 PM", 7, {WXK_DOWN}, "12:30:59 PM", 6, 8, 1, Focus::Stay},
        {"09:41:07 AM", 10, {WXK_UP}, "09:41:07 PM", 9, 11, 1, Focus::Stay},
        {"09:41:07 PM", 9, {WXK_DOWN}, "09:41:07 AM", 9, 11, 1, Focus::Stay},
        // Digits: the last two typed when they fit the field, else 0 and the digit.
        {"09:05:00 AM", 4, {'7'}, "09:57:00 AM", 3, 5, 1, Focus::Stay},
        {"09:05:00 AM", 4, {'7', '8'}, "09:08:00 AM", 3, 5, 2, Focus::Stay},
        {"12:00:00 AM", 0, {'1', '2'}, "12:00:00 AM", 0, 2, 2, Focus::Stay},
        {"12:00:00 AM", 0, {'1', '2', '3'}, "03:00:00 AM", 0, 2, 3, Focus::Stay},
        {"09:41:07 AM", 10, {'5'}, "09:41:07 AM", 9, 11, 0, Focus::Stay},
        // At 8, just after the seconds, a digit does nothing but selects the seconds.
        {"09:41:07 AM", 8, {'5'}, "09:41:07 AM", 6, 8, 0, Focus::Stay},
        {"09:41:07 AM", 7, {'5'}, "09:41:05 AM", 6, 8, 1, Focus::Stay},
        {"09:41:02 AM", 7, {'5'}, "09:41:25 AM", 6, 8, 1, Focus::Stay},
        // A and P set the meridiem; elsewhere they only write the field back.
        {"09:41:07 AM", 10, {'p'}, "09:41:07 PM", 9, 11, 1, Focus::Stay},
        {"09:41:07 PM", 11, {'A'}, "09:41:07 AM", 9, 11, 1, Focus::Stay},
        {"09:41:07 AM", 1, {'P'}, "09:41:07 AM", 0, 2, 1, Focus::Stay},
        // Left and right move by a field and stop at the ends.
        {"09:41:07 AM", 1, {WXK_RIGHT}, "09:41:07 AM", 3, 5, 1, Focus::Stay},
        {"09:41:07 AM", 10, {WXK_RIGHT}, "09:41:07 AM", 9, 11, 1, Focus::Stay},
        {"09:41:07 AM", 1, {WXK_LEFT}, "09:41:07 AM", 0, 2, 1, Focus::Stay},
        {"09:41:07 AM", 7, {WXK_LEFT}, "09:41:07 AM", 3, 5, 1, Focus::Stay},
        // TAB moves on, and out of the control past either end, leaving the text.
        {"09:41:07 AM", 7, {WXK_TAB}, "09:41:07 AM", 9, 11, 1, Focus::Stay},
        {"09:41:07 AM", 11, {WXK_TAB}, "09:41:07 AM", 9, 11, 1, Focus::Next},
        {"09:41:07 AM", 1, {kShiftTab}, "09:41:07 AM", 0, 2, 1, Focus::Previous},
        {"09:41:07 AM", 10, {kShiftTab}, "09:41:07 AM", 6, 8, 1, Focus::Stay},
        // Keys that would edit the text freely change nothing.
        {"09:41:07 AM",
         4,
         {WXK_BACK, WXK_DELETE, 'x', ' ', ':', WXK_HOME, WXK_END},
         "09:41:07 AM",
         3,
         5,
         0,
         Focus::Stay},
        // The spin button steps the field of the insertion point.
        {"11:41:07 AM", 1, {kSpinUp}, "12:41:07 AM", 0, 2, 1, Focus::Stay},
        {"11:00:07 AM", 4, {kSpinDown, kSpinDown}, "11:58:07 AM", 3, 5, 2, Focus::Stay},
        {"11:41:07 AM", 11, {kSpinDown}, "11:41:07 PM", 9, 11, 1, Focus::Stay},
    };
    for (const Case& c : cases)
    {
        size_t events = 0;
        Focus focus = Focus::Stay;
        TimeFieldEditor editor = Press(c, events, focus);
        const std::string label = std::string(c.text) + " at " + std::to_string(c.insertionPoint);
        EXPECT_EQ(editor.GetText(), c.expected) << label;
        EXPECT_EQ(editor.GetSelectionFrom(), c.selectionFrom) << label;
        EXPECT_EQ(editor.GetSelectionTo(), c.selectionTo) << label;
        EXPECT_EQ(events, c.changeEvents) << label;
        EXPECT_EQ(focus, c.focus) << label;
        EXPECT_EQ(editor.GetText().length(), 11u) << label;
    }
}

TEST(TimeOfDayTextTest, FormatsAndReadsTheTwelveHourClock)
{
    EXPECT_EQ(TimeOfDayText::Format(0, 5, 0), "00:05:00 AM");
    EXPECT_EQ(TimeOfDayText::Format(0, 0, 0), "00:00:00 AM");
    EXPECT_EQ(TimeOfDayText::Format(11, 0, 0), "11:00:00 AM");
    EXPECT_EQ(TimeOfDayText::Format(12, 30, 0), "12:30:00 PM");
    EXPECT_EQ(TimeOfDayText::Format(13, 15, 9), "01:15:09 PM");
    EXPECT_EQ(TimeOfDayText::Format(23, 59, 59), "11:59:59 PM");

    struct Read
    {
        const char* text;
        long seconds; // -1: not a time of day
    };
    const Read reads[] = {
        {"12:30:00 AM", 30 * 60},
        {"12:30:00 PM", 12 * 3600 + 30 * 60},
        {"00:30:00 PM", 30 * 60},
        {"00:00:00 AM", 0},
        {"01:15:09 PM", 13 * 3600 + 15 * 60 + 9},
        {"11:59:59 pm", 23 * 3600 + 59 * 60 + 59},
        {"09:41:07 AM", 9 * 3600 + 41 * 60 + 7},
        {"13:00:00 AM", -1},
        {"12:60:00 AM", -1},
        {"1:00:00 AM", -1},
        {"12:00:00 XM", -1},
        {"", -1},
    };
    for (const Read& r : reads)
    {
        long seconds = -1;
        const bool ok = TimeOfDayText::Parse(r.text, seconds);
        EXPECT_EQ(ok, r.seconds >= 0) << r.text;
        if (ok)
        {
            EXPECT_EQ(seconds, r.seconds) << r.text;
        }
    }
}

TEST(TimeOfDayTextTest, CellsReadAndWriteLocalDateTimes)
{
    const wxDateTime when = TimeOfDayText::ParseCell("2011-02-03 14:05:00");
    ASSERT_TRUE(when.IsValid());
    EXPECT_EQ(when.GetYear(), 2011);
    EXPECT_EQ(when.GetMonth(), wxDateTime::Feb);
    EXPECT_EQ(when.GetHour(), 14);
    EXPECT_EQ(TimeOfDayText::FormatCell(when), "2011-02-03 14:05:00");
    EXPECT_FALSE(TimeOfDayText::ParseCell("").IsValid());
    EXPECT_FALSE(TimeOfDayText::ParseCell("no date").IsValid());
}

} // namespace
