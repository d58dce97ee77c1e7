// A list section of config.ini: one numbered group per entry under the section's group, the entry's fields a table of rows.
#include "config/ConfigList.h"

#include <wx/confbase.h>

#include "config/ConfigValues.h"

namespace
{
// The path the framework reports for the root is empty; setting an empty path is not
// the same everywhere, so the root is named.
void ReturnTo(wxConfigBase* config, const wxString& path)
{
    config->SetPath(path.empty() ? wxString("/") : path);
}
} // namespace

void ConfigList::Load(wxConfigBase* config, const ConfigTable& head, const std::function<void()>& loadEntry) const
{
    if (!config)
        return;
    config->SetPath(m_group + "/");
    head.Load(config);
    LoadNested(config, loadEntry);
    config->SetPath("/");
}

void ConfigList::Save(wxConfigBase* config, const ConfigTable& head, size_t count,
                      const std::function<void(size_t)>& saveEntry) const
{
    if (!config)
        return;
    const wxString previous = config->GetPath();
    config->DeleteGroup(m_group);
    // An empty head writes nothing, so an empty list leaves no group behind.
    if (head.size() > 0)
    {
        config->SetPath(m_group);
        head.Save(config);
    }
    for (size_t i = 0; i < count; ++i)
    {
        config->SetPath(m_group + wxString::Format("/%d", static_cast<int>(i)));
        saveEntry(i);
    }
    ReturnTo(config, previous);
}

void ConfigList::LoadNested(wxConfigBase* config, const std::function<void()>& loadEntry)
{
    if (!config)
        return;
    const wxString group = config->GetPath();
    // Only groups that still exist when they are entered are read, so a hand-edited
    // file cannot make the walk leave the group.
    for (const wxString& name : ConfigValues::SubGroupsInNumericOrder(config))
    {
        config->SetPath(name);
        loadEntry();
        ReturnTo(config, group);
    }
}

void ConfigList::SaveNested(wxConfigBase* config, size_t count, const std::function<void(size_t)>& saveEntry)
{
    if (!config)
        return;
    const wxString group = config->GetPath();
    for (size_t i = 0; i < count; ++i)
    {
        config->SetPath(group + wxString::Format("/%d", static_cast<int>(i)));
        saveEntry(i);
        ReturnTo(config, group);
    }
}
