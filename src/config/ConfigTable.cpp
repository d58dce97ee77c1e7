// The rows of a config.ini section, in order: they drive its defaults, load and save.
#include "config/ConfigTable.h"

// Drives a section's defaults, load and save by passing each step to the rows in table order.
// Joined tables hold copies of the rows, but the copies point at the same members, so the section
// object must outlive them.
ConfigTable ConfigTable::Join(std::initializer_list<const ConfigTable*> blocks)
{
    ConfigTable joined;
    for (const ConfigTable* block : blocks)
        joined.m_rows.insert(joined.m_rows.end(), block->m_rows.begin(), block->m_rows.end());
    return joined;
}

void ConfigTable::SetDefaults()
{
    for (ConfigRow& row : m_rows)
        row.SetDefault();
}

void ConfigTable::Load(wxConfigBase* config) const
{
    // Each row's result is dropped, so a bad value does not stop the rows after it.
    for (const ConfigRow& row : m_rows)
        row.Load(config);
}

void ConfigTable::Save(wxConfigBase* config) const
{
    for (const ConfigRow& row : m_rows)
        row.Save(config);
}

ConfigRow* ConfigTable::Find(const wxString& key)
{
    // When two joined blocks share a key, the earlier row wins.
    for (ConfigRow& row : m_rows)
        if (key.IsSameAs(row.Key(), false))
            return &row;
    return nullptr;
}

const ConfigRow* ConfigTable::Find(const wxString& key) const
{
    for (const ConfigRow& row : m_rows)
        if (key.IsSameAs(row.Key(), false))
            return &row;
    return nullptr;
}
