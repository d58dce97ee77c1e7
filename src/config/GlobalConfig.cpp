// The one settings object of the program: every section of config.ini and the run-time request flags.
#include "config/GlobalConfig.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "log/ProgramLog.h"
#include "config/ConfigFile.h"
#include "config/ConfigValues.h"
#include "config/ConfigTextLimits.h"

using namespace ConfigValues;

GlobalConfig* g_globalConfig = nullptr;

namespace
{
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 1;
constexpr int kVersionRevision = 4;

// While the file is read or written, the framework's own messages about it (a line
// it cannot parse, a file it cannot write) go to the program log, never to a dialog.
class ConfigFileLog : public wxLog
{
public:
    ConfigFileLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~ConfigFileLog() override { wxLog::SetActiveTarget(m_previous); }
    ConfigFileLog(const ConfigFileLog&) = delete;
    ConfigFileLog& operator=(const ConfigFileLog&) = delete;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning)
            LogMessage("Config: " + text);
    }

private:
    wxLog* m_previous;
};
} // namespace

wxString RunningVersionText()
{
    return wxString::Format("%d.%d.%d", kVersionMajor, kVersionMinor, kVersionRevision);
}

GlobalConfig::GlobalConfig(const wxString& fileName)
{
    // The section constructors have set their defaults (display first).
    LogMessage("GlobalConfig");

    // The file is the one in the working directory at start-up; it stays that file
    // even if something changes the working directory later.
    ConfigFileLog fileLog;
    wxFileName file(fileName);
    file.MakeAbsolute();
    m_fileConfig = std::make_unique<ConfigFile>(file.GetFullPath());
    // "pa$word" must read back as written.
    m_fileConfig->SetExpandEnvVars(false);
    m_config = m_fileConfig.get();
    DisplaySettings::m_config = m_config;
    LocationManager::m_config = m_config;
    AirportFileList::m_config = m_config;
    OutlineSettings::m_config = m_config;
    ReporterColumnSettings::m_config = m_config;
    AlertSettings::m_config = m_config;
    FtpScreenshotSettings::m_config = m_config;
    SharingSettings::m_config = m_config;
    ReceiverModeSettings::m_config = m_config;
    AircraftListColumnSettings::m_config = m_config;
    StartupSettings::m_config = m_config;

    LoadDisplaySettings();
    LoadLocations();
    LoadAirportFiles();
    OutlineSettings::Load();
    ReporterColumnSettings::Load();
    AlertSettings::Load();
    FtpScreenshotSettings::Load();
    SharingSettings::Load();
    ReceiverModeSettings::Load();
    AircraftListColumnSettings::Load();
    // The sharing upload names this station by the stored identifier.
    m_sharingReceiverId = SharingTempRecieverID;

    m_refreshAircraftGrid = false;
    FirstRun = true;
    m_lowSpec = false;
    m_upgraded = false;
    LogMessage(wxString::Format("First Run: %d", FirstRun ? 1 : 0));
    // Both keys are read like the sections' rows; the save writes 0 and the running
    // version in their place, not the members.
    ConfigRow::Bool("FirstRun", FirstRun, "1").Load(m_config);
    if (ConfigRow::Text("LastRunVersion", LastRunVersion, "", ConfigTextLimits::kVersion).Load(m_config) !=
            ConfigRead::Ok ||
        LastRunVersion != RunningVersionText())
        m_upgraded = true;
    if (m_upgraded)
    {
        AircraftListColumnWidths.clear();
        AircraftListColumnOrder.clear();
        MarkerType = 4;
    }
    LogMessage("GlobalConfig End");
}

GlobalConfig::~GlobalConfig()
{
    SaveAll();
    // Everything is on disk; the sections only release their memory from here on.
    DisplaySettings::m_config = nullptr;
    LocationManager::m_config = nullptr;
    AirportFileList::m_config = nullptr;
    OutlineSettings::m_config = nullptr;
    ReporterColumnSettings::m_config = nullptr;
    AlertSettings::m_config = nullptr;
    FtpScreenshotSettings::m_config = nullptr;
    SharingSettings::m_config = nullptr;
    ReceiverModeSettings::m_config = nullptr;
    AircraftListColumnSettings::m_config = nullptr;
    StartupSettings::m_config = nullptr;
    m_config = nullptr;
    std::lock_guard<std::mutex> lock(m_incomingNetworkRecordsMutex);
    m_incomingNetworkRecords.clear();
}

void GlobalConfig::SaveAll()
{
    ConfigFileLog fileLog;
    {
        // Each section's save ends with a flush of its own; here they all wait for the
        // one below, so that a save writes the file once, not once per section.
        ConfigFile::DeferredFlushes deferred(m_fileConfig.get());
        SaveDisplaySettings();
        SaveLocations();
        SaveAirportConfig();
        OutlineSettings::Save();
        ReporterColumnSettings::Save();
        AlertSettings::Save();
        FtpScreenshotSettings::Save();
        SharingSettings::Save();
        ReceiverModeSettings::Save();
        AircraftListColumnSettings::Save();
        WriteInt(m_config, "FirstRun", 0);
        WriteText(m_config, "LastRunVersion", RunningVersionText());
    }
    // One flush after the last write, so a crash after a save cannot bring back the
    // first-run setup or the upgrade reset.
    Flush();
}

wxString GlobalConfig::LoadPerspective()
{
    // Logs "Perspective Good" when present; a layout text beyond any real one keeps the default layout.
    wxString perspective;
    if (ConfigRow::Text("Perspective", perspective, "", ConfigTextLimits::kPaneLayout).LogsKey().Load(m_config) !=
        ConfigRead::Ok)
        return wxString();
    return perspective;
}

void GlobalConfig::SavePerspective(const wxString& perspective)
{
    WriteText(m_config, "Perspective", perspective);
}

ConfigTable GlobalConfig::Rows()
{
    const ConfigTable display = DisplayRows();
    const ConfigTable reporter = ReporterRows();
    const ConfigTable alerts = AlertRows();
    const ConfigTable ftp = FtpRows();
    const ConfigTable sharing = SharingRows();
    const ConfigTable receiverMode = ReceiverModeRows();
    const ConfigTable columns = ColumnRows();
    return ConfigTable::Join({&display, &reporter, &alerts, &ftp, &sharing, &receiverMode, &columns});
}

wxString GlobalConfig::GetSaveProblem() const
{
    return m_fileConfig ? m_fileConfig->GetSaveProblem() : wxString();
}

void GlobalConfig::Flush()
{
    if (m_config)
        m_config->Flush(false);
}
