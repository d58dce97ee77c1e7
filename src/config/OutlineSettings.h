// The picked coastline outline files (under "/Outlines") and the reload request flag.
#pragma once
#include "config/ConfigTable.h"
#include "config/OutlineEntryArray.h"

class wxFileConfig;

class OutlineSettings
{
public:
    // Replaces m_outlines with the entries stored under "/Outlines".
    void Load();
    // Rewrites "/Outlines" from m_outlines and flushes config.ini.
    void Save();
    // The stored fields of one entry ("/Outlines/%d"), in the order the save writes them.
    // A colour text the framework cannot read leaves the colour unset (drawn black); the
    // settings page shows the thickness cut to a whole number.
    static ConfigTable EntryRows(OutlineEntry& entry);

    bool m_reloadOutlines = false;
    OutlineEntryArray m_outlines;
    wxFileConfig* m_config = nullptr;

protected:
    void LoadEntry();
};
