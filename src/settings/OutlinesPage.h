// The Outlines page: the outline files of "outlines/", each marked when configured, and the shown entry's colour and thickness.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <vector>
#include "settings/SettingsBindings.h"
#include "settings/SettingsPage.h"

class OutlineSettings;
class SettingsControl;
class SettingsHost;
class SettingsList;

// The configured entries follow the marks row by row as the user edits, and all of
// them when the dialog closes if the page was touched. The colour button and the
// thickness spin box are bound to the fields of the entry shown, and are enabled
// exactly while the shown row has one, so they always edit an existing entry. Every
// row index from the window is checked, so an empty folder or an empty configuration
// never reaches outside the lists.
class OutlinesPage : public SettingsPage
{
public:
    static constexpr const char* kFolder = "outlines";
    static constexpr const char* kPattern = "*.out";

    // The page's controls, from the window side.
    struct Controls
    {
        SettingsList& m_files;
        SettingsControl& m_colour;
        SettingsControl& m_thickness;
    };

    OutlinesPage(OutlineSettings& settings, SettingsHost& host, const Controls& controls);

    SettingsPageId Id() const override { return SettingsPageId::Outlines; }
    // Lists the files, marks the configured ones and brings row 0 in line; row 0 is shown
    // and selected when there is an entry, else the colour and thickness are disabled.
    void Fill() override;
    std::vector<wxString> Validate() const override { return {}; }
    // ApplyOutlines.
    void ReadBack() override;

    // The user toggled a row's mark: the row's entry follows it and the row is shown.
    void Toggled(int row);
    // The user selected a row: it becomes the row the controls edit.
    void Selected();
    // Select All / Select None: every mark changes, only row 0's entry follows now (the
    // rest at closing).
    void MarkAll(bool marked);
    // The colour button: the colour dialog gives the shown entry's new colour.
    void ColourPressed();
    // The thickness spin box changed: the shown entry takes its value.
    void ThicknessChanged();

    // The colour button and the spin box show the row's entry (the thickness cut to a
    // whole number), which becomes the edited one; without an entry both are disabled
    // and the button turns light grey.
    void ShowOutlineEntry(int row);
    // The row's entry follows its mark: a marked row without an entry gets one (green,
    // thickness 1); an unmarked row loses its last entry.
    void SyncOutlineRow(int row);
    // At closing: stores the entries, then, when the page was touched, brings every
    // entry in line with its row and asks the globe to reload the outlines.
    void ApplyOutlines();
    // The entry the colour button and the thickness spin box edit, when it exists.
    bool HasEditedEntry() const;

    int32_t m_outlineRow = -1;
    int32_t m_outlineEntry = -1;
    bool m_outlinesEdited = false;

private:
    // Index of the last entry with that name, -1 when none.
    int FindEntry(const wxString& name) const;
    // Binds the controls to the edited entry's fields; false when there is none.
    bool AttachEditedEntry();

    OutlineSettings& m_settings;
    SettingsHost& m_host;
    Controls m_controls;
    SettingsBindings m_entry;
};
