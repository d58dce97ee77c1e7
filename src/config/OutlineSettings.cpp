// The picked coastline outline files (under "/Outlines") and the reload request flag.
#include "config/OutlineSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigList.h"
#include "config/ConfigTextLimits.h"

using namespace ConfigTextLimits;

namespace
{
// Made where it is used: the section may be loaded during static start-up.
ConfigList OutlineList()
{
    return ConfigList("/Outlines");
}
} // namespace

ConfigTable OutlineSettings::EntryRows(OutlineEntry& entry)
{
    return {
        ConfigRow::Text("Filename", entry.m_filename, "", kPath).ReportedWithGroup(),
        ConfigRow::Colour("Colour", entry.m_colour, "").ReadAs(ConfigParse::ColourOrNone),
        ConfigRow::Float("Thickness", entry.m_thickness, "1")
            .Edited(ConfigParse::Number, ConfigFormat::Whole)
            .ReportedWithGroup(),
    };
}

void OutlineSettings::Load()
{
    DeleteOutlineEntries(m_outlines);
    if (!m_config)
        return;
    OutlineList().Load(m_config, ConfigTable(), [this] { LoadEntry(); });
}

void OutlineSettings::LoadEntry()
{
    auto* entry = new OutlineEntry;
    ConfigTable rows = EntryRows(*entry);
    rows.SetDefaults();
    rows.Load(m_config);
    m_outlines.Add(entry);
}

void OutlineSettings::Save()
{
    if (!m_config)
        return;
    OutlineList().Save(m_config, ConfigTable(), m_outlines.size(),
                       [this](size_t i) { EntryRows(m_outlines[i]).Save(m_config); });
    m_config->Flush(false);
}
