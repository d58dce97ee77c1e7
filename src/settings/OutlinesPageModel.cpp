// The Outlines page's rules: configured outline files with their colour and thickness, and the page's edit state.
#include "settings/OutlinesPageModel.h"

#include <cmath>

#include "config/OutlineSettings.h"
#include "log/ProgramLog.h"

namespace
{
const ConfigColour kNewEntryColour(0, 255, 0);
const ConfigColour kNoEntryColour(192, 192, 192); // the framework's "Light Gray"
} // namespace

int OutlinesPageModel::FindEntry(const wxString& name) const
{
    const OutlineEntryArray& outlines = m_settings.m_outlines;
    // Searching from the end finds the last of several entries with the same name, the one
    // SyncOutlineRow then removes.
    for (size_t i = outlines.size(); i-- > 0;)
        if (outlines[i].m_filename == name)
            return static_cast<int>(i);
    return -1;
}

bool OutlinesPageModel::IsMarked(int row) const
{
    // One check serves both lists, because Fill and SetAllMarks always give m_marks the length of
    // m_rows. Code that changes one must keep the other in step.
    return IsRow(row) && m_marks[static_cast<size_t>(row)];
}

int OutlinesPageModel::Fill(const wxArrayString& rows)
{
    m_outlineRow = -1;
    LogMessage("Reload False");
    m_rows = rows;
    // The marks get their full length first, as the loop writes them by index.
    m_marks.assign(m_rows.size(), false);
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_marks[i] = FindEntry(m_rows[i]) != -1;
    SyncOutlineRow(0);
    // The result is worked out after the sync, which may change the entries. To display the row
    // without marking the page as touched, pass it to ShowOutlineEntry; Select sets
    // m_outlinesEdited.
    int shown = !m_settings.m_outlines.empty() && IsRow(0) ? 0 : -1;
    // SyncOutlineRow has just set the flag, so it is cleared here to keep opening the page from
    // counting as an edit.
    m_outlinesEdited = false;
    return shown;
}

void OutlinesPageModel::SyncOutlineRow(int row)
{
    // Set before the row check, so even a call with a row outside the list counts as touching the
    // page.
    m_outlinesEdited = true;
    if (!IsRow(row))
        return;
    const wxString& name = m_rows[static_cast<size_t>(row)];
    int index = FindEntry(name);
    if (m_marks[static_cast<size_t>(row)])
    {
        // An empty file name never gets an entry, even when its row is marked.
        if (index == -1 && !name.empty())
            m_settings.m_outlines.Add(OutlineEntry{name, kNewEntryColour, 1.0f});
    }
    else if (index != -1)
        m_settings.m_outlines.RemoveAt(static_cast<size_t>(index));
}

OutlinesPageModel::Shown OutlinesPageModel::ShowOutlineEntry(int row)
{
    Shown shown;
    // Filled in before the lookup, so the early return already carries the disabled state, light
    // grey and thickness 0.
    shown.m_colour = kNoEntryColour;
    int index = IsRow(row) ? FindEntry(m_rows[static_cast<size_t>(row)]) : -1;
    if (index == -1)
        return shown;
    m_outlineEntry = index;
    const OutlineEntry& entry = m_settings.m_outlines[static_cast<size_t>(index)];
    shown.m_enabled = true;
    shown.m_colour = entry.m_colour;
    // A thickness beyond what a spin box holds shows as its nearest end.
    double whole = std::trunc(entry.m_thickness);
    // The limits are applied before the cast, because converting a double outside the range of int
    // is undefined. So 2.7 gives 2, -1.5 gives -1 and 3e10 gives 1000000000, while an infinite or
    // NaN thickness gives 0.
    shown.m_thickness = std::isfinite(whole) ? static_cast<int>(std::fmax(-1e9, std::fmin(1e9, whole))) : 0;
    return shown;
}

void OutlinesPageModel::Toggle(int row, bool checked)
{
    // The mark has to change before the sync, which reads it to decide between adding and removing
    // the entry.
    if (IsRow(row))
        m_marks[static_cast<size_t>(row)] = checked;
    SyncOutlineRow(row);
    m_outlinesEdited = true;
}

OutlinesPageModel::Shown OutlinesPageModel::Select(int row)
{
    m_outlineRow = row;
    Shown shown = ShowOutlineEntry(row);
    m_outlinesEdited = true;
    return shown;
}

OutlinesPageModel::Shown OutlinesPageModel::SetAllMarks(bool checked)
{
    m_marks.assign(m_rows.size(), checked);
    // Row 0 is synced before it is shown, so the returned state already reflects an entry just
    // added or removed.
    SyncOutlineRow(0);
    Shown shown = ShowOutlineEntry(0);
    m_outlinesEdited = true;
    return shown;
}

bool OutlinesPageModel::HasEditedEntry() const
{
    return m_outlineEntry >= 0 && static_cast<size_t>(m_outlineEntry) < m_settings.m_outlines.size();
}

ConfigColour OutlinesPageModel::EditedColour() const
{
    return HasEditedEntry() ? m_settings.m_outlines[static_cast<size_t>(m_outlineEntry)].m_colour : ConfigColour();
}

void OutlinesPageModel::SetEditedColour(const ConfigColour& colour)
{
    // Without an edited entry the colour is dropped, yet the page still counts as touched and
    // ApplyOutlines will sync the rows.
    if (HasEditedEntry())
        m_settings.m_outlines[static_cast<size_t>(m_outlineEntry)].m_colour = colour;
    m_outlinesEdited = true;
}

void OutlinesPageModel::SetEditedThickness(int thickness)
{
    // Whole numbers are stored: an entry of 2.7 is shown as 2, and handing that 2 back makes it
    // 2.0.
    if (HasEditedEntry())
        m_settings.m_outlines[static_cast<size_t>(m_outlineEntry)].m_thickness = static_cast<float>(thickness);
    m_outlinesEdited = true;
}

void OutlinesPageModel::ApplyOutlines()
{
    m_settings.Save();
    if (!m_outlinesEdited)
        return;
    for (size_t row = 0; row < m_rows.size(); ++row)
        SyncOutlineRow(static_cast<int>(row));
    // The flag is cleared after the loop because every sync raises it.
    m_outlinesEdited = false;
    m_settings.m_reloadOutlines = true;
}
