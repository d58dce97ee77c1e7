// The Airports page: the airport files of "airports/", each marked when it is configured.
#include "settings/AirportsPage.h"

#include "settings/DataFolderListing.h"
#include "settings/SettingsList.h"

// Keeps the configured airport names in step with a list's check marks. Fill lists the folder and
// marks the rows whose names FindFile finds; later SyncAirportRow carries one row's mark into the
// shared names, and MarkAll does this row by row. The search runs backwards, so a name held twice
// gives its last index.
int AirportsPage::FindFile(const wxString& name) const
{
    for (size_t i = m_files.size(); i-- > 0;)
        if (m_files[i] && *m_files[i] == name)
            return static_cast<int>(i);
    return -1;
}

void AirportsPage::Fill()
{
    SettingsList& list = m_controls.m_files;
    list.SetRows(ListDataFolder(kFolder, kPattern));
    for (int row = 0; row < list.Count(); ++row)
        list.Check(row, FindFile(list.Row(row)) != -1);
}

void AirportsPage::SyncAirportRow(int row)
{
    SettingsList& list = m_controls.m_files;
    if (!list.IsRow(row))
        return;
    const wxString name = list.Row(row);
    int index = FindFile(name);
    if (list.IsChecked(row) && index == -1 && !name.empty())
        m_files.push_back(new wxString(name));
    else if (!list.IsChecked(row) && index != -1)
        RemoveStringPointerAt(m_files, static_cast<size_t>(index));
}

void AirportsPage::MarkAll(bool marked)
{
    SettingsList& list = m_controls.m_files;
    for (int row = 0; row < list.Count(); ++row)
    {
        // The mark is set first because SyncAirportRow takes it from the list, not from a
        // parameter.
        list.Check(row, marked);
        SyncAirportRow(row);
    }
}
