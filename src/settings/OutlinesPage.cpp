// The Outlines page: the outline files of "outlines/", each marked when configured, and the shown entry's colour and thickness.
#include "settings/OutlinesPage.h"

#include <variant>

#include "config/OutlineSettings.h"
#include "log/ProgramLog.h"
#include "settings/DataFolderListing.h"
#include "settings/SettingsControl.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsList.h"

namespace
{
const ConfigColour kNewEntryColour(0, 255, 0);
const char* const kNoEntryColour = "#C0C0C0"; // the framework's "Light Gray"
} // namespace

OutlinesPage::OutlinesPage(OutlineSettings& settings, SettingsHost& host, const Controls& controls)
    : m_settings(settings), m_host(host), m_controls(controls)
{
    // Both controls write at once, so their values reach the entry through m_entry.Changed, and
    // the page needs no read-back of them. The keys find no setting until AttachEditedEntry
    // supplies the rows of an entry.
    m_entry.Bind(m_controls.m_colour, "Colour", SettingsWrite::AtOnce);
    m_entry.Bind(m_controls.m_thickness, "Thickness", SettingsWrite::AtOnce);
}

int OutlinesPage::FindEntry(const wxString& name) const
{
    const OutlineEntryArray& outlines = m_settings.m_outlines;
    // The unsigned index is tested before it is lowered, so the loop ends after element 0 without
    // wrapping and does not run at all on an empty array. Going backwards makes the last of
    // several equal names win.
    for (size_t i = outlines.size(); i-- > 0;)
        if (outlines[i].m_filename == name)
            return static_cast<int>(i);
    return -1;
}

bool OutlinesPage::HasEditedEntry() const
{
    return m_outlineEntry >= 0 && static_cast<size_t>(m_outlineEntry) < m_settings.m_outlines.size();
}

bool OutlinesPage::AttachEditedEntry()
{
    if (!HasEditedEntry())
        return false;
    // The rows point at the fields of one entry, and adding or removing entries can move those
    // fields. They are therefore attached anew before each use instead of being kept from the last
    // showing.
    m_entry.Attach(OutlineSettings::EntryRows(m_settings.m_outlines[static_cast<size_t>(m_outlineEntry)]));
    return true;
}

void OutlinesPage::Fill()
{
    m_outlineRow = -1;
    LogMessage("Reload False");
    SettingsList& list = m_controls.m_files;
    list.SetRows(ListDataFolder(kFolder, kPattern));
    // The marks are derived from the configuration before SyncOutlineRow runs. In the other order
    // row 0 would still be unmarked and would lose its entry.
    for (int row = 0; row < list.Count(); ++row)
        list.Check(row, FindEntry(list.Row(row)) != -1);
    SyncOutlineRow(0);
    if (!m_settings.m_outlines.empty() && list.IsRow(0))
    {
        ShowOutlineEntry(0);
        list.Select(0);
    }
    else
    {
        m_controls.m_colour.Enable(false);
        m_controls.m_thickness.Enable(false);
    }
    // This comes last because SyncOutlineRow sets the flag. Left true, merely opening the page
    // would make ApplyOutlines request a reload.
    m_outlinesEdited = false;
}

void OutlinesPage::ShowOutlineEntry(int row)
{
    SettingsList& list = m_controls.m_files;
    // A row outside the list and a listed file without an entry take the same path, so callers may
    // pass any row, including the -1 of an empty selection.
    int index = list.IsRow(row) ? FindEntry(list.Row(row)) : -1;
    if (index == -1)
    {
        m_controls.m_colour.Enable(false);
        m_controls.m_colour.SetText(kNoEntryColour);
        m_controls.m_thickness.Enable(false);
        return;
    }
    // The order matters: AttachEditedEntry picks the entry by m_outlineEntry, and Fill then reads
    // the rows just attached.
    m_outlineEntry = index;
    m_controls.m_colour.Enable(true);
    m_controls.m_thickness.Enable(true);
    AttachEditedEntry();
    m_entry.Fill();
}

void OutlinesPage::SyncOutlineRow(int row)
{
    m_outlinesEdited = true;
    SettingsList& list = m_controls.m_files;
    if (!list.IsRow(row))
        return;
    const wxString name = list.Row(row);
    int index = FindEntry(name);
    // With entries a, b, a, unmarking a removes index 2 and leaves the first a, as each call
    // removes one entry. Marking a name that already has an entry adds no second one.
    if (list.IsChecked(row))
    {
        if (index == -1 && !name.empty())
            m_settings.m_outlines.Add(OutlineEntry{name, kNewEntryColour, 1.0f});
    }
    else if (index != -1)
        m_settings.m_outlines.RemoveAt(static_cast<size_t>(index));
}

void OutlinesPage::Toggled(int row)
{
    SettingsList& list = m_controls.m_files;
    if (!list.IsRow(row))
        return;
    // The list must already hold the new mark, because SyncOutlineRow reads it from there. Syncing
    // comes before showing so that a newly marked row has an entry for ShowOutlineEntry to find.
    SyncOutlineRow(row);
    m_outlinesEdited = true;
    list.Select(row);
    // The selection is read back, and the entry is shown just when the list really took the row.
    if (list.Selection() == row)
        ShowOutlineEntry(row);
}

void OutlinesPage::Selected()
{
    m_outlineRow = m_controls.m_files.Selection();
    ShowOutlineEntry(m_outlineRow);
    m_outlinesEdited = true;
}

void OutlinesPage::MarkAll(bool marked)
{
    SettingsList& list = m_controls.m_files;
    for (int row = 0; row < list.Count(); ++row)
        list.Check(row, marked);
    // After Select None on rows a, b and c, a loses its entry here. The entries of b and c stay
    // until ApplyOutlines walks the rows, which it does because the flag below is set.
    SyncOutlineRow(0);
    ShowOutlineEntry(0);
    m_outlinesEdited = true;
    if (list.IsRow(0))
        list.Select(0);
}

void OutlinesPage::ColourPressed()
{
    if (AttachEditedEntry())
    {
        // RowOf can find the colour here because the entry was attached a moment ago; the
        // dereference below relies on the entry's rows holding the key "Colour".
        const ConfigRow* row = m_entry.RowOf(m_controls.m_colour);
        ConfigColour chosen = m_host.ChooseColour(*std::get<ConfigColour*>(row->Field()));
        // The choice travels through the control: Changed reads the control's text, so the text
        // must be set first.
        m_controls.m_colour.SetText(chosen.IsOk() ? chosen.GetAsHtml() : wxString());
        m_entry.Changed(m_controls.m_colour);
        m_outlinesEdited = true;
    }
    else
        m_controls.m_colour.SetText(wxString()); // no entry: no colour
    m_host.Repaint();
}

void OutlinesPage::ThicknessChanged()
{
    if (AttachEditedEntry())
        m_entry.Changed(m_controls.m_thickness);
    m_outlinesEdited = true;
}

void OutlinesPage::ApplyOutlines()
{
    m_settings.Save();
    if (!m_outlinesEdited)
        return;
    for (int row = 0; row < m_controls.m_files.Count(); ++row)
        SyncOutlineRow(row);
    // Cleared after the loop, since each SyncOutlineRow call sets it again.
    m_outlinesEdited = false;
    m_settings.m_reloadOutlines = true;
}

void OutlinesPage::ReadBack()
{
    ApplyOutlines();
}
