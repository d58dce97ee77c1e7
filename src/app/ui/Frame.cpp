// Frame: the main window, with its menus, toolbars, docked panes, status bar and heartbeat timer.
#include "app/ui/Frame.h"

#include <wx/aui/auibar.h>
#include <wx/display.h>
#include <wx/filesys.h>
#include <wx/fs_inet.h>
#include <wx/fs_mem.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "app/CloseRequestRule.h"
#include "app/CloseRequestSignals.h"
#include "app/CommandIds.h"
#include "app/ModeACRowSource.h"
#include "app/MainPanes.h"
#include "log/ProgramEnd.h"
#include "log/ProgramLog.h"
#include "log/ScopeCount.h"
#include "app/ShutdownSteps.h"
#include "app/WindowPictures.h"
#include "app/ui/ADSBListCtrl.h"
#include "app/ui/FirstRunDialog.h"
#include "app/ui/FrameBars.h"
#include "app/ui/ModeACListCtrl.h"
#include "app/ui/NetworkListCtrl.h"
#include "app/ui/RadarToolBar.h"
#include "app/ui/Splash.h"
#include "app/ui/SystemLogCtrl.h"
#include "browser/ui/AircraftInformation.h"
#include "browser/ui/OpenAircraftViewer.h"
#include "browser/ui/ReporterCtrl.h"
#include "config/GlobalConfig.h"
#include "globe/ui/GLScreen.h"
#include "grid/ui/PullGridTable.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "net/FeedServerPort.h"
#include "net/ui/ScreenshotEncoder.h"
#include "receiver/ReceiverHooks.h"
#include "settings/ui/GlobalConfigDialog.h"

namespace
{

// Image formats and file-system handlers are program-wide; add them once.
void RegisterFormatsAndFileSystems()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxInitAllImageHandlers();
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
}

// Stands in a grid's pane when the session has no lists (the receiver never connected).
wxPanel* CreateEmptyPane(wxWindow* parent, const wxString& name)
{
    return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, name);
}

// The window-side answers the receiver link asks for while it connects.
void InstallReceiverWindowHooks()
{
    ReceiverHooks& hooks = GetReceiverHooks();
    hooks.m_showMessage = [](const wxString& caption, const wxString& text) {
        wxMessageBox(text, caption, wxOK | wxCENTRE);
    };
    hooks.m_yield = [] { wxSafeYield(nullptr, true); };
}

wxIcon LoadProgramIcon()
{
    wxIcon icon;
    if (!wxFileExists(kProgramIconPath))
        return icon;
    wxImage image(kProgramIconPath, wxBITMAP_TYPE_PNG);
    if (!image.IsOk())
        return icon;
    if (image.GetWidth() != kProgramIconSize || image.GetHeight() != kProgramIconSize)
        image.Rescale(kProgramIconSize, kProgramIconSize, wxIMAGE_QUALITY_HIGH);
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

wxAuiPaneInfo PaneInfoFor(const PaneEntry& entry)
{
    wxAuiPaneInfo info;
    if (entry.kind == PaneKind::RadarToolbar || entry.kind == PaneKind::NetworkToolbar)
        info.ToolbarPane().Layer(10);
    if (entry.kind == PaneKind::RadarToolbar)
        info.Gripper(false).Floatable(false);
    info.Name(entry.name);
    if (entry.caption[0] != '\0')
        info.Caption(entry.caption);
    switch (entry.dock)
    {
    case PaneDock::Top: info.Top(); break;
    case PaneDock::Bottom: info.Bottom(); break;
    case PaneDock::Right: info.Right(); break;
    case PaneDock::Centre: info.CenterPane(); break;
    }
    if (entry.position >= 0)
        info.Position(entry.position);
    if (entry.bestWidth > 0)
        info.BestSize(entry.bestWidth, entry.bestHeight);
    if (entry.maxWidth > 0)
        info.MaxSize(entry.maxWidth, entry.maxHeight);
    if (entry.maximizeButton)
        info.MaximizeButton(true);
    info.Show(entry.shownAtStart);
    return info;
}

} // namespace

wxBEGIN_EVENT_TABLE(Frame, wxFrame)
    EVT_TIMER(kIdHeartbeatTimer, Frame::OnTimer)
    EVT_TIMER(kIdCloseRequestTimer, Frame::OnCloseRequestTimer)

    // File
    EVT_MENU(kIdBackupDatabase, Frame::OnBackupDatabase)
    EVT_MENU(kIdResetWindowPositions, Frame::OnResetWindowPositions)
    EVT_MENU(kIdTakeScreenshot, Frame::OnTakeScreenshot)
    EVT_MENU(kIdUploadScreenshots, Frame::OnUploadScreenshots)
    EVT_MENU(kIdExit, Frame::OnExit)

    // Radar and network toolbars
    EVT_BUTTON(kIdToggleRings, Frame::OnToggleRings)
    EVT_BUTTON(kIdToggleTrails, Frame::OnToggleTrails)
    EVT_BUTTON(kIdToggleTrailsHeight, Frame::OnToggleTrailsHeight)
    EVT_BUTTON(kIdToggleTrails3d, Frame::OnToggleTrails3d)
    EVT_BUTTON(kIdToggleLabels, Frame::OnToggleLabels)
    EVT_BUTTON(kIdToggleOutlines, Frame::OnToggleOutlines)
    EVT_BUTTON(kIdToggleAirports, Frame::OnToggleAirports)
    EVT_BUTTON(kIdCentreOnHome, Frame::OnCentreOnHome)
    EVT_BUTTON(kIdToggleNetworkTrails, Frame::OnToggleNetworkTrails)
    EVT_BUTTON(kIdToggleNetworkLabels, Frame::OnToggleNetworkLabels)
    EVT_CHOICE(kIdWaypointChoice, Frame::OnWaypointSelected)
    EVT_COMMAND_RANGE(kIdGoToView1, kIdGoToView1 + kSavedViewCount - 1, wxEVT_BUTTON, Frame::OnGoToView)
    EVT_BUTTON(kIdResetCamera, Frame::OnResetCamera)
    EVT_BUTTON(kIdSnapshot, Frame::OnTakeScreenshot)

    // Views
    EVT_MENU_RANGE(kIdSaveView1, kIdSaveView1 + kSavedViewCount - 1, Frame::OnSaveView)

    // Database
    EVT_MENU(kIdFindAircraft, Frame::OnFindAircraft)
    EVT_MENU(kIdAddNewAircraft, Frame::OnAddNewAircraft)

    // Windows
    EVT_MENU_RANGE(kIdToggleRadarWindow, kIdToggleAircraftInformation, Frame::OnTogglePane)
    EVT_MENU(kIdToggleSystemLog, Frame::OnTogglePane)

    // Settings
    EVT_MENU_RANGE(kIdSettingsDisplay, kIdSettingsAlerts, Frame::OnSettingsPage)
    EVT_MENU(kIdLocationManager, Frame::OnSettingsPage)
    EVT_MENU(kIdModeSelectionInformation, Frame::OnModeInformation)
    EVT_MENU(kIdFixedSite, Frame::OnFixedSite)
    EVT_MENU(kIdMobile, Frame::OnMobile)
    EVT_MENU(kIdEnableSharing, Frame::OnEnableSharing)

    // Help
    EVT_MENU(kIdVelmarWebsite, Frame::OnWebsite)
    EVT_MENU(kIdSoftwareStatus, Frame::OnSoftwareStatus)
    EVT_MENU(kIdCheckForUpdates, Frame::OnCheckForUpdates)
    EVT_MENU(kIdManual, Frame::OnManual)
    EVT_MENU(kIdReleaseNotes, Frame::OnReleaseNotes)
    EVT_MENU(kIdSystemReport, Frame::OnSystemReport)
    EVT_MENU(kIdAbout, Frame::OnAbout)

    // Ids that no control sends
    EVT_MENU(kIdSpareAbout, Frame::OnAbout)
    EVT_MENU(kIdSpare6031, Frame::OnUnusedCommand)
    EVT_MENU(kIdSpare6041, Frame::OnUnusedCommand)
    EVT_MENU_RANGE(kIdSpare6048, kIdSpare6050, Frame::OnUnusedCommand)
wxEND_EVENT_TABLE()

Frame::Frame(const wxString& title, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER, "frame"),
      zrDatabase(FeedServerPort()),
      m_timer(this, kIdHeartbeatTimer),
      m_closeRequestTimer(this, kIdCloseRequestTimer),
      m_heartbeat(*this, *this, *g_globalConfig)
{
    m_layoutReset = false;
    // Its events come from every event loop of the construction: the port dialog's,
    // the waits for the receiver, the splash's.
    m_closeRequestTimer.Start(kCloseRequestPeriodMs);
    wxToolTip::Enable(true);

    m_splash = new Splash;
    SetSplashStatus(m_splash, "Checking for version updates", "", "");
    RedrawSplash(m_splash);
    CheckForUpdates(m_splash);
    // The check stops early for a close request, which then ends the start here.
    HandleCloseRequest();

    LogMessage("Frame");
    SetSplashStatus(m_splash, "Initialising connection to Receiver", "Loading data files", "");
    RedrawSplash(m_splash);
    ConnectSessionReceiver();

    RegisterFormatsAndFileSystems();
    m_mgr.SetManagedWindow(this);
    SetIcon(LoadProgramIcon());

    auto* menuBar = new wxMenuBar;
    BuildMenuBar(this, menuBar);
    SetMenuBar(menuBar);

    SetSplashStatus(m_splash, "Creating GUI", "", "");
    RedrawSplash(m_splash);
    CreatePanes();
    m_mgr.Update();
    BuildStatusBar(this);
    SetMinSize(wxSize(kMinimumWidth, kMinimumHeight));
    RestoreLayout();
    FitRadarToolbarPane();

    m_timer.Start(kTimerPeriodMs);
    ShowMaximised();

    SetSplashStatus(m_splash, "Initialising OpenGL", "Loading Textures, this may take some time...", "");
    RedrawSplash(m_splash);
    LogMessage("Frame End");
    if (g_globalConfig && g_globalConfig->m_upgraded)
        LogMessage("The program has been upgraded.");
    m_built = true;
}

void Frame::ShowMaximised()
{
    // The window takes the screen's size before it is first shown, so the toolkit
    // never lays out its panes at the size it was made with: the radar toolbar does
    // not fit in 800 pixels, and a button squeezed to a few pixels makes GTK complain
    // of a negative width.
    SetSize(wxDisplay(this).GetClientArea());
    m_mgr.Update();
    if (wxWindow* toolbar = m_mgr.GetPane(kRadarToolbarPane).window)
        toolbar->SendSizeEvent(); // lays its buttons out now, not when the window shows
#ifdef __WXGTK__
    // Under a window manager that reports its borders, wxGTK would put off the first
    // show until the manager has told it their size, to keep the outer size set here.
    // Meanwhile it makes the X window at a stand-in size of 2 x 1 pixels, and GTK lays
    // the window out at that size when it maps it, while its request for the real size
    // is still on the way: the menu bar then gets less than its menus need, and GTK
    // says so on the terminal at every start. The window is maximised at once, so the
    // manager chooses its outer size anyway: it is shown straight away instead, and the
    // X window is made at the size set above.
    m_deferShow = false;
#endif
    Show();
    Maximize();
}

void Frame::CreatePanes()
{
    for (const PaneEntry& entry : MainPaneLayout())
    {
        wxWindow* window = nullptr;
        switch (entry.kind)
        {
        case PaneKind::RadarToolbar:
        {
            auto* toolbar = new RadarToolBar(this, wxID_ANY, wxDefaultPosition, wxSize(550, 100),
                                             wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT);
            BuildRadarToolbar(this, toolbar);
            toolbar->Realize();
            window = toolbar;
            break;
        }
        case PaneKind::NetworkToolbar:
            m_networkToolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxSize(100, 100),
                                             wxTB_FLAT | wxTB_NODIVIDER | wxTB_HORZ_TEXT, "toolbar");
            BuildNetworkToolbar(this, m_networkToolbar);
            m_networkToolbar->Realize();
            window = m_networkToolbar;
            break;
        case PaneKind::NetworkGrid:
            if (m_networkList)
                window = m_networkGrid = new NetworkListCtrl(this, m_networkList);
            else
                window = CreateEmptyPane(this, entry.name);
            break;
        case PaneKind::AircraftGrid:
            if (m_aircraftList)
                window = m_aircraftGrid = new ADSBListCtrl(this, m_aircraftList);
            else
                window = CreateEmptyPane(this, entry.name);
            break;
        case PaneKind::Globe: window = m_globe = new GLScreen(this, Session(), wxSize(80, 80)); break;
        case PaneKind::Information: window = m_information = new AircraftInformation(this); break;
        case PaneKind::ModeACGrid:
            window = m_modeACGrid =
                new ModeACListCtrl(this, std::make_unique<ModeACArraySource<ModeACRowArray>>(m_modeACRows));
            break;
        case PaneKind::SystemLog: window = m_logPane = new SystemLogCtrl(this, wxSize(600, 80)); break;
        case PaneKind::Reporter: window = m_reporter = new ReporterCtrl(this, &m_mgr, wxSize(510, 500)); break;
        }
        m_mgr.AddPane(window, PaneInfoFor(entry));
    }
}

void Frame::RestoreLayout()
{
    const wxString layout = g_globalConfig ? g_globalConfig->LoadPerspective() : wxString();
    if (!layout.empty())
    {
        if (LayoutNamesTheMainPanes(layout))
            m_mgr.LoadPerspective(layout, true);
        else
            LogMessage("The saved window layout does not name exactly the window's panes; using the default layout");
    }
    // After the saved layout, which carries the sizes of its own time: the docking
    // manager then lays no pane out smaller, and no drag makes one smaller.
    for (const PaneEntry& entry : MainPaneLayout())
        if (KeepsALeastSize(entry))
            m_mgr.GetPane(entry.name).MinSize(kLeastPaneWidth, kLeastPaneHeight);

    // After the saved layout, so that the sharing setting wins over it.
    const bool sharing = g_globalConfig && g_globalConfig->SharingEnabled;
    wxAuiPaneInfo& toolbar = m_mgr.GetPane(kNetworkToolbarPane);
    if (sharing)
    {
        toolbar.Show();
    }
    else
    {
        m_mgr.GetPane(kNetworkListPane).Hide();
        toolbar.Hide();
    }
}

void Frame::OnTimer(wxTimerEvent&)
{
    m_heartbeat.OnTick();
    // The globe draws only when what it shows has changed: the lists after a cycle
    // that may have changed them, the settings and the selection after any tick. It
    // looks at every aircraft to tell, which at thousands of them takes a while: that
    // runs at the event loop's next turn, so that input waiting since the tick began
    // is answered first. Ticks before that turn add to the one look.
    m_sceneListsMayHaveChanged = m_sceneListsMayHaveChanged || m_heartbeat.ListsMayHaveChanged();
    if (m_sceneCheckQueued)
        return;
    m_sceneCheckQueued = true;
    CallAfter([this] {
        m_sceneCheckQueued = false;
        const bool listsMayHaveChanged = m_sceneListsMayHaveChanged;
        m_sceneListsMayHaveChanged = false;
        if (m_globe)
            m_globe->SceneMayHaveChanged(listsMayHaveChanged);
    });
}

void Frame::OnCloseRequestTimer(wxTimerEvent&)
{
    HandleCloseRequest();
}

void Frame::HandleCloseRequest()
{
    if (!CloseRequestSignals::Pending())
        return;
    CloseRequestMoment moment;
    moment.windowBuilt = m_built;
    // A timer event nested in a tick's work must not end the program in the middle
    // of a flight-log write; the receiver's waits write nothing.
    moment.inTick = m_heartbeat.IsTickRunning();
    moment.waitingForReceiver = IsBusyConnecting() && !IsPolling();
    moment.modalDialogOpen = m_modalDialogs.AnyOpen();
    const CloseRequestAnswer answer = AnswerCloseRequest(moment);
    if (answer == CloseRequestAnswer::Later)
        return;
    const int signal = CloseRequestSignals::Take();
    LogMessage(wxString::Format("%s received, closing", CloseRequestSignals::Name(signal)));
    if (answer == CloseRequestAnswer::CloseWindow)
    {
        // The close box's way: the window goes at the next idle time and its
        // destructor runs the whole shutdown.
        Close(true);
        return;
    }
    // The program's end steps close the session and every flight and save the
    // settings instead; the layout of a finished window is stored with the settings first.
    if (m_built && g_globalConfig)
        g_globalConfig->SavePerspective(m_layoutReset ? wxString() : m_mgr.SavePerspective());
    EndProgram(0);
}

void Frame::OnExit(wxCommandEvent&)
{
    Destroy();
}

Frame::~Frame()
{
    // A request from here on waits: the shutdown under way ends the program.
    m_closeRequestTimer.Stop();
    Hide();
    m_timer.Stop();

    auto* progress = new wxProgressDialog(kShutdownTitle, kShutdownFirstMessage, kShutdownRange, nullptr,
                                          wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    progress->SetSize(wxDefaultCoord, wxDefaultCoord, kShutdownDialogWidth, kShutdownDialogHeight, wxSIZE_USE_EXISTING);
    for (const ShutdownStep& step : ShutdownSteps())
    {
        progress->Update(step.value, step.message);
        switch (step.work)
        {
        case ShutdownWork::SaveConfiguration:
            if (g_globalConfig)
                g_globalConfig->SaveAll();
            break;
        case ShutdownWork::CloseSessionRow: CloseSessionRow(); break;
        case ShutdownWork::SaveWindowPositions: StoreLayoutAndDestroyPanes(); break;
        case ShutdownWork::CloseThreads:
            // The workers write into GlobalConfig and the log: they end here, joined.
            m_networkWorkers.StopAll();
            break;
        case ShutdownWork::CleanUp: break;
        }
    }
    delete progress;

    // A splash still up when the window closes early goes with it.
    DestroySplash();
    // Closes the port and deletes the lists, which closes every open flight.
    Shutdown();
}

void Frame::StoreLayoutAndDestroyPanes()
{
    if (g_globalConfig)
        g_globalConfig->SavePerspective(m_layoutReset ? wxString() : m_mgr.SavePerspective());

    std::vector<wxWindow*> panes;
    wxAuiPaneInfoArray& all = m_mgr.GetAllPanes();
    for (size_t i = 0; i < all.GetCount(); ++i)
        panes.push_back(all[i].window);
    m_mgr.UnInit();
    for (wxWindow* window : panes)
        window->Destroy();

    m_globe = nullptr;
    m_aircraftGrid = nullptr;
    m_networkGrid = nullptr;
    m_modeACGrid = nullptr;
    m_reporter = nullptr;
    m_information = nullptr;
    m_logPane = nullptr;
    m_networkToolbar = nullptr;
}

void Frame::ConnectSessionReceiver()
{
    InstallReceiverWindowHooks();
    // A receiver that stops answering during a reconnection ends the program from
    // inside a tick; its message opens after the tick, as the tick's other dialogs do.
    GetReceiverHooks().m_endWithMessage = [window = wxWeakRef<Frame>(this)](const wxString& caption,
                                                                            const wxString& text, int exitCode) {
        if (window && window->m_heartbeat.IsTickRunning())
        {
            window->EndAfterMessage(text, caption, exitCode);
            return;
        }
        wxMessageBox(text, caption, wxOK | wxCENTRE);
        EndProgram(exitCode);
    };
    zrDatabase::ConnectReceiver(this);
}

void Frame::EndAfterMessage(const wxString& text, const wxString& caption, int exitCode)
{
    // A second failure before the user has answered the first adds no second message.
    if (m_endAfterMessagePending)
        return;
    m_endAfterMessagePending = true;
    CallAfter([text, caption, exitCode] {
        wxMessageBox(text, caption, wxOK | wxCENTRE);
        EndProgram(exitCode);
    });
}

void Frame::CloseSessionRow()
{
    if (m_aircraftList)
        m_aircraftList->CloseSession();
}

void Frame::ShowSettingsPage(int page)
{
    if (!g_globalConfig)
        return;
    GlobalConfigDialog dialog(this, *g_globalConfig, "GlobalConfigDialogBase");
    dialog.FillPages();
    if (page >= 0 && static_cast<size_t>(page) < dialog.Notebook->GetPageCount())
        dialog.Notebook->SetSelection(static_cast<size_t>(page));
    dialog.ShowModal();
}

// The modal work a tick hands on (the viewer, the first-run setup, message boxes)
// runs after the tick has returned: the toolkit does not deliver a timer's event
// while that timer's handler is still running, so a dialog opened inside a tick
// would stop every tick (the feed, the grids, the recording) until it closed.

void Frame::OpenAircraftViewer(const wxString& hex)
{
    CallAfter([this, hex] { ShowLiveAircraftViewer(m_aircraftList, this, hex); });
}

void Frame::SetWaypointChoices(const wxArrayString& entries)
{
    if (!m_waypointChoice)
        return;
    m_waypointChoice->Clear();
    m_waypointChoice->Append(entries);
    m_waypointChoice->SetSelection(0);
    if (FitWaypointChoice(m_waypointChoice))
        FitRadarToolbarPane();
}

void Frame::FitRadarToolbarPane()
{
    // A saved layout keeps the toolbar's old size; the toolbar needs its own.
    wxAuiPaneInfo& pane = m_mgr.GetPane(kRadarToolbarPane);
    if (!pane.IsOk() || !pane.window)
        return;
    pane.BestSize(pane.window->GetBestSize());
    m_mgr.Update();
}

void Frame::ApplyListColours()
{
    if (m_aircraftGrid)
        m_aircraftGrid->ApplyListColours();
}

void Frame::MarkReceiverMode(int mode)
{
    wxMenuItem* item = mode == 1 ? m_fixedSiteItem : m_mobileItem;
    if (item)
        item->Check(true); // radio items: the other one clears itself
}

void Frame::ShowMessage(const wxString& text, const wxString& caption)
{
    CallAfter([text, caption] { wxMessageBox(text, caption, wxOK | wxCENTRE); });
}

void Frame::TellUser(const wxString& text, const wxString& caption)
{
    wxMessageBox(text, caption, wxOK | wxCENTRE);
}

std::array<wxGrid*, kMainGridCount> Frame::MainGrids() const
{
    // In the order of MainGrid.
    return {m_aircraftGrid, m_networkGrid, m_modeACGrid};
}

void Frame::ResyncGrid(MainGrid grid)
{
    wxGrid* window = MainGrids()[static_cast<size_t>(grid)];
    if (auto* table = window ? dynamic_cast<PullGridTable*>(window->GetTable()) : nullptr)
        table->Resync();
}

bool Frame::IsGridShown(MainGrid grid)
{
    wxGrid* window = MainGrids()[static_cast<size_t>(grid)];
    return window && window->IsShown();
}

void Frame::RefreshAircraftGrid()
{
    if (m_aircraftGrid)
        m_aircraftGrid->Refresh();
}

void Frame::RestoreColumnWidths()
{
    if (m_aircraftGrid)
        m_aircraftGrid->RestoreColumnWidths();
}

void Frame::RunFirstRunSetup()
{
    CallAfter([this] {
        RunFirstRunSetupDialog(
            this, *g_globalConfig,
            [this] {
                // Ticks go on while the mode command waits for the receiver; they
                // leave the receiver and the lists alone until it is done.
                ScopeCount receiverInUse(m_heartbeat.ExclusiveWorkCount());
                return zrDatabase::SendHomePosition();
            },
            [this](int mode) { MarkReceiverMode(mode); });
    });
}

void Frame::RefreshLogPane()
{
    if (m_logPane)
        m_logPane->Refresh();
}

bool Frame::DestroySplash()
{
    if (!m_splash)
        return false;
    ::DestroySplash(m_splash);
    delete m_splash;
    m_splash = nullptr;
    return true;
}

void Frame::UploadSharedPositions()
{
    if (g_globalConfig)
        m_networkWorkers.RunSharingStep(m_aircraftList, *g_globalConfig);
}

void Frame::StartFtpUpload(const FtpUploadRequest& request)
{
    // A globe that has not drawn yet gives no picture (the globe logs it): nothing is
    // uploaded, so an empty picture never replaces a good one on the server.
    const wxImage picture = m_globe ? m_globe->TakeScreenshot() : wxImage();
    if (picture.IsOk())
        UploadScreenshot(request, picture);
}

void Frame::UploadScreenshot(const FtpUploadRequest& request, const wxImage& picture)
{
    m_networkWorkers.StartFtpUpload(
        {request.m_serverAddress, request.m_username, request.m_password, request.m_fileName, request.m_directory},
        MakePictureEncoder(picture, request.m_imageType));
}

wxString Frame::PhotoRegistration()
{
    return m_information ? m_information->GetRegistration() : wxString();
}

void Frame::SearchForImages(const wxString& registration)
{
    if (m_information)
        m_information->SearchForImages(registration);
}

void Frame::UpdatePicture()
{
    if (m_information)
        m_information->UpdatePicture();
}

void Frame::SetStatusText(const wxString& text, int field)
{
    wxFrame::SetStatusText(text, field);
}
