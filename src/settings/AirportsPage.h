// The Airports page: the airport files of "airports/", each marked when it is configured.
#pragma once
#include <wx/string.h>
#include <vector>
#include "config/StringPointerArray.h"
#include "settings/SettingsPage.h"

class SettingsList;

// The configured names follow the marks at once; the closing stores them and loads the
// airports anew, so nothing is read back. A configured file that is no longer in the
// folder gets no row and stays configured.
class AirportsPage : public SettingsPage
{
public:
    static constexpr const char* kFolder = "airports";
    static constexpr const char* kPattern = "*.airports";

    // The page's controls, from the window side.
    struct Controls
    {
        SettingsList& m_files;
    };

    // files: the configured names, edited in place.
    AirportsPage(StringPointerArray& files, const Controls& controls) : m_files(files), m_controls(controls) {}

    SettingsPageId Id() const override { return SettingsPageId::Airports; }
    // One row per listed file, marked when the file is configured.
    void Fill() override;
    std::vector<wxString> Validate() const override { return {}; }
    void ReadBack() override {}

    // The row's file follows its mark: a marked file is added when it is not configured
    // yet; an unmarked one loses its last configured entry. A row outside the list does
    // nothing.
    void SyncAirportRow(int row);
    // Select All / Select None: each row's mark, then its file follows.
    void MarkAll(bool marked);

private:
    // Index of the last configured entry with that name, -1 when none.
    int FindFile(const wxString& name) const;

    StringPointerArray& m_files;
    Controls m_controls;
};
