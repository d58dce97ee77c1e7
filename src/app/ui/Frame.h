// Frame: the main window, with its menus, toolbars, docked panes, status bar and heartbeat timer.
#pragma once
#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <array>

#include "app/HeartbeatActions.h"
#include "app/HeartbeatSchedule.h"
#include "app/MainPanes.h"
#include "app/ui/FramePaneManager.h"
#include "app/ui/ModalDialogWatch.h"
#include "net/NetworkWorkers.h"
#include "session/zrDatabase.h"

class wxBitmapButton;
class wxImage;
class wxChoice;
class wxGrid;
class wxMenuItem;
class wxPanel;
class wxToolBar;
class ADSBListCtrl;
class NetworkListCtrl;
class ModeACListCtrl;
class GLScreen;
class ReporterCtrl;
class AircraftInformation;
class SystemLogCtrl;
class Splash;

// The window comes first, then the receiver session, which the constructor connects;
// the heartbeat timer drives both through HeartbeatSchedule.
class Frame : public wxFrame, public zrDatabase, private HeartbeatActions
{
public:
    static constexpr int kTimerPeriodMs = 100;
    static constexpr int kCloseRequestPeriodMs = 100;
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 300;

    Frame(const wxString& title, const wxSize& size);
    // The orderly shutdown with its "Shutting Down" progress dialog.
    ~Frame() override;

    GLScreen* m_globe = nullptr;
    ADSBListCtrl* m_aircraftGrid = nullptr;
    NetworkListCtrl* m_networkGrid = nullptr;
    ModeACListCtrl* m_modeACGrid = nullptr;
    ReporterCtrl* m_reporter = nullptr;
    AircraftInformation* m_information = nullptr;
    SystemLogCtrl* m_logPane = nullptr;
    bool m_layoutReset = false;
    FramePaneManager m_mgr;
    wxTimer m_timer;
    // Looks for SIGTERM and SIGINT from the start of the construction on, also while
    // the heartbeat does not run yet (the update check, the port question, the
    // receiver's restart); stopped first thing at shutdown.
    wxTimer m_closeRequestTimer;
    // The construction has finished: a close request closes the window from here on.
    bool m_built = false;
    // The globe's look at what changed, queued by a tick for the event loop's next turn.
    bool m_sceneCheckQueued = false;
    bool m_sceneListsMayHaveChanged = false;
    // The tick counters and the receiver-mode revert flag live in the schedule.
    HeartbeatSchedule m_heartbeat;
    Splash* m_splash = nullptr;

    wxBitmapButton* m_ringsButton = nullptr;
    wxBitmapButton* m_trailsButton = nullptr;
    wxBitmapButton* m_trailsHeightButton = nullptr;
    wxBitmapButton* m_trails3dButton = nullptr;
    wxBitmapButton* m_labelsButton = nullptr;
    wxBitmapButton* m_outlinesButton = nullptr;
    wxBitmapButton* m_airportsButton = nullptr;
    wxToolBar* m_networkToolbar = nullptr;
    wxBitmapButton* m_networkTrailsButton = nullptr;
    wxBitmapButton* m_networkLabelsButton = nullptr;
    wxChoice* m_waypointChoice = nullptr;
    wxBitmapButton* m_viewButtons[5] = {};
    wxBitmapButton* m_resetCameraButton = nullptr;
    wxBitmapButton* m_snapshotButton = nullptr;
    wxMenuItem* m_sharingItem = nullptr;
    wxMenuItem* m_networkListItem = nullptr;
    wxMenuItem* m_fixedSiteItem = nullptr;
    wxMenuItem* m_mobileItem = nullptr;

    zrDatabase* Session() { return this; }

    // One showing of the settings dialog, opened on the page (0 Display to 5 Locations);
    // the dialog saves the configuration when it closes.
    void ShowSettingsPage(int page);

private:
    // The receiver session's calls, each in its place of the start-up and shutdown order.
    void ConnectSessionReceiver();
    void CloseSessionRow();

    void CreatePanes();
    // At the screen's size, shown and maximised (the last of the building steps).
    void ShowMaximised();
    void AddPane(wxWindow* window, const struct PaneEntry& entry);
    void RestoreLayout();
    // The radar toolbar's pane at the toolbar's own size (a saved layout or a wider
    // waypoint choice changes it).
    void FitRadarToolbarPane();
    void RunShutdownStep(int step);
    void StoreLayoutAndDestroyPanes();

    void OnTimer(wxTimerEvent& event);
    // SIGTERM or SIGINT: closes the window as its close box does, or ends the program
    // through its end steps where the window cannot close (see AnswerCloseRequest).
    void OnCloseRequestTimer(wxTimerEvent& event);
    void HandleCloseRequest();

    // What the heartbeat asks of the window; the session does its own share.
    void OpenAircraftViewer(const wxString& hex) override;
    void SetWaypointChoices(const wxArrayString& entries) override;
    void ApplyListColours() override;
    void MarkReceiverMode(int mode) override;
    void ShowMessage(const wxString& text, const wxString& caption) override;
    void ResyncGrid(MainGrid grid) override;
    bool IsGridShown(MainGrid grid) override;
    void RefreshAircraftGrid() override;
    void RestoreColumnWidths() override;
    void RunFirstRunSetup() override;
    void RefreshLogPane() override;
    bool DestroySplash() override;
    void UploadSharedPositions() override;
    void StartFtpUpload(const FtpUploadRequest& request) override;
    wxString PhotoRegistration() override;
    void SearchForImages(const wxString& registration) override;
    void UpdatePicture() override;
    void SetStatusText(const wxString& text, int field) override;
    // The grid window of each MainGrid; null while its pane holds no grid.
    std::array<wxGrid*, kMainGridCount> MainGrids() const;
    void OnExit(wxCommandEvent& event);

    // Display and camera commands (FrameDisplayCommands.cpp).
    void OnToggleRings(wxCommandEvent& event);
    void OnToggleTrails(wxCommandEvent& event);
    void OnToggleTrailsHeight(wxCommandEvent& event);
    void OnToggleTrails3d(wxCommandEvent& event);
    void OnToggleLabels(wxCommandEvent& event);
    void OnToggleOutlines(wxCommandEvent& event);
    void OnToggleAirports(wxCommandEvent& event);
    void OnToggleNetworkTrails(wxCommandEvent& event);
    void OnToggleNetworkLabels(wxCommandEvent& event);
    // Flips the display setting of the toggle command, shows it on its button and saves.
    void ApplyDisplayToggle(int id);
    wxBitmapButton* ToggleButton(int id) const;
    void OnCentreOnHome(wxCommandEvent& event);
    void OnWaypointSelected(wxCommandEvent& event);
    void OnGoToView(wxCommandEvent& event);
    void OnSaveView(wxCommandEvent& event);
    void OnResetCamera(wxCommandEvent& event);

    // File, Database, Windows and Settings commands (FrameFileCommands.cpp,
    // FrameWindowCommands.cpp).
    void OnBackupDatabase(wxCommandEvent& event);
    void OnResetWindowPositions(wxCommandEvent& event);
    void OnTakeScreenshot(wxCommandEvent& event);
    void OnUploadScreenshots(wxCommandEvent& event);
    void OnFindAircraft(wxCommandEvent& event);
    void OnAddNewAircraft(wxCommandEvent& event);
    void OnTogglePane(wxCommandEvent& event);
    void OnSettingsPage(wxCommandEvent& event);
    void OnModeInformation(wxCommandEvent& event);
    void OnFixedSite(wxCommandEvent& event);
    void OnMobile(wxCommandEvent& event);
    // Ids in the event table that no control sends.
    void OnUnusedCommand(wxCommandEvent& event);
    // The globe's picture; a message tells the user when the globe has not drawn yet,
    // and the picture is then empty.
    wxImage TakeGlobeScreenshot();
    // A message box for a menu command, shown at once (the heartbeat's ShowMessage
    // shows it after the tick).
    void TellUser(const wxString& text, const wxString& caption);
    // After the tick: a message box, then the program's end with the exit code
    // (the flights and the session closed first). Once.
    void EndAfterMessage(const wxString& text, const wxString& caption, int exitCode);
    // The pane window of a kind; null when the pane holds no such window.
    wxWindow* PaneWindow(PaneKind kind) const;
    // Hands one screenshot to the FTP uploader.
    void UploadScreenshot(const FtpUploadRequest& request, const wxImage& picture);

    // The position-sharing command (FrameSharingCommand.cpp).
    class SharingHost;
    void OnEnableSharing(wxCommandEvent& event);

    // Help menu (FrameHelpCommands.cpp).
    void OnWebsite(wxCommandEvent& event);
    void OnSoftwareStatus(wxCommandEvent& event);
    void OnCheckForUpdates(wxCommandEvent& event);
    void OnManual(wxCommandEvent& event);
    void OnReleaseNotes(wxCommandEvent& event);
    void OnSystemReport(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    // Opens a document of the working folder, or tells the user it is missing.
    void OpenDocument(const char* document);

    // The sharing worker and the FTP uploader; stopped and joined at "Closing threads".
    NetworkWorkers m_networkWorkers;
    // Whether a dialog waits on the window when a signal asks it to close.
    ModalDialogWatch m_modalDialogs;
    // A message that ends the program is waiting to be shown or answered.
    bool m_endAfterMessagePending = false;

    wxDECLARE_EVENT_TABLE();
};
