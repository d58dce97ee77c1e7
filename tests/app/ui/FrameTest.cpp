// Window tests of the main window: menus, toolbars, status bar, panes, log pane, globe, splash, timer and shutdown.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>
#include <wx/progdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/CommandIds.h"
#include "app/MainMenuModel.h"
#include "app/MainPanes.h"
#include "app/ProgramIdentity.h"
#include "app/StatusBarModel.h"
#include "app/ToolbarModel.h"
#include "app/ui/ADSBListCtrl.h"
#include "app/ui/Frame.h"
#include "app/ui/ModeACListCtrl.h"
#include "app/ui/NetworkListCtrl.h"
#include "app/ui/Splash.h"
#include "app/ui/SystemLogCtrl.h"
#include "browser/ui/AircraftInformation.h"
#include "browser/ui/AircraftViewer.h"
#include "browser/ui/AircraftViewerFlightsGrid.h"
#include "browser/ui/ReporterCtrl.h"
#include "config/Location.h"
#include "db/SQLiteDatabase.h"
#include "globe/ui/GLScreen.h"
#include "model/zrAircraftList.h"
#include "support/SimProcess.h"
#include "app/ui/FrameFixture.h"
#include "support/ConfigFixture.h"
#include "support/FilePermissions.h"
#include "support/GlobeTestTextures.h"
#include "support/GuiEvents.h"
#include "support/ProgramPaths.h"
#include "support/ScreenPixels.h"
#include "support/TempDir.h"
#include "support/TestLog.h"
#include "app/ui/FrameTestHelpers.h"

namespace
{

// Framework errors (a missing picture, an unknown image type) go to stderr: a log
// dialog would wait for a click that never comes.
class FrameworkLogToStderr : public ::testing::Environment
{
public:
    void SetUp() override
    {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxInitAllImageHandlers();
    }
};
const auto* const g_frameworkLog = ::testing::AddGlobalTestEnvironment(new FrameworkLogToStderr);

// Records the titles of top-level windows as they are shown.
class ShownWindows : public wxEventFilter
{
public:
    ShownWindows() { wxEvtHandler::AddFilter(this); }
    ~ShownWindows() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
        {
            if (auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject()))
            {
                m_titles.push_back(window->GetTitle().ToStdString());
                m_sizes.push_back(window->GetSize());
            }
        }
        return Event_Skip;
    }
    std::vector<std::string> m_titles;
    std::vector<wxSize> m_sizes;
};

// Answers the window's modal dialogs without showing them: the first-run setup with
// a position, every message box with OK. Records the message boxes.
class AnswerModalDialogs : public wxModalDialogHook
{
public:
    AnswerModalDialogs() { Register(); }
    ~AnswerModalDialogs() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        {
            m_messages.push_back(message->GetMessage());
            return wxID_OK;
        }
        auto* latitude = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("EditBoxStartBoxLatitude"));
        auto* longitude = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("EditBoxStartBoxLongitude"));
        if (!latitude || !longitude)
            return wxID_CANCEL;
        latitude->SetValue("51.5");
        longitude->SetValue("-0.25");
        ++m_positionsGiven;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

    std::vector<wxString> m_messages;
    int m_positionsGiven = 0;
};

class FrameTest : public ::testing::Test, protected FrameHarness
{
protected:
    // prepareFolder, when given, changes the working folder before the settings are read.
    void StartFrame(const std::optional<std::string>& configIni = std::nullopt,
                    const std::function<void(const TempDir& folder)>& prepareFolder = {})
    {
        Start(configIni, prepareFolder);
    }
    void TearDown() override { Stop(); }

    // The window made again over a config.ini that holds only the given saved layout,
    // with the simulated receiver started afresh for it.
    void RestartFrameWithLayout(const std::string& layout)
    {
        m_config->Destroy();
        m_config->Dir().Write("config.ini", "FirstRun=0\nLastRunVersion=1.1.4\nPerspective=" + layout + "\n");
        m_config->Build();
        g_globalConfig->FirstRun = false;
        m_sim.reset();
        m_sim.emplace(m_simDir.File("ttyQELX1"), m_simDir.File("sim.log"),
                      std::vector<std::string>{"--aircraft", "5", "--rate", "40", "--duration", "120"});
        m_frame = new Frame(kProgramTitle, wxSize(800, 600));
    }
};

} // namespace

TEST_F(FrameTest, MenuBarMatchesItsData)
{
    StartFrame();
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const auto menus = MainMenuLayout({false, 0});
    ASSERT_EQ(bar->GetMenuCount(), menus.size());
    int checkedItems = 0;
    for (size_t m = 0; m < menus.size(); ++m)
    {
        EXPECT_EQ(bar->GetMenuLabelText(m), menus[m].title);
        std::vector<const MenuItemEntry*> pending;
        for (const auto& item : menus[m].items)
            pending.push_back(&item);
        while (!pending.empty())
        {
            const MenuItemEntry* entry = pending.back();
            pending.pop_back();
            for (const auto& inner : entry->submenu)
                pending.push_back(&inner);
            if (entry->id < 0)
                continue;
            wxMenuItem* item = bar->FindItem(entry->id);
            ASSERT_NE(item, nullptr) << entry->id;
            EXPECT_EQ(item->GetItemLabelText(), entry->label);
            EXPECT_EQ(item->GetHelp(), entry->help);
            EXPECT_EQ(item->IsEnabled(), entry->enabled) << entry->label;
            if (item->IsCheckable())
            {
                EXPECT_EQ(item->IsChecked(), entry->checked) << entry->label;
                ++checkedItems;
            }
        }
    }
    EXPECT_EQ(checkedItems, 3);
    EXPECT_FALSE(m_frame->m_networkListItem->IsEnabled());
    EXPECT_FALSE(m_frame->m_sharingItem->IsChecked());
    EXPECT_TRUE(m_frame->m_mobileItem->IsChecked());
    EXPECT_FALSE(m_frame->m_fixedSiteItem->IsChecked());
}

TEST_F(FrameTest, ToolbarsShowTheirPicturesAndTooltips)
{
    StartFrame();
    auto* radar = dynamic_cast<wxAuiToolBar*>(Pane(kRadarToolbarPane).window);
    ASSERT_NE(radar, nullptr);
    RadarToggleStates allOn{true, true, true, true, true, true, true}; // the first-start defaults
    const auto entries = RadarToolbarLayout(allOn);
    EXPECT_EQ(radar->GetToolCount(), static_cast<int>(entries.size()));
    for (const ToolEntry& entry : entries)
    {
        if (entry.kind == ToolKind::Separator)
            continue;
        wxControl* control = radar->FindControl(entry.id);
        ASSERT_NE(control, nullptr) << entry.id;
        EXPECT_EQ(control->GetToolTipText(), entry.tooltip);
        if (auto* button = dynamic_cast<wxBitmapButton*>(control))
        {
            EXPECT_EQ(button->GetName(), "button");
            EXPECT_TRUE(SamePixels(button->GetBitmapLabel(), entry.picture)) << entry.picture;
        }
    }
    EXPECT_EQ(m_frame->m_ringsButton, radar->FindControl(kIdToggleRings));
    EXPECT_EQ(m_frame->m_airportsButton, radar->FindControl(kIdToggleAirports));
    EXPECT_EQ(m_frame->m_viewButtons[4], radar->FindControl(kIdGoToView1 + 4));
    EXPECT_EQ(m_frame->m_snapshotButton, radar->FindControl(kIdSnapshot));

    ASSERT_NE(m_frame->m_waypointChoice, nullptr);
    EXPECT_EQ(m_frame->m_waypointChoice->GetName(), "choice");
    EXPECT_EQ(m_frame->m_waypointChoice->GetCount(), 1u);
    EXPECT_EQ(m_frame->m_waypointChoice->GetString(0), "Select waypoint:");
    EXPECT_EQ(m_frame->m_waypointChoice->GetSelection(), 0);

    ASSERT_NE(m_frame->m_networkToolbar, nullptr);
    EXPECT_EQ(m_frame->m_networkToolbar->GetName(), "toolbar");
    EXPECT_EQ(m_frame->m_networkToolbar->GetToolBitmapSize(), wxSize(21, 21));
    EXPECT_TRUE(SamePixels(m_frame->m_networkTrailsButton->GetBitmapLabel(), "images/NetworkTrailsOff.bmp"));
    EXPECT_TRUE(SamePixels(m_frame->m_networkLabelsButton->GetBitmapLabel(), "images/NetworkLabelsOff.bmp"));
    EXPECT_EQ(m_frame->m_networkLabelsButton->GetToolTipText(), "Toggle Network Aircraft Labels");
}

TEST_F(FrameTest, ToggleButtonsShowTheStoredStateAndWaypointsTheLocations)
{
    StartFrame("RadarRings=0\nTrails=0\nOutlines=0\n");
    EXPECT_TRUE(SamePixels(m_frame->m_ringsButton->GetBitmapLabel(), "images/RadarRingOff.bmp"));
    EXPECT_TRUE(SamePixels(m_frame->m_trailsButton->GetBitmapLabel(), "images/TrailsOff.bmp"));
    EXPECT_TRUE(SamePixels(m_frame->m_outlinesButton->GetBitmapLabel(), "images/OutlinesOff.bmp"));
    EXPECT_TRUE(SamePixels(m_frame->m_labelsButton->GetBitmapLabel(), "images/LabelsOn.bmp"));
}

TEST_F(FrameTest, StatusBarHasThreeEmptyFields)
{
    StartFrame();
    wxStatusBar* bar = m_frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetName(), "status_line");
    ASSERT_EQ(bar->GetFieldsCount(), 3);
    // At least the laid-out widths; wider where the desktop's font needs it.
    EXPECT_GE(bar->GetStatusWidth(0), 300);
    EXPECT_EQ(bar->GetStatusWidth(1), -1);
    EXPECT_GE(bar->GetStatusWidth(2), 300);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(bar->GetStatusText(i).empty());
    EXPECT_TRUE(bar->HasFlag(wxSTB_SIZEGRIP));
}

TEST_F(FrameTest, PanesByNameOnFirstStart)
{
    LogCapture log;
    StartFrame();
    EXPECT_EQ(m_frame->GetTitle(), "Velmar Skyloom 3D");
    EXPECT_EQ(m_frame->GetName(), "frame");
    EXPECT_EQ(m_frame->GetMinSize(), wxSize(400, 300));

    const auto& entries = MainPaneLayout();
    wxAuiPaneInfoArray& panes = m_frame->m_mgr.GetAllPanes();
    ASSERT_EQ(panes.GetCount(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(panes[i].name, entries[i].name);
        EXPECT_EQ(panes[i].caption, entries[i].caption);
    }
    // Sharing is off on a first start: the network toolbar is hidden as well.
    const std::map<std::string, bool> shown = {
        {"ToolBar", true},          {"NetworkToolBar", false}, {"NetworkListPane", false},
        {"AircraftListPane", true}, {"RadarPane", true},       {"AircraftInformation", true},
        {"Mode-AC Pane", false},    {"SystemLogPane", false},  {"ReporterPane", false},
    };
    for (const auto& [name, visible] : shown)
        EXPECT_EQ(Pane(name.c_str()).IsShown(), visible) << name;

    EXPECT_EQ(Pane(kRadarPane).dock_direction, wxAUI_DOCK_CENTER);
    EXPECT_EQ(Pane(kRadarPane).window, m_frame->m_globe);
    EXPECT_EQ(m_frame->m_globe->GetName(), "Earth");
    EXPECT_EQ(Pane(kInformationPane).window, m_frame->m_information);
    EXPECT_EQ(m_frame->m_information->GetName(), "htmlWindow");
    EXPECT_TRUE(m_frame->m_information->HasFlag(wxHW_SCROLLBAR_AUTO));
    EXPECT_EQ(Pane(kSystemLogPane).window, m_frame->m_logPane);
    EXPECT_EQ(m_frame->m_logPane->GetName(), "control");
    EXPECT_EQ(Pane(kReporterPane).window, m_frame->m_reporter);
    EXPECT_EQ(m_frame->m_reporter->GetName(), "panel");
    EXPECT_EQ(m_frame->m_reporter->GetId(), 6100);
    auto* notebook = dynamic_cast<wxAuiNotebook*>(m_frame->m_reporter->FindWindow(6099));
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 3u);
    EXPECT_EQ(notebook->GetPageText(0), "Aircraft");
    EXPECT_EQ(notebook->GetPageText(1), "Flights");
    EXPECT_EQ(notebook->GetPageText(2), "Sessions");
    ASSERT_NE(m_frame->m_aircraftGrid, nullptr);
    EXPECT_EQ(Pane(kAircraftListPane).window, static_cast<wxWindow*>(m_frame->m_aircraftGrid));
    ASSERT_NE(m_frame->m_networkGrid, nullptr);
    EXPECT_EQ(Pane(kNetworkListPane).window, static_cast<wxWindow*>(m_frame->m_networkGrid));
    ASSERT_NE(m_frame->m_modeACGrid, nullptr);
    EXPECT_EQ(Pane(kModeACPane).window, static_cast<wxWindow*>(m_frame->m_modeACGrid));
    EXPECT_TRUE(Pane(kAircraftListPane).HasMaximizeButton());

    const auto lines = log.Lines();
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(at("Frame"), at("Reporter Initilised"));
    EXPECT_LT(at("Reporter Initilised"), at("Frame End"));
    EXPECT_LT(at("Frame End"), static_cast<long>(lines.size()));
}

TEST_F(FrameTest, SharingOnShowsTheNetworkToolbarAndSetsTheMenus)
{
    StartFrame("SharingEnabled=1\nReceiverMode=1\n");
    EXPECT_TRUE(Pane(kNetworkToolbarPane).IsShown());
    EXPECT_FALSE(Pane(kNetworkListPane).IsShown());
    EXPECT_TRUE(m_frame->m_networkListItem->IsEnabled());
    EXPECT_TRUE(m_frame->m_sharingItem->IsChecked());
    EXPECT_TRUE(m_frame->m_fixedSiteItem->IsChecked());
    EXPECT_FALSE(m_frame->m_mobileItem->IsChecked());
}

TEST_F(FrameTest, GridColumnLabelsFitTheirHeadersAtTheDefaultWidths)
{
    StartFrame(); // a first start: no stored widths
    const std::pair<const char*, wxGrid*> grids[] = {{"aircraft", m_frame->m_aircraftGrid},
                                                     {"network", m_frame->m_networkGrid},
                                                     {"Mode-A/C", m_frame->m_modeACGrid}};
    for (const auto& [name, grid] : grids)
    {
        ASSERT_NE(grid, nullptr);
        wxClientDC dc(grid->GetGridColLabelWindow());
        dc.SetFont(grid->GetLabelFont());
        for (int col = 0; col < grid->GetNumberCols(); ++col)
        {
            const wxString label = grid->GetColLabelValue(col);
            // The label is drawn 2 pixels in from each edge of its header.
            EXPECT_GE(grid->GetColSize(col), dc.GetTextExtent(label).x + 4)
                << name << " grid, column " << col << " \"" << label << "\"";
        }
    }
}

// The status bar's fixed fields and the waypoint choice show their texts whole in the
// desktop's font: the longest tracking text with sharing on, the connection on the
// highest port, "Select waypoint:" and a location's name.
TEST_F(FrameTest, StatusBarFieldsAndTheWaypointChoiceFitTheirTexts)
{
    StartFrame();
    m_frame->m_timer.Stop(); // the texts below stay as they are put
    wxStatusBar* bar = m_frame->GetStatusBar();
    const std::pair<int, wxString> texts[] = {
        {0, "Tracking 12 of 30 Detected Aircraft (5 Network 45%)"},
        {0, WidestStatusText(0)},
        {2, "Connected on COM1 (Fixed Site)"},
        {2, WidestStatusText(2)},
    };
    for (const auto& [field, text] : texts)
    {
        bar->SetStatusText(text, field);
        wxRect rect;
        ASSERT_TRUE(bar->GetFieldRect(field, rect));
        // The text starts a few pixels in from the field's left edge.
        EXPECT_GE(rect.width, bar->GetTextExtent(text).x + 4) << "field " << field << ": \"" << text << "\" is cut";
    }

    wxChoice* choice = m_frame->m_waypointChoice;
    ASSERT_NE(choice, nullptr);
    auto fits = [choice](const wxString& entry) {
        // The entry's text beside the drop-down arrow, as the toolkit lays out a choice.
        choice->InvalidateBestSize();
        return choice->GetSize().x >= choice->GetBestSize().x && choice->GetSize().x > choice->GetTextExtent(entry).x;
    };
    EXPECT_EQ(choice->GetString(0), "Select waypoint:");
    EXPECT_TRUE(fits("Select waypoint:")) << choice->GetSize().x;
    g_globalConfig->m_locations.push_back(new Location("Heathrow Airport Viewing Park", 51.47, -0.45, 0, "", true));
    g_globalConfig->m_locationsChanged = true;
    m_frame->m_timer.Start(100);
    ASSERT_TRUE(RunEventsUntil([&] { return choice->GetCount() == 2; }, 3000));
    EXPECT_TRUE(fits("1: Heathrow Airport Viewing Park")) << choice->GetSize().x;
    const wxRect toolbar = choice->GetParent()->GetRect();
    EXPECT_GE(toolbar.width, choice->GetRect().GetRight()) << "the toolbar cuts the choice";
}

// In a window narrower than the fixed fields want, the fields share the bar: none runs
// past its end or under the size grip, a text is shown whole where the bar has room for
// the texts, and one cut by its field ends in an ellipsis. A wide window gives the
// fields their widths back.
TEST_F(FrameTest, NarrowWindowsStatusFieldsEndInsideTheBarWithEllipses)
{
    StartFrame();
    m_frame->m_timer.Stop(); // the texts below stay as they are put
    wxStatusBar* bar = m_frame->GetStatusBar();
    const int wanted0 = bar->GetStatusWidth(0);
    const int wanted2 = bar->GetStatusWidth(2);
    ASSERT_GT(wanted0 + wanted2, 600);
    struct Case
    {
        int width;
        const char* tracking;
        bool whole; // both texts shown whole; else the tracking text ends in an ellipsis
    };
    const Case cases[] = {
        {wanted0 + wanted2 - 40, "Tracking 12 of 30 Detected Aircraft", true},
        {460, "Tracking 12 of 30 Detected Aircraft (5 Network 45%)", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        bar->SetStatusText(c.tracking, 0);
        bar->SetStatusText("Connected on COM1 (Fixed Site)", 2);
        m_frame->SetSize(c.width, 500);
        ASSERT_TRUE(RunEventsUntil([&] { return bar->GetClientSize().x <= c.width; }, 3000));
        RunEventsFor(200);
        const int end = bar->GetClientSize().x - bar->GetClientSize().y; // the grip's square at the end
        for (int field = 0; field < kStatusFieldCount; ++field)
        {
            wxRect rect;
            ASSERT_TRUE(bar->GetFieldRect(field, rect));
            EXPECT_LE(rect.GetRight(), end) << "field " << field << " runs past the bar, " << rect.GetRight();
            if (field == 1)
                continue;
            const bool fits = rect.width >= bar->GetTextExtent(bar->GetStatusText(field)).x + 4;
            const bool dots = InkEndsInDots(ScreenPixels(bar, rect));
            if (c.whole)
            {
                EXPECT_TRUE(fits && !dots) << "field " << field << " cuts its text, " << rect.width;
            }
            else if (field == 0)
            {
                EXPECT_TRUE(!fits && dots) << "the tracking text is cut without an ellipsis";
            }
        }
    }

    m_frame->SetSize(1200, 700);
    ASSERT_TRUE(RunEventsUntil([&] { return bar->GetStatusWidth(0) == wanted0; }, 3000));
    EXPECT_EQ(bar->GetStatusWidth(1), -1);
    EXPECT_EQ(bar->GetStatusWidth(2), wanted2);
}

TEST_F(FrameTest, SavedLayoutIsRestoredButSharingOffWins)
{
    StartFrame();
    Pane(kNetworkListPane).Show();
    Pane(kModeACPane).Show();
    Pane(kInformationPane).Hide();
    m_frame->m_mgr.Update();
    delete m_frame.get(); // shutdown stores the layout
    m_config->Restart();
    // A receiver that is unplugged and plugged in again between the two runs, so the
    // second run meets a freshly started one.
    m_sim.reset();
    m_sim.emplace(m_simDir.File("ttyQELX1"), m_simDir.File("sim.log"),
                  std::vector<std::string>{"--aircraft", "5", "--rate", "40", "--duration", "120"});
    m_frame = new Frame(kProgramTitle, wxSize(800, 600));
    EXPECT_TRUE(Pane(kModeACPane).IsShown());
    EXPECT_FALSE(Pane(kInformationPane).IsShown());
    EXPECT_FALSE(Pane(kNetworkListPane).IsShown());
    EXPECT_FALSE(Pane(kNetworkToolbarPane).IsShown());
}

TEST_F(FrameTest, ALayoutThatDoesNotNameExactlyThePanesIsIgnored)
{
    StartFrame();
    const wxString saved = m_frame->m_mgr.SavePerspective();
    delete m_frame.get();
    // The aircraft grid's part cut out, and every pane renamed (a layout of another build).
    const int start = saved.Find("name=AircraftListPane;");
    ASSERT_NE(start, wxNOT_FOUND);
    const wxString withoutGrid = saved.Left(start) + saved.Mid(start).AfterFirst('|');
    wxString renamed = saved;
    renamed.Replace("name=", "name=Old");
    for (const wxString& layout : {withoutGrid, renamed})
    {
        SCOPED_TRACE(layout.ToStdString());
        LogCapture log;
        RestartFrameWithLayout(layout.ToStdString());
        EXPECT_TRUE(log.ContainsSubstring("does not name exactly the window's panes")) << "no log line";
        for (const PaneEntry& entry : MainPaneLayout())
        {
            if (entry.kind != PaneKind::NetworkToolbar)
            {
                EXPECT_EQ(Pane(entry.name).IsShown(), entry.shownAtStart) << entry.name;
            }
        }
        ASSERT_TRUE(RunEventsUntil([&] { return m_frame->m_aircraftGrid->IsShownOnScreen(); }, 3000));
        delete m_frame.get(); // stores the layout the window had: the default one
        m_config->Restart();
        EXPECT_NE(g_globalConfig->LoadPerspective(), layout);
        EXPECT_NE(g_globalConfig->LoadPerspective().Find("name=AircraftListPane;"), wxNOT_FOUND);
    }
}

// A saved layout with a pane dragged shut, from before panes kept a least size: the
// information pane beside the aircraft list, or the whole top row under the toolbar.
// Each pane comes back at its least size at least, which the docking manager keeps.
TEST_F(FrameTest, PanesDraggedShutInASavedLayoutComeBackAtTheirLeastSize)
{
    StartFrame();
    const std::string saved = m_frame->m_mgr.SavePerspective().ToStdString();
    delete m_frame.get();
    const size_t topRow = saved.find("dock_size(1,0,0)=");
    ASSERT_NE(topRow, std::string::npos);
    std::string topRowShut = saved;
    topRowShut.replace(topRow, saved.find('|', topRow) - topRow, "dock_size(1,0,0)=3");
    const std::pair<const char*, std::string> layouts[] = {
        {"the information pane shut", WithInformationPaneShut(saved)},
        {"the top row shut", topRowShut},
    };
    for (const auto& [name, layout] : layouts)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(layout, saved);
        RestartFrameWithLayout(layout);
        ASSERT_TRUE(RunEventsUntil([&] { return m_frame->m_information->IsShownOnScreen(); }, 3000));
        RunEventsFor(300);
        for (const PaneEntry& entry : MainPaneLayout())
        {
            const wxAuiPaneInfo& pane = Pane(entry.name);
            if (KeepsALeastSize(entry))
            {
                EXPECT_EQ(pane.min_size, wxSize(kLeastPaneWidth, kLeastPaneHeight))
                    << entry.name << ": " << pane.min_size.x << " x " << pane.min_size.y;
            }
            if (pane.IsShown() && KeepsALeastSize(entry))
            {
                const wxSize size = pane.window->GetSize();
                EXPECT_GE(size.x, kLeastPaneWidth) << entry.name;
                EXPECT_GE(size.y, kLeastPaneHeight) << entry.name;
            }
        }
        delete m_frame.get();
    }
}

TEST_F(FrameTest, TimerRepaintsTheLogAndRemovesTheSplashFromTheFourthTick)
{
    StartFrame();
    ASSERT_NE(m_frame->m_splash, nullptr);
    EXPECT_NE(m_frame->m_splash->m_screen.get(), nullptr);
    EXPECT_TRUE(m_frame->m_timer.IsRunning());
    EXPECT_EQ(m_frame->m_timer.GetInterval(), 100);
    EXPECT_EQ(m_frame->m_heartbeat.m_sharingTicks, 5);
    EXPECT_EQ(m_frame->m_heartbeat.m_minuteTicks, 15);
    ASSERT_TRUE(RunEventsUntil([&] { return m_frame->m_heartbeat.IsInMainPhase(); }, 3000));
    EXPECT_EQ(m_frame->m_splash, nullptr);
    EXPECT_EQ(g_logChanged.load(), 0);
    LogMessage("a line for the pane");
    ASSERT_TRUE(RunEventsUntil([&] { return g_logChanged.load() == 0; }, 1000));
}

TEST_F(FrameTest, SimulatedTrafficFillsTheAircraftGridAndTheStatusBar)
{
    StartFrame();
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Connected on COM1 (Mobile)");
    ASSERT_NE(m_frame->m_aircraftGrid, nullptr);
    // Five simulated aircraft, polled every 600 ms.
    ASSERT_TRUE(RunEventsUntil([&] { return m_frame->m_aircraftGrid->GetNumberRows() == 5; }, 15000))
        << m_frame->m_aircraftGrid->GetNumberRows();
    ASSERT_TRUE(
        RunEventsUntil([&] { return m_frame->GetStatusBar()->GetStatusText(0).StartsWith("Tracking "); }, 3000));
    EXPECT_TRUE(m_frame->GetStatusBar()->GetStatusText(0).EndsWith(" of 5 Detected Aircraft"))
        << m_frame->GetStatusBar()->GetStatusText(0);
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(2), "Connected on COM1 (Mobile)");
    const int hex = m_frame->m_aircraftList->GetColumnPosition(colHex);
    EXPECT_EQ(m_frame->m_aircraftGrid->GetCellValue(0, hex).length(), 6u);
}

TEST_F(FrameTest, EditInTheAircraftGridOpensTheViewerForTheClickedAircraft)
{
    StartFrame();
    ADSBListCtrl* grid = m_frame->m_aircraftGrid;
    ASSERT_TRUE(RunEventsUntil([&] { return grid->GetNumberRows() == 5; }, 15000)) << grid->GetNumberRows();
    const int hexColumn = m_frame->m_aircraftList->GetColumnPosition(colHex);
    const wxString clicked = grid->GetCellValue(2, hexColumn);

    // The viewer is looked at and closed as soon as it opens.
    struct ViewerSeen : wxModalDialogHook
    {
        ViewerSeen() { Register(); }
        ~ViewerSeen() override { Unregister(); }
        int Enter(wxDialog* dialog) override
        {
            auto* viewer = dynamic_cast<AircraftViewer*>(dialog);
            if (!viewer)
                return wxID_NONE;
            m_hex.push_back(viewer->m_hexText->GetValue());
            m_flights.push_back(viewer->m_flightsGrid->GetNumberRows());
            return wxID_CANCEL;
        }
        void Exit(wxDialog*) override {}
        std::vector<wxString> m_hex;
        std::vector<int> m_flights;
    } seen;

    // A right click on the row shows the grid's menu; once it is up, the pointer goes
    // down it until "Edit" lights up, and clicks.
    int highlighted = wxID_NONE;
    grid->Bind(wxEVT_MENU_HIGHLIGHT, [&highlighted](wxMenuEvent& event) {
        highlighted = event.GetMenuId();
        event.Skip();
    });
    wxTimer choose;
    choose.Bind(wxEVT_TIMER, [&highlighted](wxTimerEvent&) {
        wxUIActionSimulator mouse;
        const wxPoint corner = wxGetMousePosition();
        for (int down = 4; down < 200 && highlighted != ADSBListCtrl::kIdEdit; down += 4)
        {
            mouse.MouseMove(corner + wxPoint(40, down));
            for (int i = 0; i < 5 && highlighted != ADSBListCtrl::kIdEdit; ++i)
                wxYield();
        }
        mouse.MouseClick();
    });
    choose.StartOnce(500);
    wxGridEvent rightClick(grid->GetId(), wxEVT_GRID_CELL_RIGHT_CLICK, grid, 2, hexColumn);
    grid->GetEventHandler()->ProcessEvent(rightClick);

    // The next timer tick opens the viewer for the clicked aircraft, with its recorded flight.
    ASSERT_TRUE(RunEventsUntil([&] { return !seen.m_hex.empty(); }, 5000));
    EXPECT_EQ(seen.m_hex, std::vector<wxString>{clicked});
    EXPECT_EQ(seen.m_flights, std::vector<int>{1});
    EXPECT_FALSE(g_globalConfig->m_openViewerRequest);
}

TEST_F(FrameTest, AfterTheFirstRunSetupTheStatusBarShowsTheModeItSent)
{
    StartFrame();
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Connected on COM1 (Mobile)");
    g_globalConfig->FirstRun = true; // the setup runs on the fourth tick
    AnswerModalDialogs dialogs;
    // The setup opens after the fourth tick has returned.
    ASSERT_TRUE(RunEventsUntil([&] { return dialogs.m_positionsGiven > 0; }, 5000));
    EXPECT_TRUE(m_frame->m_heartbeat.IsInMainPhase());
    RunEventsFor(300);
    EXPECT_EQ(dialogs.m_positionsGiven, 1);
    EXPECT_EQ(g_globalConfig->ReceiverMode, 1);
    EXPECT_TRUE(m_frame->m_fixedSiteItem->IsChecked());
    ASSERT_TRUE(RunEventsUntil(
        [&] { return m_frame->GetStatusBar()->GetStatusText(2) == "Connected on COM1 (Fixed Site)"; }, 3000))
        << m_frame->GetStatusBar()->GetStatusText(2);
    EXPECT_TRUE(dialogs.m_messages.empty());
}

// A flight log that is no database and a read-only config.ini: the window comes up,
// tells each once, and leaves both files as they were.
TEST_F(FrameTest, UnwritableFlightLogAndSettingsAreToldOnceAndLeftAlone)
{
    const std::string junk(4096, '\x5a');
    std::string settings;
    ScopedFilePermissions permissions;
    AnswerModalDialogs dialogs;
    LogCapture log;
    StartFrame(std::string("FirstRun=0\nLastRunVersion=1.1.4\n"), [&](const TempDir& folder) {
        settings = TempDir::Read(folder.File("config.ini"));
        chmod(folder.File("config.ini").c_str(), 0444);
        folder.Write("Qelx.sqb", junk);
    });
    ASSERT_TRUE(RunEventsUntil([&] { return dialogs.m_messages.size() >= 2; }, 5000));
    RunEventsFor(2000); // about three fast cycles, each of them polling
    ASSERT_EQ(dialogs.m_messages.size(), 2u);
    EXPECT_NE(dialogs.m_messages[0].Find("Qelx.sqb: file is not a database"), wxNOT_FOUND) << dialogs.m_messages[0];
    EXPECT_NE(dialogs.m_messages[1].Find("config.ini: the file is read-only"), wxNOT_FOUND) << dialogs.m_messages[1];
    g_globalConfig->SaveAll(); // as every toolbar toggle does
    delete m_frame.get();
    m_config->Destroy(); // the exit-time save
    const auto lines = log.Lines();
    // The failure is said once, in the words that name it; the statements that
    // follow find the flight log closed and say nothing more.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Uninitialised, please use ConnectToFile()"), 0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("file is not a database") != std::string::npos; }),
              1)
        << ::testing::PrintToString(lines);
    EXPECT_EQ(TempDir::Read(m_config->Dir().File("Qelx.sqb")), junk);
    EXPECT_EQ(TempDir::Read(m_config->ConfigIniPath()), settings);
    EXPECT_EQ(dialogs.m_messages.size(), 2u);
}

TEST_F(FrameTest, ExitCommandRunsTheShutdownAndStoresTheLayout)
{
    StartFrame();
    wxWeakRef<wxWindow> globe(m_frame->m_globe);
    wxWeakRef<wxWindow> reporter(m_frame->m_reporter);
    ShownWindows shown;
    wxCommandEvent exit(wxEVT_MENU, kIdExit);
    m_frame->GetEventHandler()->ProcessEvent(exit);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_frame; }, 5000));
    EXPECT_FALSE(globe);
    EXPECT_FALSE(reporter);
    ASSERT_FALSE(shown.m_titles.empty());
    EXPECT_EQ(shown.m_titles.back(), "Shutting Down");
    // The session row and every flight of the run were closed.
    {
        SQLiteDatabase db;
        ASSERT_TRUE(db.ConnectToFile("Qelx.sqb"));
        const auto sessions = db.Query("SELECT EndTime FROM Sessions;");
        ASSERT_EQ(sessions.size(), 1u);
        EXPECT_FALSE(sessions[0][0].empty());
        EXPECT_TRUE(db.Query("SELECT FlightID FROM Flights WHERE End IS NULL OR End = '';").empty());
    }
    m_config->Restart(); // the layout reaches config.ini with the exit-time save
    const std::string ini = m_config->ConfigIniText();
    EXPECT_NE(ini.find("Perspective=layout2|name=ToolBar;"), std::string::npos) << ini;
    EXPECT_NE(ini.find("name=ReporterPane;"), std::string::npos) << ini;
}

TEST_F(FrameTest, CloseAfterLayoutResetStoresAnEmptyLayout)
{
    StartFrame();
    m_frame->m_layoutReset = true;
    m_frame->Close(); // the close box
    ASSERT_TRUE(RunEventsUntil([&] { return !m_frame; }, 5000));
    m_config->Restart();
    const std::string ini = m_config->ConfigIniText();
    EXPECT_NE(ini.find("Perspective=\n"), std::string::npos) << ini;
    EXPECT_TRUE(g_globalConfig->LoadPerspective().empty());
}

TEST_F(FrameTest, GlobeShowsTheStarBoxAndTheWindowIsCaptured)
{
    ASSERT_TRUE(wxGLCanvas::IsDisplaySupported(GLScreen::DisplayAttributes()));
    StartFrame();
    // The splash stays on top until the fourth tick; the canvas paints after it has gone.
    ASSERT_TRUE(RunEventsUntil([&] { return m_frame->m_splash == nullptr; }, 5000));
    m_frame->Raise();
    WaitForPaint(m_frame->m_globe);
    const wxImage globe = CaptureWindow(m_frame->m_globe);
    ASSERT_TRUE(globe.IsOk());
    // The test's few tiles lie near the south pole: the middle of the default view
    // shows the star picture.
    const int x = globe.GetWidth() / 2;
    const int y = globe.GetHeight() / 2;
    EXPECT_LT(globe.GetRed(x, y), 40);
    EXPECT_LT(globe.GetGreen(x, y), 40);
    EXPECT_NEAR(globe.GetBlue(x, y), GlobeTestTextures::kStarBlue, 15);

    const wxImage window = CaptureWindow(m_frame);
    ASSERT_TRUE(window.IsOk());
    EXPECT_TRUE(window.SaveFile(SKYLOOM_BINARY_DIR "/app_ui_frame.png", wxBITMAP_TYPE_PNG));
}
