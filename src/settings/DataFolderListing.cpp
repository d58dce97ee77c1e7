// The data files of one folder that a settings page offers, such as "airports/*.airports".
#include "settings/DataFolderListing.h"

#include <wx/dir.h>
#include <wx/log.h>
#include <algorithm>

wxArrayString ListDataFolder(const wxString& folder, const wxString& pattern)
{
    wxArrayString names;
    wxLogNull quiet; // a missing folder is an empty page, not an error dialog
    if (!wxDir::Exists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, wxDIR_FILES); more; more = dir.GetNext(&name))
        names.Add(name);
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
        int folded = a.CmpNoCase(b);
        return folded != 0 ? folded < 0 : a.Cmp(b) < 0;
    });
    return names;
}
