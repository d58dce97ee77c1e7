// Tests of the network workers at the program's end: a fatal end joins a running upload before the settings go.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "log/EndStep.h"
#include "net/FtpTestSite.h"
#include "net/NetworkWorkers.h"
#include "net/zrFTPUploader.h"
#include "support/ProgramEndRecorder.h"

namespace
{
class NetworkWorkersTest : public FtpSiteTest
{};
} // namespace

TEST_F(NetworkWorkersTest, AnEndOfTheProgramJoinsTheWorkersBeforeTheSettingsAreSaved)
{
    NetworkWorkers workers;
    workers.SetFtpTimeout(3);
    ASSERT_TRUE(workers.StartFtpUpload(Target("stall", "stalled.png"), [](std::string& out) {
        out = "1";
        return true;
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // now waiting for the server
    ASSERT_TRUE(zrFTPUploader::IsUploadRunning());

    ProgramEndRecorder end;
    bool uploadRunningAtSave = true;
    const EndStep saveSettings(EndStepOrder::SaveSettings, "save the settings",
                               [&] { uploadRunningAtSave = zrFTPUploader::IsUploadRunning(); });
    const auto start = std::chrono::steady_clock::now();
    EndProgram(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)); // one time-out at most
    EXPECT_EQ(end.Steps(), (std::vector<std::string>{"join the network workers", "save the settings"}));
    EXPECT_FALSE(uploadRunningAtSave);
    EXPECT_TRUE(workers.IsFtpFinished());
    EXPECT_EQ(end.Codes(), std::vector<int>{1});
}

TEST_F(NetworkWorkersTest, WorkersThatAreGoneLeaveNoEndStep)
{
    {
        NetworkWorkers workers;
    }
    ProgramEndRecorder end;
    EndProgram(0);
    EXPECT_TRUE(end.Steps().empty());
}
