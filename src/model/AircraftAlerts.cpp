// The list of watched aircraft addresses ("%d_%s" keys) with its file, raising alerts.
#include "model/AircraftAlerts.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <map>
#include <mutex>

#include "log/FolderForFile.h"
#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"

namespace
{

// The key lists alive, by the absolute path of their file.
std::mutex s_registryMutex;
std::map<wxString, std::weak_ptr<wxArrayString>> s_registry;

wxString RegistryName(const wxString& file)
{
    wxFileName name(file);
    name.MakeAbsolute();
    return name.GetFullPath();
}

} // namespace

AircraftAlerts::AircraftAlerts(wxWindow* parent, wxString file, wxString soundFile)
    : zrAlerts(parent, soundFile, kCloseDelaySeconds), m_file(file)
{
    Attach();
}

AircraftAlerts::AircraftAlerts(wxWindow* parent, wxString file, wxString soundFile,
                               std::unique_ptr<AlertNotifier> notifier)
    : zrAlerts(parent, soundFile, kCloseDelaySeconds, std::move(notifier)), m_file(file)
{
    Attach();
}

void AircraftAlerts::Attach()
{
    LogMessage("AircraftAlerts");
    bool fresh = false;
    {
        std::lock_guard<std::mutex> lock(s_registryMutex);
        m_sharedName = RegistryName(m_file);
        std::weak_ptr<wxArrayString>& slot = s_registry[m_sharedName];
        m_keys = slot.lock();
        if (!m_keys)
        {
            m_keys = std::make_shared<wxArrayString>();
            slot = m_keys;
            fresh = true;
        }
    }
    // A list that joins keys already read must not read the file a second time,
    // which would double every key.
    if (fresh)
        LoadAlerts(m_file);
    if (g_globalConfig)
        g_globalConfig->m_alertKeys = m_keys.get();
    LogMessage("AircraftAlerts End");
}

AircraftAlerts::~AircraftAlerts()
{
    SaveAlerts(m_file);
    std::lock_guard<std::mutex> lock(s_registryMutex);
    if (m_keys.use_count() == 1)
    {
        // The last holder: nobody may keep reading the published list after this.
        if (g_globalConfig && g_globalConfig->m_alertKeys == m_keys.get())
            g_globalConfig->m_alertKeys = nullptr;
        s_registry.erase(m_sharedName);
    }
    m_keys.reset();
}

bool AircraftAlerts::LoadAlerts(wxString file)
{
    wxLogNull quiet;
    if (!wxFileName::FileExists(file))
        return false;
    wxTextFile text;
    if (text.Open(file, wxConvAuto()))
    {
        for (size_t i = 0; i < text.GetLineCount(); ++i)
            m_keys->Add(text.GetLine(i));
    }
    return true;
}

void AircraftAlerts::SaveAlerts(wxString file)
{
    // A fresh working folder has no "alerts/": made here, or the alerts toggled
    // in the session would be lost at exit. A save that fails is logged.
    wxLogNull quiet;
    MakeFolderForFile(file);
    wxTextFile text(file);
    bool saved = wxFileName::FileExists(file) ? text.Open(wxConvAuto()) : text.Create();
    if (saved)
    {
        text.Clear();
        for (const wxString& key : *m_keys)
            text.AddLine(key, wxTextFileType_Dos);
        saved = text.Write(wxTextFileType_Dos, wxConvAuto());
    }
    if (!saved)
        LogMessage("AircraftAlerts: Could not save the alert list to " + file);
}

wxString AircraftAlerts::MakeKey(int number, const wxString& text)
{
    return wxString::Format("%d_%s", number, text);
}

bool AircraftAlerts::AddAlert(int number, wxString text)
{
    wxString key = MakeKey(number, text);
    if (m_keys->Index(key, true) != wxNOT_FOUND)
        return false;
    m_keys->Add(key);
    return true;
}

bool AircraftAlerts::RemoveAlert(int number, wxString text)
{
    int index = m_keys->Index(MakeKey(number, text), true);
    if (index == wxNOT_FOUND)
        return false;
    m_keys->RemoveAt(static_cast<size_t>(index));
    return true;
}

bool AircraftAlerts::HasAlert(int number, wxString text) const
{
    return m_keys->Index(MakeKey(number, text), true) != wxNOT_FOUND;
}

void AircraftAlerts::TriggerAlert(int number, wxString text, wxString first, wxString third)
{
    if (!HasAlert(number, text))
        return;
    ShowAlert(first, text, third);
    if (g_globalConfig)
        g_globalConfig->m_refreshAircraftGrid = true;
}
