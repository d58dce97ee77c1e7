// Tests of the heartbeat's intake on the whole receiver road: qelx-sim on a pseudo-terminal, the real session and schedule.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/HeartbeatActions.h"
#include "app/HeartbeatSchedule.h"
#include "db/SQLiteDatabase.h"
#include "receiver/zrUsbReader.h"
#include "session/zrDatabase.h"
#include "support/ConfigFixture.h"
#include "support/SimProcess.h"
#include "support/SqliteFileRows.h"

namespace
{
// The window's share of the heartbeat, done by nobody: the receiver road is what is
// looked at.
class NoWindow : public HeartbeatActions
{
public:
    void OpenAircraftViewer(const wxString&) override {}
    void SetWaypointChoices(const wxArrayString&) override {}
    void ApplyListColours() override {}
    void MarkReceiverMode(int) override {}
    void ShowMessage(const wxString&, const wxString&) override {}
    void ResyncGrid(MainGrid) override {}
    bool IsGridShown(MainGrid) override { return false; }
    void RefreshAircraftGrid() override {}
    void RestoreColumnWidths() override {}
    void RunFirstRunSetup() override {}
    void RefreshLogPane() override {}
    bool DestroySplash() override { return false; }
    void UploadSharedPositions() override {}
    void StartFtpUpload(const FtpUploadRequest&) override {}
    wxString PhotoRegistration() override { return wxString(); }
    void SearchForImages(const wxString&) override {}
    void UpdatePicture() override {}
    void SetStatusText(const wxString&, int) override {}
};

class HeartbeatIntakeTest : public ConfigFixture
{
protected:
    HeartbeatIntakeTest() : m_pattern("SKYLOOM_COM_PATTERN", m_scopedConfig.Dir().File("com%d"))
    {
        Config().FirstRun = false;
    }
    void TearDown() override
    {
        m_session.reset();
        delete g_database;
        g_database = nullptr;
    }
    std::string File(const std::string& name) const { return m_scopedConfig.Dir().File(name); }

    ScopedEnvironmentVariable m_pattern;
    std::unique_ptr<zrDatabase> m_session;
};
} // namespace

TEST_F(HeartbeatIntakeTest, ABacklogOnThePortIsHandedOnAtEveryTickUntilItIsGone)
{
    // One identification each of 1,200 aircraft, sent at once when told to.
    constexpr int kAircraft = 1200;
    std::string script;
    for (int i = 0; i < kAircraft; ++i)
    {
        char line[64];
        std::snprintf(line, sizeof line, "$!KVZTIC,5NM,0,0,%06X,0,0,T%05d,*00\n", 0x400000 + i, i);
        script += line;
    }
    m_scopedConfig.Dir().Write("script.txt", script);
    const std::string control = File("control");
    SimProcess sim(File("com1"), File("sim.log"),
                   {"--start", "control", "--control", control, "--script", File("script.txt"), "--script-rate",
                    "100000"});
    m_session = std::make_unique<zrDatabase>(0);
    zrDatabase& session = *m_session;
    session.m_askForPort = nullptr;
    session.ConnectReceiver(nullptr);
    auto* reader = dynamic_cast<zrUsbReader*>(session.m_reader);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(SendSimControl(control, "start"));
    // The whole backlog waits in the reader's queue before the first poll.
    ASSERT_TRUE(SimProcess::WaitFor(
        [&] {
            session.ReadReceiver();
            return reader->m_queue.GetCount() >= static_cast<size_t>(kAircraft);
        },
        20000));

    // A spent budget: every poll hands on its first 16 messages and stops, as a poll
    // on a loaded machine stops after a few.
    session.SetPollBudgetForTests(std::chrono::milliseconds(0));
    NoWindow window;
    HeartbeatSchedule schedule(window, session, Config());
    int tick = 0;
    while (tick < 33)
    {
        ++tick;
        schedule.OnTick();
    }
    // Polls on ticks 9 to 33: the five fast cycles alone would have handed on 80.
    EXPECT_GE(session.CountLiveAircraft(), 20 * 16);
    EXPECT_TRUE(session.MessagesLeft());

    // The rest follows tick by tick (75 polls in all), not one fast cycle at a time (450 ticks).
    while (tick < 120 && session.CountLiveAircraft() < kAircraft)
    {
        ++tick;
        schedule.OnTick();
    }
    EXPECT_EQ(session.CountLiveAircraft(), kAircraft) << "after " << tick << " ticks";
    EXPECT_LT(tick, 100);
    EXPECT_EQ(ReadFileRows(File("Qelx.sqb"), "SELECT COUNT(*) FROM Flights;"),
              (std::vector<std::vector<std::string>>{{std::to_string(kAircraft)}}));
    // Drained: the next poll finds nothing left, and the ticks go back to the fast cycle's pace.
    for (int more = 0; more < 12; ++more)
        schedule.OnTick();
    EXPECT_FALSE(session.MessagesLeft());
}
