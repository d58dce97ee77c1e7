// The one settings object of the program: every section of config.ini and the run-time request flags.
#pragma once
#include <wx/string.h>
#include <wx/arrstr.h>
#include <memory>
#include "config/DisplaySettings.h"
#include "config/LocationManager.h"
#include "config/AirportFileList.h"
#include "config/OutlineSettings.h"
#include "config/ReporterColumnSettings.h"
#include "config/AlertSettings.h"
#include "config/FtpScreenshotSettings.h"
#include "config/SharingSettings.h"
#include "config/ReceiverModeSettings.h"
#include "config/AircraftListColumnSettings.h"
#include "config/StartupSettings.h"

class ConfigFile;
class wxFileConfig;

// The running version as "major.minor.revision" ("1.1.4"), the form "LastRunVersion" holds.
wxString RunningVersionText();

// Every member is reached directly (g_globalConfig->HideTimeout, ->m_locations, ...).
// Only the sharing worker touches it from another thread, through the atomics and
// the mutex of SharingSettings.
class GlobalConfig : public DisplaySettings,
                     public LocationManager,
                     public AirportFileList,
                     public OutlineSettings,
                     public ReporterColumnSettings,
                     public AlertSettings,
                     public FtpScreenshotSettings,
                     public SharingSettings,
                     public ReceiverModeSettings,
                     public AircraftListColumnSettings,
                     public StartupSettings
{
public:
    // Sets the defaults, reads the file (relative names are taken in the working
    // directory) and loads every section.
    explicit GlobalConfig(const wxString& fileName = "config.ini");
    // Saves everything once more.
    ~GlobalConfig();
    GlobalConfig(const GlobalConfig&) = delete;
    GlobalConfig& operator=(const GlobalConfig&) = delete;

    // Writes every section, "FirstRun" = 0 and "LastRunVersion", and leaves config.ini
    // complete on disk.
    void SaveAll();
    // The stored docking layout; empty when none. Logs "Perspective Good" when present.
    wxString LoadPerspective();
    // Stores the docking layout (reaches the file with the next flush).
    void SavePerspective(const wxString& perspective);
    // Writes config.ini now.
    void Flush();
    // "<path of config.ini>: <cause>" while the settings cannot be saved (the file or
    // its folder is read-only); empty while they can.
    wxString GetSaveProblem() const;
    // Every stored setting of the root group, in the order SaveAll writes them
    // (display, Reporter, alerts, FTP, sharing, receiver mode, list columns).
    ConfigTable Rows();

    // The shared settings file; every section's m_config points to it.
    wxFileConfig* m_config = nullptr;

    // Run-time members, never stored.
    wxArrayString m_feedLines; // "MSG," lines queued for the feed clients
    wxString m_distanceText;
    wxString m_connectionStatus;
    bool m_refreshAircraftGrid = false;
    wxString m_sharingReceiverId; // this station's id for the sharing upload
    // Reference files that are there but could not be read as they should
    // ("<file>: <what>"); the heartbeat tells the user once.
    wxArrayString m_referenceDataProblems;

private:
    std::unique_ptr<ConfigFile> m_fileConfig;
};

// The program-wide instance; null until start-up (or a test) builds one.
extern GlobalConfig* g_globalConfig;

// Writes the six system-settings lines to the program log (start-up, before GlobalConfig).
void LogSystemSettings();
