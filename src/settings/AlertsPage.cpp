// The Alerts page: the hex alert list, the three alert options and the sound file.
#include "settings/AlertsPage.h"

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"
#include "model/WavFile.h"
#include "settings/SettingsControl.h"
#include "settings/SettingsHost.h"

// Shows the alert settings and carries edits back to the configuration by two routes. The sound
// file and the options are bound to the rows from AlertRows, while the key list becomes text in
// KeysToText and is rebuilt by ApplyText when Apply or ReadBack runs. ChooseSound checks a picked
// file before touching the control or the row, so a refused file leaves both as they were.
wxString AlertsPage::ShownFileName(const wxString& path)
{
    // A path of 31 characters comes out as 33, because the dots are added to the 30 kept.
    if (path.length() <= kShownPathLength)
        return path;
    return "..." + path.Right(kShownPathLength);
}

wxString AlertsPage::KeysToText(const wxArrayString& keys)
{
    wxString text;
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (i > 0)
            text += "\r\n";
        // AfterFirst gives an empty string for a key without "_", so such a key still takes up a
        // line.
        text += keys[i].AfterFirst('_');
    }
    return text;
}

void AlertsPage::ApplyText(const wxString& text, wxArrayString& keys)
{
    wxString rest = text;
    rest.Replace("\r", wxString());
    keys.Clear();
    while (!rest.empty())
    {
        wxString line = rest.BeforeFirst('\n');
        // An empty line between others is kept as the bare key "2_", while a single line break at
        // the end of the text adds no key.
        keys.Add(wxString("2_" + line).Trim(true));
        rest = rest.AfterFirst('\n');
    }
}

void AlertsPage::SplitSoundPath(const wxString& path, wxString& folder, wxString& name)
{
    int slash = path.Find('/', true);
    if (slash == wxNOT_FOUND)
    {
        folder.clear();
        name = path;
        return;
    }
    folder = path.Left(static_cast<size_t>(slash));
    name = path.Mid(static_cast<size_t>(slash) + 1);
}

bool AlertsPage::IsPlayableSound(const wxString& path, wxString* reason)
{
    WavData data;
    return WavFile::Load(path, data, reason);
}

AlertsPage::AlertsPage(GlobalConfig& config, SettingsHost& host, const Controls& controls)
    : m_config(config), m_host(host), m_controls(controls), m_bindings(config.AlertRows())
{
    m_bindings.Bind(m_controls.m_soundFile, "AlertsSoundFilePath", SettingsWrite::Shown).m_shownAs = ShownFileName;
    m_bindings.Bind(m_controls.m_playSounds, "AlertsPlaySounds", SettingsWrite::AtOnce);
    m_bindings.Bind(m_controls.m_showOverlay, "AlertsShowOverlay", SettingsWrite::AtOnce);
    m_bindings.Bind(m_controls.m_flashTaskbar, "AlertsFlashTaskbar", SettingsWrite::AtOnce);
}

void AlertsPage::Fill()
{
    m_bindings.Fill();
    if (m_config.m_alertKeys)
        m_controls.m_hexList.SetText(KeysToText(*m_config.m_alertKeys));
}

void AlertsPage::Changed(const SettingsControl& control)
{
    m_bindings.Changed(control);
}

void AlertsPage::Apply()
{
    if (m_config.m_alertKeys)
        ApplyText(m_controls.m_hexList.GetText(), *m_config.m_alertKeys);
}

void AlertsPage::ReadBack()
{
    Apply();
}

void AlertsPage::ChooseSound()
{
    ConfigRow* row = m_bindings.RowOf(m_controls.m_soundFile);
    if (!row)
        return;
    wxString folder, name, path;
    // The split starts from the row's text, since the control may hold only the shortened name.
    SplitSoundPath(row->GetText(), folder, name);
    if (!m_host.ChooseFile(kChooseSound, folder, name, kSoundWildcard, path))
        return;
    wxString reason;
    if (!IsPlayableSound(path, &reason))
    {
        LogMessage("Settings: sound file " + path + " refused: " + reason);
        m_host.ShowMessage(kNotASound);
        return;
    }
    m_controls.m_soundFile.SetText(ShownFileName(path));
    m_host.PlaySound(path);
    // The row takes the full path; the control was given the shown form above.
    row->SetText(path);
}
