// The picked coastline outline files (under "/Outlines") and the reload request flag.
#pragma once
#include "config/OutlineEntryArray.h"

class wxFileConfig;

class OutlineSettings
{
public:
    // Replaces m_outlines with the entries stored under "/Outlines".
    void Load();
    // Rewrites "/Outlines" from m_outlines and flushes config.ini.
    void Save();

    bool m_reloadOutlines = false;
    OutlineEntryArray m_outlines;
    wxFileConfig* m_config = nullptr;

protected:
    void LoadEntry();
};
