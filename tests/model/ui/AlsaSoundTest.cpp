// Tests of the ALSA layer behind the alert sound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "model/ui/AlsaSound.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"
#include "support/TestLog.h"

namespace
{

// Plays generated wave files through the ALSA layer and checks how playback ends: by itself, by a
// restart, by destruction or for want of a device. Playback runs on another thread, so the tests
// poll here until it stops or the time is up. The device name is shared by all sounds, so a test
// sets it before playing and the fixture puts it back.
bool WaitUntilStopped(const AlsaSound& sound, int milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (sound.IsPlaying() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asked once more, so a sound that ended during the last sleep still counts as stopped.
    return !sound.IsPlaying();
}

class AlsaSoundTest : public ::testing::Test
{
protected:
    void TearDown() override { AlsaSound::SetDeviceName("default"); }
    TempDir m_dir;
};

TEST_F(AlsaSoundTest, PlaysAWaveFileToTheEndOnItsOwnThread)
{
    // ALSA's null output consumes samples like a device, without hardware.
    AlsaSound::SetDeviceName("null");
    AlsaSound sound;
    ASSERT_TRUE(sound.Create(m_dir.Write("alarm.wav", MakeWav(1, 8000, 16, 800))));
    EXPECT_TRUE(sound.IsOk());
    // The count is shared by all sounds and may already include earlier tests, so only its
    // increase is compared.
    const int before = AlsaSound::CompletedCount();
    EXPECT_TRUE(sound.Play());
    ASSERT_TRUE(WaitUntilStopped(sound, 5000));
    EXPECT_EQ(AlsaSound::CompletedCount(), before + 1);
}

TEST_F(AlsaSoundTest, ANewPlayOrTheDestructorStopsALongSoundQuickly)
{
    AlsaSound::SetDeviceName("null");
    const std::string path = m_dir.Write("long.wav", MakeWav(1, 8000, 16, 8000 * 20)); // 20 s
    // Held by pointer so that the destructor can be run inside the timed stretch.
    auto sound = std::make_unique<AlsaSound>();
    ASSERT_TRUE(sound->Create(path));
    ASSERT_TRUE(sound->Play());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // One limit of 3 seconds covers both the restart and the destructor, far less than the 20
    // seconds of sound.
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(sound->Play()); // restarts
    sound.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(AlsaSoundTest, RefusedFilesGiveNoSound)
{
    AlsaSound sound;
    LogCapture log;
    EXPECT_FALSE(sound.Create(m_dir.File("missing.wav")));
    // Both tags are in place, but the four dots read as a huge size and no chunk follows.
    EXPECT_FALSE(sound.Create(m_dir.Write("text.wav", "RIFF....WAVE")));
    EXPECT_FALSE(sound.IsOk());
    EXPECT_FALSE(sound.Play());
    EXPECT_TRUE(log.ContainsSubstring("text.wav not loaded"));
}

TEST_F(AlsaSoundTest, WithoutAnAudioDeviceItLogsOnceAndGoesOn)
{
    AlsaSound::SetDeviceName("skyloom_no_such_device");
    AlsaSound sound;
    ASSERT_TRUE(sound.Create(m_dir.Write("alarm.wav", MakeWav(1, 8000, 16, 80))));
    LogCapture log;
    for (int i = 0; i < 3; ++i)
    {
        // Play succeeds even without a device, since the failure shows up only during playback.
        EXPECT_TRUE(sound.Play());
        // Each attempt must end before the next begins and before the log is read.
        ASSERT_TRUE(WaitUntilStopped(sound, 5000));
    }
    int lines = 0;
    for (const std::string& line : log.Lines())
        if (line.find("Sound: no audio output") != std::string::npos)
            ++lines;
    EXPECT_LE(lines, 1); // once per run: an earlier test may have logged it already
}

} // namespace
