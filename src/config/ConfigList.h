// A list section of config.ini: one numbered group per entry under the section's group, the entry's fields a table of rows.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <functional>
#include "config/ConfigTable.h"

class wxConfigBase;

// The locations ("/Ring/0", "/Ring/1", ... with their rings one level down), the
// outlines ("/Outlines/%d") and the airport files ("/Airports/%d") are lists: the
// section's own keys (its head) sit in its group, and each entry's fields, named once
// by the entry's table, in its numbered group. The walk is the same for all of them.
class ConfigList
{
public:
    // group: the section's group, such as "/Ring".
    explicit ConfigList(const wxString& group) : m_group(group) {}

    // Reads the head in the section's group, then calls loadEntry once per entry group,
    // in ascending numeric order of the group names (other names after them, in file
    // order), with the current path in that group. Leaves the path at the root.
    void Load(wxConfigBase* config, const ConfigTable& head, const std::function<void()>& loadEntry) const;
    // Rewrites the section: deletes its group with everything under it, writes the head
    // (when it has rows), then calls saveEntry(i) for i from 0 with the current path in
    // "<group>/<i>". Leaves the path where it was.
    void Save(wxConfigBase* config, const ConfigTable& head, size_t count,
              const std::function<void(size_t)>& saveEntry) const;

    // The same walks one level down, below the current path (the rings of a location);
    // the path is back in the current group after each entry.
    static void LoadNested(wxConfigBase* config, const std::function<void()>& loadEntry);
    static void SaveNested(wxConfigBase* config, size_t count, const std::function<void(size_t)>& saveEntry);

private:
    wxString m_group;
};
