// End-to-end tests of the receiver link against qelx-sim on a real pseudo-terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <pty.h>
#include <set>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>

#include "receiver/ReceiverCommands.h"
#include "receiver/ReceiverHooks.h"
#include "receiver/ReceiverStatusHandler.h"
#include "receiver/zrUsbReader.h"
#include "support/SimProcess.h"
#include "support/ConfigFixture.h"
#include "support/ProgramEndRecorder.h"
#include "support/TestLog.h"

namespace
{
class ReceiverSim : public ConfigFixture
{
protected:
    ReceiverSim() : m_pattern("SKYLOOM_COM_PATTERN", Dir() + "/com%d")
    {
        ReceiverHooks& hooks = GetReceiverHooks();
        hooks.m_showMessage = [this](const wxString& caption, const wxString& text) {
            m_messages.push_back(caption + "|" + text);
        };
        hooks.m_settleAfterReopen = [](const ReceiverHooks::Pause& pause) { pause(std::chrono::milliseconds(100)); };
    }
    ~ReceiverSim() override { ResetReceiverHooks(); }

    std::string Dir() { return m_scopedConfig.Dir().Path(); }
    std::string Link(int com) { return Dir() + "/com" + std::to_string(com); }
    std::string Log(const std::string& name) { return Dir() + "/" + name + ".log"; }

    // A receiver location at index 0.
    void SetHome(double latitude, double longitude)
    {
        Config().AddLocation("Home", latitude, longitude, 0, "", true);
        Config().m_receiverLocationId = 0;
    }
    // Connects the reader to the simulator at COM n and lets the banner pass.
    void Connect(zrUsbReader& reader, int com)
    {
        reader.SetPort(com);
        ASSERT_EQ(reader.OpenPort(), 1);
    }
    std::vector<ReceiverMessage> PollUntil(zrUsbReader& reader, size_t count, int timeoutMs)
    {
        std::vector<ReceiverMessage> out;
        for (int waited = 0; waited < timeoutMs && out.size() < count; waited += 20)
        {
            for (int i = 0; i < 100000; ++i)
            {
                ReceiverMessage m = reader.ReadMessage();
                if (!m.IsEmpty())
                    out.push_back(m);
                if (!reader.MoreMessages())
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return out;
    }

    ScopedEnvironmentVariable m_pattern;
    ProgramEndRecorder m_end;
    std::vector<wxString> m_messages;
};

int OpenDescriptorCount()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd"))
    {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}
} // namespace

TEST_F(ReceiverSim, DiscoveryFindsCom3AndNeverOpensCom4)
{
    SimProcess com3(Link(3), Log("com3"));
    SimProcess com4(Link(4), Log("com4"));
    LogCapture log;
    zrUsbReader reader;
    EXPECT_EQ(reader.FindReceiverPort(), 3);
    EXPECT_EQ(reader.m_link.m_open, 0); // the probe closes the port again
    EXPECT_TRUE(log.Contains("Find Qelx Port"));
    EXPECT_TRUE(log.Contains("Port COM1 Failed to Open"));
    EXPECT_TRUE(log.Contains("Port COM2 Failed to Open"));
    EXPECT_TRUE(log.Contains("Port COM3 Open"));
    EXPECT_TRUE(log.Contains("Port Open, Looking for Qelx"));
    EXPECT_TRUE(log.Contains("# Velmar Qelx ADS-B receiver\r"));
    EXPECT_TRUE(log.Contains("Found Qelx Port : COM3 "));
    EXPECT_TRUE(com3.WaitForLog("CLOSE", 2000));
    EXPECT_FALSE(com4.LogHas("OPEN"));
    EXPECT_FALSE(log.ContainsSubstring("COM4"));
}

TEST_F(ReceiverSim, ASecondReaderLeavesAReceiverInUseAlone)
{
    SimProcess com3(Link(3), Log("com3"));
    zrUsbReader first;
    ASSERT_EQ(first.FindReceiverPort(), 3);
    Connect(first, 3);
    ASSERT_TRUE(com3.WaitForLog("BANNER", 2000));
    const int opens = com3.LogCount("OPEN");
    const int closes = com3.LogCount("CLOSE");

    // Another copy of the program looks for a receiver: the port in use fails to
    // open, so it is neither reset nor read.
    LogCapture log;
    zrUsbReader second;
    EXPECT_EQ(second.FindReceiverPort(), -1);
    EXPECT_TRUE(log.Contains("Port COM3 Failed to Open"));
    second.SetPort(3);
    EXPECT_EQ(second.OpenPort(), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(com3.LogCount("OPEN"), opens) << "the receiver in use was reset";
    EXPECT_EQ(com3.LogCount("CLOSE"), closes);
    EXPECT_TRUE(first.IsReceiving());
}

TEST_F(ReceiverSim, LateOrForeignBannerIsNotFound)
{
    SimProcess late(Link(1), Log("late"), {"--banner-delay", "1500"});
    SimProcess foreign(Link(2), Log("foreign"), {"--banner", "Velmar Qelx\\r\\n"});
    SimProcess carriage(Link(3), Log("carriage"), {"--banner", "\\r# Velmar Qelx\\r\\n"});
    zrUsbReader reader;
    reader.SetPort(1);
    EXPECT_FALSE(reader.ProbePort());
    reader.SetPort(2);
    EXPECT_FALSE(reader.ProbePort());
    reader.SetPort(3);
    EXPECT_TRUE(reader.ProbePort());
    reader.SetPort(5);
    EXPECT_FALSE(reader.ProbePort()); // nothing there
}

TEST_F(ReceiverSim, FirmwareVersions)
{
    struct Case
    {
        const char* firmware;
        bool passes;
        int version[4];
    } cases[] = {
        {"1.2.2-5", true, {1, 2, 2, 5}}, {"1.2.2", true, {1, 2, 2, 0}}, {"1.2.3-1", false, {}},
        {"1.20.2", false, {}},           {"2.2.2", false, {}},
    };
    int com = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.firmware);
        SimProcess sim(Link(com), Log("fw" + std::to_string(com)), {"--firmware", c.firmware});
        Config().m_firmwareVersion[0] = Config().m_firmwareVersion[1] = 0;
        Config().m_firmwareVersion[2] = Config().m_firmwareVersion[3] = 0;
        m_end.Clear();
        LogCapture log;
        zrUsbReader reader;
        Connect(reader, com++);
        EXPECT_EQ(CheckFirmwareVersion(reader), c.passes);
        EXPECT_EQ(sim.Commands(), std::vector<std::string>{"$!KVZTSTA,*00\\n"});
        if (c.passes)
        {
            EXPECT_TRUE(m_end.Codes().empty());
            EXPECT_TRUE(log.Contains("End Checking Firmware Version Number"));
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(Config().m_firmwareVersion[i], c.version[i]) << i;
        }
        else
        {
            // A wrong firmware ends the program as a failure.
            EXPECT_EQ(m_end.Codes(), std::vector<int>{1});
            EXPECT_TRUE(log.Contains("Receiver firmware version wrong"));
        }
    }
}

TEST_F(ReceiverSim, FirmwareAnswerOnTheThirdAttemptOrNever)
{
    {
        SimProcess sim(Link(1), Log("third"), {"--silent-queries", "2"});
        LogCapture log;
        zrUsbReader reader;
        Connect(reader, 1);
        EXPECT_TRUE(CheckFirmwareVersion(reader));
        int asked = 0;
        for (const auto& l : log.Lines())
            asked += l == "Looking for a reviecer";
        EXPECT_EQ(asked, 3);
        EXPECT_EQ(sim.Commands().size(), 3u);
    }
    {
        SimProcess sim(Link(2), Log("never"), {"--silent"});
        zrUsbReader reader;
        Connect(reader, 2);
        EXPECT_FALSE(CheckFirmwareVersion(reader));
        EXPECT_EQ(sim.Commands().size(), 5u);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], "Message|The reciever is running an incompatable version of the firmware.\n\n"
                                 "Requires: 1.2.2\nCurrent: Receiver didnt respond");
        EXPECT_EQ(m_end.Codes(), std::vector<int>{1});
    }
}

// A receiver that streams traffic puts each answer behind the lines it was already
// sending. Whether its traffic starts with the open, went on while the port was
// closed (and fills the port before the program asks), or its answers come late
// behind it, each start has the firmware answered and the mode confirmed on the
// first or second command.
TEST_F(ReceiverSim, CommandsAreAnsweredByAReceiverThatStreams)
{
    struct Start
    {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Start starts[] = {
        {"traffic from the open", {"--start", "open"}},
        {"traffic that goes on while the port is closed", {"--start", "open", "--keep-sending"}},
        {"answers 200 ms late", {"--start", "open", "--answer-delay", "200"}},
    };
    SetHome(51.5, -0.5);
    int com = 1;
    for (const int rate : {500, 3000, 6000})
        for (const Start& start : starts)
        {
            SCOPED_TRACE(std::to_string(rate) + " messages a second, " + start.name);
            std::vector<std::string> arguments = {"--aircraft", "50", "--rate", std::to_string(rate)};
            arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
            SimProcess sim(Link(com), Log("stream" + std::to_string(com)), arguments);
            // The second start finds the port as the first left it.
            for (int run = 1; run <= 2; ++run)
            {
                SCOPED_TRACE("start " + std::to_string(run));
                const std::vector<std::string> before = sim.Commands();
                {
                    zrUsbReader reader;
                    Connect(reader, com);
                    // The session gives the restarted receiver time; the port fills meanwhile.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                    ASSERT_TRUE(CheckFirmwareVersion(reader));
                    EXPECT_TRUE(SetReceiverMode(reader, true, 51.5f, -0.5f));
                }
                ASSERT_TRUE(SimProcess::WaitFor([&] { return sim.LogCount("CLOSE") == run; }, 3000));
                const std::vector<std::string> all = sim.Commands();
                const std::vector<std::string> sent(all.begin() + static_cast<long>(before.size()), all.end());
                EXPECT_LE(std::count(sent.begin(), sent.end(), "$!KVZTSTA,*00\\n"), 2);
                EXPECT_LE(std::count(sent.begin(), sent.end(), "$!KVZTLOC,1, 051500,-000500,0,*00"), 2);
            }
            EXPECT_TRUE(m_end.Codes().empty());
            EXPECT_TRUE(m_messages.empty());
            ++com;
        }
}

// With the intake reading the port on its own thread, a command sent from the
// window's thread reads its answer from what the intake took: the answer is found,
// the intake goes on reading, and the receiver never drops for want of a reader.
TEST_F(ReceiverSim, CommandsAreAnsweredWhileTheIntakeReads)
{
    SetHome(51.5, -0.5);
    const std::string fifo = Dir() + "/control";
    for (const char* delay : {"0", "200"})
    {
        SCOPED_TRACE(std::string("answers ") + delay + " ms late");
        SimProcess sim(Link(1), Log(std::string("intake") + delay),
                       {"--control", fifo, "--start", "open", "--aircraft", "50", "--rate", "3000", "--answer-delay",
                        delay});
        zrUsbReader reader;
        Connect(reader, 1);
        reader.StartIntake();
        size_t taken = 0;
        // A tick of the window's thread: what the intake took is converted and handed on.
        auto tick = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            reader.ReadWaitingLines();
            for (int i = 0; i < 100000; ++i)
            {
                taken += !reader.ReadMessage().IsEmpty();
                if (!reader.MoreMessages())
                    break;
            }
        };
        for (int i = 0; i < 5; ++i)
            tick();
        ASSERT_TRUE(CheckFirmwareVersion(reader));
        EXPECT_TRUE(SetReceiverMode(reader, true, 51.5f, -0.5f));
        EXPECT_TRUE(SetReceiverMode(reader, false, 51.5f, -0.5f));
        const size_t before = taken;
        for (int i = 0; i < 5; ++i)
            tick();
        EXPECT_GT(taken, before + 100) << "the intake stopped reading after the commands";
        ASSERT_TRUE(SendSimControl(fifo, "counts"));
        ASSERT_TRUE(SimProcess::WaitFor([&] { return sim.LastCounts().dropped >= 0; }, 3000));
        EXPECT_EQ(sim.LastCounts().dropped, 0);
        // Answered at the first attempt, or the second on a loaded machine.
        const std::vector<std::string> commands = sim.Commands();
        EXPECT_LE(std::count(commands.begin(), commands.end(), "$!KVZTSTA,*00\\n"), 2);
        EXPECT_LE(std::count(commands.begin(), commands.end(), "$!KVZTLOC,1, 051500,-000500,0,*00"), 2);
        EXPECT_LE(std::count(commands.begin(), commands.end(), "$!KVZTLOC,0, 051500,-000500,0,*00"), 2);
    }
    EXPECT_TRUE(m_end.Codes().empty());
}

TEST_F(ReceiverSim, LocationCommandArrivesByteForByte)
{
    SimProcess sim(Link(1), Log("loc"));
    LogCapture log;
    zrUsbReader reader;
    Connect(reader, 1);
    EXPECT_TRUE(SetReceiverMode(reader, true, 51.4775f, -0.4614f));
    const std::string command = "$!KVZTLOC,1, 051477,-000461,0,*00";
    EXPECT_EQ(sim.Commands(), std::vector<std::string>{command});
    std::string frame = "01 01";
    for (unsigned char c : command)
    {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", c);
        frame += hex;
    }
    EXPECT_TRUE(sim.LogHas("FRAME " + frame + " 02"));
    EXPECT_TRUE(log.Contains("Local Mode"));
    EXPECT_TRUE(log.Contains("Changing reciever mode. Switched to Local Mode."));

    // Back to global at a position that truncates to zero: the minus sign stays.
    EXPECT_TRUE(SetReceiverMode(reader, false, 0.000005f, -0.000001f));
    EXPECT_EQ(sim.Commands().back(), "$!KVZTLOC,0, 000000,-000000,0,*00");
    EXPECT_TRUE(log.Contains("Changing reciever mode. Switched to Global Mode."));

    // Local mode at no position is refused before anything is sent.
    const size_t sent = sim.Commands().size();
    EXPECT_FALSE(SetReceiverMode(reader, true, 0.000005f, -0.000001f));
    EXPECT_TRUE(log.Contains("Changing reciever mode problem. Position of lat:0, long:0."));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Commands().size(), sent);
}

TEST_F(ReceiverSim, ReceiverThatKeepsItsModeIsGivenUpOn)
{
    SimProcess sim(Link(1), Log("stuck"), {"--mode-behaviour", "fixed", "--mode", "0"});
    LogCapture log;
    zrUsbReader reader;
    Connect(reader, 1);
    EXPECT_FALSE(SetReceiverMode(reader, true, 51.5f, -0.5f));
    EXPECT_EQ(sim.Commands().size(), 5u);
    EXPECT_TRUE(log.Contains("Changing reciever mode problem. Responded with wrong mode."));
    EXPECT_TRUE(log.Contains("Changing reciever problem. Could not change modes."));
}

TEST(LocationCommand, Composition)
{
    EXPECT_EQ(ComposeLocationCommand(true, 51.4775f, -0.4614f), "$!KVZTLOC,1, 051477,-000461,0,*00");
    EXPECT_EQ(ComposeLocationCommand(false, -33.8688f, 151.2093f), "$!KVZTLOC,0,-033868, 151209,0,*00");
    EXPECT_EQ(ComposeLocationCommand(false, 0.0f, 0.0f), "$!KVZTLOC,0, 000000, 000000,0,*00");
    // A damaged stored position gives a command, never undefined arithmetic.
    EXPECT_EQ(ComposeLocationCommand(true, std::numeric_limits<float>::quiet_NaN(), 1e30f).substr(0, 20),
              "$!KVZTLOC,1, 000000,");
}

TEST_F(ReceiverSim, StatusLinesInTheWrongModeAreRepaired)
{
    SimProcess sim(Link(1), Log("check"));
    SetHome(51.4775, -0.4614);
    zrUsbReader reader;
    Connect(reader, 1);
    ReceiverStatusHandler handler(&reader);
    auto status = [](const char* tag, const char* mode, int fields) {
        ReceiverMessage m;
        const char* values[] = {tag, "0", "12", "1.2.2-17", mode, "0", "0", "*00\r", "x"};
        for (int i = 0; i < fields; ++i)
            m.Add(values[i]);
        return m;
    };

    Config().ReceiverMode = 1;
    handler.ReceiverModeCheck(status("$!KVZTSTA", "0", 7)); // too few fields
    handler.ReceiverModeCheck(status("$!KVZTSTA", "1", 8)); // right mode
    EXPECT_TRUE(sim.Commands().empty());
    EXPECT_FALSE(Config().m_clearAircraftList);

    LogCapture log;
    handler.ReceiverModeCheck(status("$!kvztsta", "0", 8)); // lower case is examined
    EXPECT_TRUE(log.Contains("Wrong mode, uploading correct mode."));
    EXPECT_EQ(sim.Commands(), std::vector<std::string>{"$!KVZTLOC,1, 051477,-000461,0,*00"});
    EXPECT_TRUE(Config().m_clearAircraftList);

    // A stored mode other than 0 or 1 is sent as local, so a receiver in local
    // mode is right and the list is left alone.
    Config().m_clearAircraftList = false;
    Config().ReceiverMode = 2;
    handler.ReceiverModeCheck(status("$!KVZTSTA", "1", 8));
    EXPECT_FALSE(Config().m_clearAircraftList);
    EXPECT_EQ(sim.Commands().size(), 1u);

    // Without a receiver location nothing is sent.
    Config().m_receiverLocationId = 5;
    LogCapture missing;
    handler.ReceiverModeCheck(status("$!KVZTSTA", "0", 8));
    EXPECT_TRUE(missing.Contains("Error: Could not get receiver location."));
    EXPECT_TRUE(missing.Contains("Please make sure one is defined in the locations manager."));
    EXPECT_EQ(sim.Commands().size(), 1u);
    EXPECT_FALSE(Config().m_clearAircraftList);
}

TEST_F(ReceiverSim, UnplugAndReplugAreSeenAndReconnectFollows)
{
    const std::string fifo = Dir() + "/control";
    SimProcess sim(Link(3), Log("plug"), {"--control", fifo});
    SetHome(51.4775, -0.4614);
    Config().ReceiverMode = 1;
    zrUsbReader reader;
    Connect(reader, 3);
    EXPECT_TRUE(reader.IsReceiving());

    ASSERT_TRUE(SendSimControl(fifo, "unplug"));
    ASSERT_TRUE(sim.WaitForLog("UNPLUG", 2000));
    EXPECT_TRUE(SimProcess::WaitFor([&] { return !reader.IsReceiving(); }, 2000));

    // No receiver anywhere: the status must not claim a connection, and the
    // lost port is closed.
    Config().m_connectionStatus = "Reconnecting to receiver";
    LogCapture failed;
    EXPECT_FALSE(reader.Reconnect());
    EXPECT_EQ(Config().m_connectionStatus, "Reconnecting to receiver");
    EXPECT_EQ(reader.m_link.m_open, 0);
    EXPECT_EQ(reader.m_link.m_port, nullptr);
    EXPECT_TRUE(failed.Contains("Changing reciever problem. Could not change modes."));
    EXPECT_STREQ(reader.m_portName, "COM25");

    ASSERT_TRUE(SendSimControl(fifo, "replug"));
    ASSERT_TRUE(SimProcess::WaitFor([&] { return sim.LinkExists(); }, 2000));
    LogCapture back;
    EXPECT_FALSE(reader.Reconnect()); // its result is always false
    EXPECT_TRUE(reader.IsReceiving());
    EXPECT_EQ(reader.m_comNumber, 3);
    EXPECT_EQ(Config().m_connectionStatus, "Connected on COM3 (Fixed Site)");
    EXPECT_TRUE(back.Contains("The reciever has become de-synced from the software."));
    EXPECT_TRUE(back.Contains("Do not delete any locations while the reciever is disconnected."));
    EXPECT_TRUE(back.Contains("End Checking Firmware Version Number"));
    EXPECT_EQ(sim.Commands().back(), "$!KVZTLOC,1, 051477,-000461,0,*00");
    EXPECT_TRUE(m_end.Codes().empty());
}

TEST_F(ReceiverSim, ReconnectClosesTheHeldPortFirst)
{
    SimProcess sim(Link(2), Log("held"));
    Config().ReceiverMode = 0;
    zrUsbReader reader;
    Connect(reader, 2);
    // A reconnected link reads through its intake, which holds a wake pipe.
    reader.Reconnect();
    EXPECT_TRUE(reader.m_link.HasIntake());
    const int before = OpenDescriptorCount();
    for (int i = 0; i < 2; ++i)
        reader.Reconnect();
    EXPECT_EQ(OpenDescriptorCount(), before);
    EXPECT_TRUE(reader.IsReceiving());
    EXPECT_EQ(Config().m_connectionStatus, "Connected on COM2 (Mobile)");
    Config().ReceiverMode = 7;
    reader.Reconnect();
    EXPECT_EQ(Config().m_connectionStatus, "Connected on COM2");
}

TEST_F(ReceiverSim, EveryTagBecomesItsRecordAndFeedLine)
{
    const std::string script =
        m_scopedConfig.Dir().Write("tags.txt", "$!KVZTIC,X,2,3,4ca2b1,5,6,KLM123,*00\n"
                                               "$!KVZTPS,3.5,2,3,40621d,12,274,51.47120,-0.45310,0,1,0,x,1,*00\n"
                                               "$!KVZTPA,18.2,2,3,3c6589,35000,51.61234,-0.12345,1,0,1,0,x,*00\n"
                                               "$!KVZTVE,9.9,2,3,4ca2b1,451,93,-1280,*00\n"
                                               "$!KVZTSA,7.1,2,3,400a0b,12000,f6,f7,1,f9,0,1,f12,*00\n"
                                               "$!KVZTSI,2.0,2,3,abcdef,8000,f6,f7,f8,7421,0,1,0,1,*00\n"
                                               "$!KVZTAL,44.0,2,3,a1b2c3,f5,f6,*00\n"
                                               "$!KVZTAC,1,2,3,7000,1,6,12.5,*00\n"
                                               "$!KVZTSTA,0,9,1.2.2-17,1,0,0,*00\n");
    const std::string fifo = Dir() + "/control";
    SimProcess sim(Link(1), Log("tags"), {"--control", fifo, "--script", script, "--start", "control"});
    zrUsbReader reader;
    Connect(reader, 1);
    ASSERT_TRUE(sim.WaitForLog("BANNER", 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    reader.m_link.DrainInput();
    ASSERT_TRUE(SendSimControl(fifo, "start"));
    std::vector<ReceiverMessage> messages = PollUntil(reader, 9, 3000);
    ASSERT_EQ(messages.size(), 9u);

    // Fields 7 to 19 of each record (callsign ... extra with its line end).
    const char* expected[] = {
        "1|4CA2B1|KLM123,,,,,,,,,,,,X\r\n",
        "2|40621D|,,12,274,51.47120,-0.45310,,,0,1,0,1,3.5\r\n",
        "3|3C6589|,35000,,,51.61234,-0.12345,,,1,0,1,0,18.2\r\n",
        "4|4CA2B1|,,451,93,,,-1280,,,,,,\r\n",
        "5|400A0B|,12000,,,,,,,1,,0,1,7.1\r\n",
        "6|ABCDEF|,8000,,,,,,7421,0,1,0,1,2.0\r\n",
        "8|A1B2C3|,,,,,,,,,,,,44.0\r\n",
    };
    for (int i = 0; i < 7; ++i)
    {
        const ReceiverMessage& m = messages[i];
        ASSERT_EQ(m.GetCount(), 20u) << i;
        EXPECT_EQ(m[0], "MSG");
        EXPECT_EQ(m[3], m[5]);
        EXPECT_EQ(m[4], m[6]);
        wxString tail;
        for (size_t f = 7; f < 20; ++f)
            tail += (f > 7 ? "," : "") + m[f];
        EXPECT_EQ(m[1] + "|" + m[2] + "|" + tail, expected[i]) << i;
    }
    EXPECT_EQ(messages[7][0], "$!KVZTAC");
    EXPECT_EQ(messages[8][0], "$!KVZTSTA");

    // Feed lines: every record type but the surface position, 22 fields each,
    // the same text as the record up to its extra field.
    const wxArrayString& feed = Config().m_feedLines;
    ASSERT_EQ(feed.GetCount(), 6u);
    const char* feedTypes[] = {"1", "3", "4", "5", "6", "8"};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_TRUE(feed[i].StartsWith(wxString("MSG,") + feedTypes[i] + ",0,0,")) << feed[i];
        EXPECT_EQ(feed[i].Freq(','), 21) << feed[i];
        EXPECT_TRUE(feed[i].EndsWith("\r\n"));
    }
    EXPECT_TRUE(feed[0].EndsWith(",KLM123,,,,,,,,,,,\r\n"));
    EXPECT_TRUE(feed[2].EndsWith(",,,451,93,,,-1280,,,,,\r\n"));
}

TEST_F(ReceiverSim, TrafficAndNoiseAtFullRate)
{
    // Every tag type from simulated aircraft, then random bytes at line rate.
    {
        SimProcess sim(Link(1), Log("traffic"), {"--aircraft", "12", "--rate", "400", "--start", "open"});
        zrUsbReader reader;
        Connect(reader, 1);
        std::vector<ReceiverMessage> messages = PollUntil(reader, 300, 4000);
        ASSERT_GE(messages.size(), 300u);
        std::set<wxString> types;
        for (const auto& m : messages)
            types.insert(m[0] == "MSG" ? m[1] : m[0]);
        for (const char* t : {"1", "2", "3", "4", "5", "6", "8", "$!KVZTAC"})
            EXPECT_TRUE(types.count(t)) << t;
    }
    {
        SimProcess sim(Link(2), Log("noise"), {"--noise", "11520", "--start", "open"});
        zrUsbReader reader;
        Connect(reader, 2);
        std::vector<ReceiverMessage> messages = PollUntil(reader, 1000000, 1500);
        EXPECT_GT(messages.size(), 10u);
        EXPECT_TRUE(reader.IsReceiving());
    }
}

TEST_F(ReceiverSim, ReplugSendsTheBannerBeforeAnyTraffic)
{
    const std::string fifo = Dir() + "/control";
    SimProcess sim(Link(1), Log("restart"),
                   {"--control", fifo, "--aircraft", "20", "--rate", "4000", "--start", "open"});
    zrUsbReader reader;
    Connect(reader, 1);
    ASSERT_TRUE(sim.WaitForLog("TRAFFIC", 2000));

    ASSERT_TRUE(SendSimControl(fifo, "unplug"));
    ASSERT_TRUE(sim.WaitForLog("UNPLUG", 2000));
    // Traffic keeps running while nothing is plugged in.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(SendSimControl(fifo, "replug"));
    ASSERT_TRUE(SimProcess::WaitFor([&] { return sim.LinkExists(); }, 2000));

    ASSERT_EQ(reader.OpenPort(), 1);
    std::vector<std::string> lines;
    SimProcess::WaitFor(
        [&] {
            for (int i = 0; i < 1000 && lines.size() < 3 && reader.m_link.ReadLine(); ++i)
                lines.push_back(reader.m_link.m_line);
            return lines.size() >= 3;
        },
        2000);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "# Velmar Qelx ADS-B receiver\r");
    // The restarted receiver's traffic follows its banner.
    EXPECT_EQ(lines[1].rfind("$!KVZT", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("$!KVZT", 0), 0u) << lines[2];
}

namespace
{
int CountLines(const std::vector<std::string>& lines, const std::string& line)
{
    int n = 0;
    for (const std::string& l : lines)
        n += l == line;
    return n;
}
} // namespace

// Lines left in the port from before the open (a receiver that went on sending
// while no program read it, or a program that ended without reading them) are
// thrown away, so the probe meets the banner and not ten stale lines.
TEST_F(ReceiverSim, StaleLinesInThePortDoNotHideTheBanner)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> simArguments;
        bool programEndsUnread; // a program had the port open and ended without reading
    } cases[] = {
        {"a receiver that keeps sending", {"--keep-sending", "--start", "control"}, false},
        {"a program that ended without reading", {"--start", "open"}, true},
    };
    int com = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string fifo = Dir() + "/control" + std::to_string(com);
        std::vector<std::string> arguments = {"--control", fifo, "--aircraft", "20", "--rate", "3000"};
        arguments.insert(arguments.end(), c.simArguments.begin(), c.simArguments.end());
        SimProcess sim(Link(com), Log("stale" + std::to_string(com)), arguments);
        if (c.programEndsUnread)
        {
            // It reads the banner and the first traffic, then stops reading and ends.
            const int fd = open(Link(com).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_TRUE(sim.WaitForLog("BANNER", 2000));
            char buffer[4096];
            for (int i = 0; i < 40; ++i)
            {
                while (read(fd, buffer, sizeof buffer) > 0)
                {}
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            close(fd);
        }
        else
        {
            ASSERT_TRUE(SendSimControl(fifo, "start"));
            ASSERT_TRUE(sim.WaitForLog("TRAFFIC", 2000));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        // The lines really wait in the port (counted without taking them).
        {
            const int closes = sim.LogCount("CLOSE");
            const int look = open(Link(com).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(look, 0);
            int waiting = 0;
            ioctl(look, FIONREAD, &waiting);
            close(look);
            EXPECT_GT(waiting, 1000) << "no stale lines to hide the banner";
            ASSERT_TRUE(SimProcess::WaitFor([&] { return sim.LogCount("CLOSE") > closes; }, 2000));
        }
        LogCapture log;
        zrUsbReader reader;
        reader.SetPort(com);
        EXPECT_TRUE(reader.ProbePort());
        EXPECT_TRUE(log.Contains("# Velmar Qelx ADS-B receiver\r"));
        ++com;
    }
}

// The receiver goes on with its old run until the reset takes hold: what comes in
// before the pulse ends is thrown away as well, and the banner is the first line,
// even from a receiver that boots the moment the pulse ends, however late the
// program runs on after it.
TEST_F(ReceiverSim, OpeningDiscardsWhatCameBeforeTheResetEnded)
{
    int master = -1, slave = -1;
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    ASSERT_EQ(openpty(&master, &slave, name, &raw, nullptr), 0);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    ASSERT_EQ(symlink(name, Link(1).c_str()), 0);
    const std::string old = "$!KVZTAL,1.0,0,0,aaaaaa,0,0,*00\r\n";
    for (int i = 0; i < 20; ++i)
        ASSERT_GT(write(master, old.data(), old.size()), 0);

    // Old traffic for the first 40 ms of the pulse (which lasts more than 100 ms).
    std::thread receiver([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
        while (std::chrono::steady_clock::now() < until)
        {
            if (write(master, old.data(), old.size()) < 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    zrUsbReader reader;
    reader.SetPort(1);
    // A pseudo-terminal has no DTR line: the receiver hears the pulse here. Its
    // banner is out when the line drops at the pulse's end, before the program
    // has run on by a single step.
    const std::string banner = "# Velmar Qelx ADS-B receiver\r\n";
    bool dtrOn = false;
    int boots = 0;
    reader.m_link.m_dtrChanged = [&](bool on) {
        if (dtrOn && !on && write(master, banner.data(), banner.size()) == static_cast<ssize_t>(banner.size()))
            ++boots;
        dtrOn = on;
    };
    const int opened = reader.OpenPort();
    receiver.join();
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(boots, 1);
    close(slave);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(reader.m_link.ReadLine());
    EXPECT_STREQ(reader.m_link.m_line, "# Velmar Qelx ADS-B receiver\r");
    EXPECT_FALSE(reader.m_link.ReadLine());
    reader.ClosePort();
    close(master);
}

// A program scheduled late on a loaded machine runs its pulse long after the open.
// A real receiver boots only at the pulse's last edge, so its banner never comes
// before the discard that goes with that edge: the simulated one must keep to that
// too, or the program finds no receiver and asks for a port.
TEST_F(ReceiverSim, AProgramLateThroughItsResetPulseStillFindsTheReceiver)
{
    SimProcess sim(Link(2), Log("late"));
    zrUsbReader reader;
    // Half a second between the pulse's rising edge and its discard: past the
    // banner counted from the open.
    reader.m_link.m_dtrChanged = [](bool on) {
        if (on)
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
    };
    EXPECT_EQ(reader.FindReceiverPort(), 2);
    EXPECT_TRUE(sim.WaitForLog("LATE RESET", 2000));
}

// While the receiver is away every reconnection probes every port: each port's
// failure is logged once, its repeats are counted, and the count is logged when
// that port opens again (or when the reader goes).
TEST_F(ReceiverSim, PortFailuresAreSaidOncePerRunWithTheirCount)
{
    LogCapture log;
    {
        zrUsbReader reader;
        for (int scan = 0; scan < 3; ++scan)
            EXPECT_EQ(reader.FindReceiverPort(), -1);
        for (int n = 1; n <= kHighestComPort; ++n)
            EXPECT_EQ(CountLines(log.Lines(), "Port COM" + std::to_string(n) + " Failed to Open"), 1) << n;

        SimProcess sim(Link(3), Log("back"));
        EXPECT_EQ(reader.FindReceiverPort(), 3);
        const std::vector<std::string> lines = log.Lines();
        auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
        ASSERT_EQ(CountLines(lines, "Port COM3 Failed to Open (2 more times)"), 1);
        EXPECT_LT(at("Port COM3 Failed to Open (2 more times)"), at("Port COM3 Open"));
        EXPECT_EQ(CountLines(lines, "Port COM1 Failed to Open"), 1);
        EXPECT_EQ(CountLines(lines, "Port COM1 Failed to Open (3 more times)"), 0) << "COM1's run goes on";

        // A new run of COM3 starts with its line again.
        sim.Stop();
        reader.SetPort(3);
        EXPECT_EQ(reader.OpenPort(), -1);
        EXPECT_EQ(CountLines(log.Lines(), "Port COM3 Failed to Open"), 2);
    }
    // The reader's end closes the runs that were still going.
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(CountLines(lines, "Port COM1 Failed to Open (3 more times)"), 1);
    EXPECT_EQ(CountLines(lines, "Port COM2 Failed to Open (3 more times)"), 1);
    EXPECT_EQ(CountLines(lines, "Port COM25 Failed to Open (2 more times)"), 1); // not probed once COM3 answered
    EXPECT_EQ(CountLines(lines, "Port COM3 Failed to Open (1 more time)"), 0);
}

// Junk at 10 MB a second: every poll (the queue handed on, then one read) ends
// soon, so the window keeps answering, and the link stays up.
TEST_F(ReceiverSim, AFloodedPortKeepsEveryPollShort)
{
    SimProcess sim(Link(1), Log("flood"), {"--noise", "10000000", "--start", "open"});
    zrUsbReader reader;
    Connect(reader, 1);
    ASSERT_TRUE(sim.WaitForLog("TRAFFIC", 2000));
    double longest = 0;
    size_t messages = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000000; ++i)
        {
            messages += !reader.ReadMessage().IsEmpty();
            if (!reader.MoreMessages())
                break;
        }
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Far above what a poll takes (milliseconds); a reader that keeps taking
    // what the flood sends never comes back at all.
    EXPECT_LT(longest, 1.0);
    EXPECT_GT(messages, 100u);
    EXPECT_TRUE(reader.IsReceiving());
}
