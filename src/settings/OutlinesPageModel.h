// The Outlines page's rules: configured outline files with their colour and thickness, and the page's edit state.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <cstdint>
#include <vector>
#include "config/ConfigColour.h"

class OutlineSettings;

// The page keeps a mark per listed file; the configured entries follow the marks row by
// row as the user edits, and all of them at closing when the page was touched. Every
// row index from the window is checked, so an empty folder or an empty configuration
// never reaches outside the lists.
class OutlinesPageModel
{
public:
    static constexpr const char* kFolder = "outlines";
    static constexpr const char* kPattern = "*.out";

    // What the colour button and the thickness spin box show for a row.
    struct Shown
    {
        bool m_enabled = false; // the row has an entry
        ConfigColour m_colour;  // the entry's colour; light grey without an entry
        int m_thickness = 0;    // the entry's thickness cut to a whole number
    };

    explicit OutlinesPageModel(OutlineSettings& settings) : m_settings(settings) {}

    // Lists the files, marks the configured ones and brings row 0 in line. Returns the
    // row to select and show (0), or -1 when the page opens with nothing to edit.
    int Fill(const wxArrayString& rows);

    // The user toggled a row's mark: the row's entry follows it.
    void Toggle(int row, bool checked);
    // The user selected a row: it becomes the row the controls edit.
    Shown Select(int row);
    // Select All / Select None: every mark changes, only row 0's entry follows now (the
    // rest at closing).
    Shown SetAllMarks(bool checked);

    // The entry the colour button and the thickness spin box edit, when it exists.
    bool HasEditedEntry() const;
    ConfigColour EditedColour() const;
    void SetEditedColour(const ConfigColour& colour);
    void SetEditedThickness(int thickness);

    // What the controls show for a row; the row's entry becomes the edited one.
    Shown ShowOutlineEntry(int row);
    // The row's entry follows its mark: a marked row without an entry gets one (green,
    // thickness 1); an unmarked row loses its last entry.
    void SyncOutlineRow(int row);
    // At closing: stores the entries, then, when the page was touched, brings every
    // entry in line with its row and asks the globe to reload the outlines.
    void ApplyOutlines();

    const wxArrayString& Rows() const { return m_rows; }
    bool IsMarked(int row) const;

    int32_t m_outlineRow = -1;
    int32_t m_outlineEntry = -1;
    bool m_outlinesEdited = false;

private:
    bool IsRow(int row) const { return row >= 0 && static_cast<size_t>(row) < m_rows.size(); }
    // Index of the last entry with that name, -1 when none.
    int FindEntry(const wxString& name) const;

    OutlineSettings& m_settings;
    wxArrayString m_rows;
    std::vector<bool> m_marks;
};
