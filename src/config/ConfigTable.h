// The rows of a config.ini section, in order: they drive its defaults, load and save.
#pragma once
#include <wx/string.h>
#include <initializer_list>
#include <vector>
#include "config/ConfigRow.h"

class wxConfigBase;

class ConfigTable
{
public:
    ConfigTable() = default;
    ConfigTable(std::initializer_list<ConfigRow> rows) : m_rows(rows) {}
    // The rows of several blocks, block after block.
    static ConfigTable Join(std::initializer_list<const ConfigTable*> blocks);

    // Every member to its default.
    void SetDefaults();
    // Reads every row in order (each logs what its row says).
    void Load(wxConfigBase* config) const;
    // Writes every row in order (no flush).
    void Save(wxConfigBase* config) const;
    // The row of a key (keys compare without regard to case, as in config.ini); null when none.
    ConfigRow* Find(const wxString& key);
    const ConfigRow* Find(const wxString& key) const;

    std::vector<ConfigRow>::iterator begin() { return m_rows.begin(); }
    std::vector<ConfigRow>::iterator end() { return m_rows.end(); }
    std::vector<ConfigRow>::const_iterator begin() const { return m_rows.begin(); }
    std::vector<ConfigRow>::const_iterator end() const { return m_rows.end(); }
    size_t size() const { return m_rows.size(); }

private:
    std::vector<ConfigRow> m_rows;
};
