// The window tests' globe view: a config.ini, the test pictures, an 800 x 600 frame holding the view, and answered dialogs.
#pragma once
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/GlobalConfig.h"
#include "db/SQLiteDatabase.h"
#include "globe/EarthTileGrid.h"
#include "globe/SphereGeometry.h"
#include "globe/ui/DefaultViewFont.h"
#include "globe/ui/GLScreen.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "receiver/ReceiverHooks.h"
#include "session/zrDatabase.h"
#include "support/ConfigFixture.h"
#include "support/EventLoopWait.h"
#include "support/GlobeTestTextures.h"
#include "support/ProgramEndRecorder.h"
#include "support/TempDir.h"

// Answers every modal dialog (OK unless told otherwise) and keeps its caption and message.
class AnswerDialogs : public wxModalDialogHook
{
public:
    AnswerDialogs() { Register(); }
    ~AnswerDialogs() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        wxString message;
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
            message = box->GetMessage();
        m_shown.emplace_back(dialog->GetTitle(), message);
        if (m_onShow)
            m_onShow();
        return m_answer;
    }
    void Exit(wxDialog*) override {}
    std::vector<std::pair<wxString, wxString>> m_shown;
    int m_answer = wxID_OK;
    std::function<void()> m_onShow; // runs while the dialog would be shown
};

// An 800 x 600 frame at the top left, shown, holding a globe view over the session
// (none: no aircraft). Layers a test adds before it runs events draw from the first
// frame, after the view's own.
inline GLScreen* OpenGlobeView(wxFrame*& frame, zrDatabase* session)
{
    frame = new wxFrame(nullptr, wxID_ANY, "globe", wxPoint(0, 0), wxDefaultSize);
    auto* view = new GLScreen(frame, session, wxSize(80, 80));
    frame->SetClientSize(800, 600);
    frame->Show();
    return view;
}

inline void CloseGlobeView(wxFrame*& frame, GLScreen*& view)
{
    if (frame)
        frame->Destroy();
    frame = nullptr;
    view = nullptr;
    RunEventsFor(20);
}

// Counts the frames drawn, at the end of each frame's drawing.
class FrameCounter : public GlobeLayer
{
public:
    explicit FrameCounter(int& frames) : m_frames(frames) {}
    void Draw(const GlobeFrameContext&) override { ++m_frames; }

private:
    int& m_frames;
};

// The full tile set is made once per run; each test links it into its folder.
inline const std::string& SharedTextures()
{
    return GlobeTestTextures::SharedFolder();
}

// The cell at the middle of a cell's band and column.
inline LatLon CellCentre(bool lowSpec, int band, int column)
{
    const EarthTileGridSize size = EarthTileGridSizeFor(lowSpec);
    return LatLon{-90 + (band + 0.5) * 180.0 / (size.bandSteps + 1),
                  -180 + (column + 0.5) * 360.0 / (size.columnSteps + 1), 0};
}

// config.ini lines that put the camera straight down over a position.
inline std::string CameraIni(const LatLon& at, double distance)
{
    return wxString::Format("CameraLatitude=%f\nCameraLongitude=%f\nCameraAltitude=%f\nCameraPitch=90\n", at.latitude,
                            at.longitude, distance)
        .ToStdString();
}

inline std::string Describe(const wxColour& c)
{
    return c.GetAsString(wxC2S_CSS_SYNTAX).ToStdString();
}

class GLScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(wxGLCanvas::IsDisplaySupported(GLScreen::DisplayAttributes())); }
    void TearDown() override
    {
        CloseView();
        m_session.reset();
        delete g_database;
        g_database = nullptr;
        DestroyDefaultViewFont();
        m_config.reset();
        ResetReceiverHooks();
    }

    // A config.ini, the textures (own or shared), then a window of 800 x 600 holding the view.
    void StartConfig(const std::string& configIni = "", bool ownTextures = false)
    {
        m_config.emplace(configIni);
        if (ownTextures)
            GlobeTestTextures::Write(m_config->Dir().Path(), 1, 2);
        else
            ASSERT_EQ(symlink((SharedTextures() + "/textures").c_str(), "textures"), 0);
        // Labels are drawn with the label font, as the program loads it at start-up.
        ASSERT_TRUE(GlobeTestTextures::LinkLabelFont("."));
        LoadDefaultViewFont();
    }
    // A receiver session with its live and network lists but no receiver; the view
    // opened afterwards reads them.
    void StartSession()
    {
        m_session = std::make_unique<zrDatabase>(0);
        m_session->m_aircraftList = new zrAircraftList(nullptr);
        m_session->m_networkList = new zrNetworkList(nullptr, m_session->m_aircraftList);
    }
    void OpenView()
    {
        m_view = OpenGlobeView(m_frame, m_session.get());
        m_view->Layers().Add(std::make_unique<FrameCounter>(m_frames));
    }
    void CloseView() { CloseGlobeView(m_frame, m_view); }
    // Asks for frames, one after the other, and runs events until the view has drawn
    // the given number of further frames (as a change of the scene would).
    bool DrawFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const int target = m_frames + 1;
            m_view->RequestFrame();
            if (!RunEventsUntil([&] { return m_frames >= target; }, 10000, 20))
                return false;
        }
        return true;
    }
    // Runs events until the view has drawn one more frame without being asked here:
    // what the test did before must have asked for it.
    bool NextFrameComes()
    {
        const int target = m_frames + 1;
        return RunEventsUntil([&] { return m_frames >= target; }, 5000, 10);
    }
    // Runs events until no frame has been drawn for longer than the renderer is waited
    // for (at most 12 s): a loaded machine draws a frame over many turns of the loop,
    // and one still under way would be counted against what the test does next.
    bool Settle()
    {
        for (int round = 0; round < 20; ++round)
        {
            const int counted = m_frames;
            const long drawn = m_view->FramesDrawn();
            RunEventsFor(600);
            if (m_frames == counted && m_view->FramesDrawn() == drawn)
                return true;
        }
        return false;
    }
    wxColour CentreOf(const wxImage& image, int dx = 0, int dy = 0)
    {
        const int x = image.GetWidth() / 2 + dx;
        const int y = image.GetHeight() / 2 + dy;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    std::optional<ScopedGlobalConfig> m_config;
    std::unique_ptr<zrDatabase> m_session;
    AnswerDialogs m_dialogs;
    ProgramEndRecorder m_end;
    wxFrame* m_frame = nullptr;
    GLScreen* m_view = nullptr;
    int m_frames = 0;
};
