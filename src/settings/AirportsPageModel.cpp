// The Airports page's rules: which listed airport files are configured, and keeping the list in step with the marks.
#include "settings/AirportsPageModel.h"

int AirportsPageModel::FindFile(const wxString& name) const
{
    for (size_t i = m_files.size(); i-- > 0;)
        if (m_files[i] && *m_files[i] == name)
            return static_cast<int>(i);
    return -1;
}

bool AirportsPageModel::IsConfigured(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size())
        return false;
    return FindFile(m_rows[static_cast<size_t>(row)]) != -1;
}

void AirportsPageModel::SyncAirportRow(int row, bool checked)
{
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size())
        return;
    const wxString& name = m_rows[static_cast<size_t>(row)];
    int index = FindFile(name);
    if (checked && index == -1 && !name.empty())
        m_files.push_back(new wxString(name));
    else if (!checked && index != -1)
        RemoveStringPointerAt(m_files, static_cast<size_t>(index));
}
