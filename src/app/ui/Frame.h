// Frame: the main window, with its menus, toolbars, docked panes, status bar and heartbeat timer.
#pragma once
#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/timer.h>

class wxBitmapButton;
class wxChoice;
class wxMenuItem;
class wxPanel;
class wxToolBar;
class zrDatabase;
class GLScreen;
class ReporterCtrl;
class AircraftInformation;
class SystemLogCtrl;
class Splash;

class Frame : public wxFrame
{
public:
    static constexpr int kTimerPeriodMs = 100;
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 300;

    Frame(const wxString& title, const wxSize& size);
    // The orderly shutdown with its "Shutting Down" progress dialog.
    ~Frame() override;

    int32_t m_startupTicks = 0;
    GLScreen* m_globe = nullptr;
    // The grid panes hold plain placeholder panels until the grid classes exist.
    wxPanel* m_aircraftGridPlaceholder = nullptr;
    wxPanel* m_networkGridPlaceholder = nullptr;
    wxPanel* m_modeACGridPlaceholder = nullptr;
    ReporterCtrl* m_reporter = nullptr;
    AircraftInformation* m_information = nullptr;
    SystemLogCtrl* m_logPane = nullptr;
    bool m_layoutReset = false;
    wxAuiManager m_mgr;
    wxTimer m_timer;
    int32_t m_fastTicks = 0;
    int32_t m_refreshTicks = 0;
    int32_t m_sharingTicks = 5;
    int32_t m_minuteTicks = 15;
    int32_t m_ftpMinutes = 0;
    bool m_modeChangedFromMenu = false;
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

private:
    // The receiver session's calls, each in its place of the start-up and shutdown order.
    void StartSession();
    void ConnectSessionReceiver();
    void CloseSessionRow();
    void EndSession();
    zrDatabase* Session();

    void CreatePanes();
    void AddPane(wxWindow* window, const struct PaneEntry& entry);
    void RestoreLayout();
    void RunShutdownStep(int step);
    void StoreLayoutAndDestroyPanes();

    void OnTimer(wxTimerEvent& event);
    void OnExit(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
