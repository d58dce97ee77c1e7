// The data files of one folder that a settings page offers, such as "airports/*.airports".
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

// Every file directly in the folder (no sub-folders, no hidden files) whose name
// matches the pattern, as names without the folder, sorted by name so the page lists
// them the same way on every file system. A folder that is missing gives no names.
wxArrayString ListDataFolder(const wxString& folder, const wxString& pattern);
