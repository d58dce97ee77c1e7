// Command and window ids of the main window: menus, toolbars and the heartbeat timer.
#pragma once

enum CommandId
{
    kIdHeartbeatTimer = 1000,
    kIdCloseRequestTimer = 1001,

    kIdBackupDatabase = 6006,
    kIdResetWindowPositions = 6007,
    kIdTakeScreenshot = 6008,
    kIdUploadScreenshots = 6009,
    kIdExit = 6010,

    kIdToggleRings = 6012,
    kIdToggleTrails = 6013,
    kIdToggleTrailsHeight = 6014,
    kIdToggleTrails3d = 6015,
    kIdToggleLabels = 6016,
    kIdToggleOutlines = 6017,
    kIdToggleAirports = 6018,
    kIdCentreOnHome = 6019,
    kIdToggleNetworkTrails = 6020,
    kIdToggleNetworkLabels = 6021,
    kIdWaypointChoice = 6022,
    kIdGoToView1 = 6023, // to 6027 for view 5
    kIdResetCamera = 6028,
    kIdSnapshot = 6029,
    // In the event table, but no control sends them: 6030 shows the About message,
    // 6031, 6041 and 6048 to 6050 do nothing.
    kIdSpareAbout = 6030,
    kIdSpare6031 = 6031,

    kIdFindAircraft = 6033,
    kIdAddNewAircraft = 6034,
    kIdToggleRadarWindow = 6035,
    kIdToggleAircraftList = 6036,
    kIdToggleNetworkList = 6037,
    kIdToggleModeACList = 6038,
    kIdToggleReporter = 6039,
    kIdToggleAircraftInformation = 6040,
    kIdSpare6041 = 6041,
    kIdToggleSystemLog = 6042,

    kIdSettingsDisplay = 6043,
    kIdSettingsData = 6044,
    kIdSettingsAirports = 6045,
    kIdSettingsOutlines = 6046,
    kIdSettingsAlerts = 6047,
    kIdSpare6048 = 6048, // to 6050
    kIdSpare6050 = 6050,
    kIdLocationManager = 6051,
    kIdModeSelectionInformation = 6052,
    kIdFixedSite = 6053,
    kIdMobile = 6054,
    kIdEnableSharing = 6055,

    kIdVelmarWebsite = 6056,
    kIdSoftwareStatus = 6057,
    kIdCheckForUpdates = 6058,
    kIdManual = 6059,
    kIdReleaseNotes = 6060,
    kIdSystemReport = 6061,
    kIdAbout = 6062,

    kIdSaveView1 = 6063, // to 6067 for view 5
};

constexpr int kSavedViewCount = 5;
