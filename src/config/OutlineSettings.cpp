// The picked coastline outline files (under "/Outlines") and the reload request flag.
#include "config/OutlineSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigValues.h"

using namespace ConfigValues;

void OutlineSettings::Load()
{
    DeleteOutlineEntries(m_outlines);
    if (!m_config)
        return;
    m_config->SetPath("/Outlines/");
    for (const wxString& name : SubGroupsInNumericOrder(m_config))
    {
        m_config->SetPath(name);
        LoadEntry();
        m_config->SetPath("/Outlines");
    }
    m_config->SetPath("/");
}

void OutlineSettings::LoadEntry()
{
    wxString fileName, colour;
    ReadText(m_config, "Filename", fileName);
    ReadText(m_config, "Colour", colour);
    float thickness = 1;
    if (ReadFloat(m_config, "Thickness", thickness) == ConfigRead::Junk)
    {
        LogSkipped(m_config->GetPath() + "/Thickness");
        thickness = 1;
    }
    auto* entry = new OutlineEntry;
    entry->m_filename = fileName;
    entry->m_colour.Set(colour);
    entry->m_thickness = thickness;
    m_outlines.Add(entry);
}

void OutlineSettings::Save()
{
    if (!m_config)
        return;
    m_config->DeleteGroup("/Outlines");
    for (size_t i = 0; i < m_outlines.GetCount(); ++i)
    {
        const OutlineEntry& entry = m_outlines[i];
        wxString group = wxString::Format("/Outlines/%d/", static_cast<int>(i));
        WriteText(m_config, group + "Filename", entry.m_filename);
        WriteText(m_config, group + "Colour", entry.m_colour.GetAsHtml());
        WriteDouble(m_config, group + "Thickness", entry.m_thickness);
    }
    m_config->Flush(false);
}
