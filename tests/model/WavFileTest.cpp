// Tests of the wave file reader behind the alert sound.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/WavFile.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace
{

// Checks the wave reader on files built in memory by MakeWav, which the tests then alter byte by
// byte at fixed header offsets, and on real files in a temporary folder. The in-memory tests go
// through this helper, which hands the string's bytes and length to the parser, so embedded zero
// bytes survive.
bool ParseText(const std::string& bytes, WavData& out, wxString* reason = nullptr)
{
    return WavFile::Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, reason);
}

TEST(WavFileTest, ReadsEverySupportedPcmLayout)
{
    // Eight channels is accepted here and nine is refused below, which pins the upper limit. The
    // frame count must follow from the layout: 100 frames of 2 channels at 24 bits are 600 bytes,
    // 6 per frame.
    struct Case
    {
        uint16_t channels;
        uint32_t rate;
        uint16_t bits;
    } cases[] = {{1, 8000, 8}, {2, 44100, 16}, {2, 48000, 24}, {1, 96000, 32}, {8, 22050, 16}};
    for (const Case& c : cases)
    {
        WavData wav;
        wxString reason;
        ASSERT_TRUE(ParseText(MakeWav(c.channels, c.rate, c.bits, 100), wav, &reason)) << reason;
        EXPECT_EQ(wav.m_channels, c.channels);
        EXPECT_EQ(wav.m_sampleRate, c.rate);
        EXPECT_EQ(wav.m_bitsPerSample, c.bits);
        EXPECT_EQ(wav.FrameCount(), 100u);
    }
}

TEST(WavFileTest, SkipsOtherChunksAndDropsAPartialFrame)
{
    std::string s = MakeWav(2, 44100, 16, 10);
    // A LIST chunk of odd size (padded) between fmt and data.
    std::string list = std::string("LIST", 4) + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
    // Offset 36 is where the data chunk starts, after 12 bytes of RIFF header and 24 of format
    // chunk. The insertion moves it to 48.
    s.insert(36, list);
    // Three stray bytes at the end of the samples.
    s += "xyz";
    // The size field lies 4 bytes into the moved data chunk, at 52. It now claims 43 bytes; at 4
    // bytes a frame that is 10 whole frames, and the last 3 bytes are dropped.
    PutLittle32(s, 36 + list.size() + 4, 40 + 3);
    // The RIFF size leaves out its own 8-byte header and has to grow with the insertion and the
    // stray bytes.
    PutLittle32(s, 4, static_cast<uint32_t>(s.size() - 8));
    WavData wav;
    wxString reason;
    ASSERT_TRUE(ParseText(s, wav, &reason)) << reason;
    EXPECT_EQ(wav.FrameCount(), 10u);
    EXPECT_EQ(wav.m_samples.size(), 40u);
}

TEST(WavFileTest, RefusesWhatDoesNotFit)
{
    const std::string good = MakeWav(2, 44100, 16, 50);
    struct Case
    {
        const char* what;
        // Takes the string by reference because some cases change its length, not just its bytes.
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"empty", [](std::string& s) { s.clear(); }},
        {"not RIFF", [](std::string& s) { s[0] = 'X'; }},
        {"not WAVE", [](std::string& s) { s[8] = 'X'; }},
        {"RIFF size past end", [](std::string& s) { PutLittle32(s, 4, 0xFFFFFFF0u); }},
        {"data size past end", [](std::string& s) { PutLittle32(s, 40, 0x7FFFFFFFu); }},
        {"format size huge", [](std::string& s) { PutLittle32(s, 16, 0xFFFFFFFFu); }},
        {"format too short", [](std::string& s) { PutLittle32(s, 16, 8); }},
        {"compressed", [](std::string& s) { PutLittle16(s, 20, 2); }},
        {"float", [](std::string& s) { PutLittle16(s, 20, 3); }},
        {"no channels", [](std::string& s) { PutLittle16(s, 22, 0); }},
        {"nine channels", [](std::string& s) { PutLittle16(s, 22, 9); }},
        {"zero rate", [](std::string& s) { PutLittle32(s, 24, 0); }},
        {"12 bits", [](std::string& s) { PutLittle16(s, 34, 12); }},
        {"block align wrong", [](std::string& s) { PutLittle16(s, 32, 3); }},
        {"byte rate wrong", [](std::string& s) { PutLittle32(s, 28, 1234); }},
        {"no data chunk", [](std::string& s) { std::memcpy(&s[36], "junk", 4); }},
        {"no samples", [](std::string& s) { PutLittle32(s, 40, 3); }},
        {"no format chunk", [](std::string& s) { std::memcpy(&s[12], "junk", 4); }},
        {"truncated", [](std::string& s) { s.resize(30); }},
    };
    for (const Case& c : cases)
    {
        // A fresh copy for each case, so that one fault at a time is tested.
        std::string s = good;
        c.spoil(s);
        WavData wav;
        wxString reason;
        EXPECT_FALSE(ParseText(s, wav, &reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
        // A refused file must leave no samples behind, even when the fault is found late.
        EXPECT_TRUE(wav.m_samples.empty()) << c.what;
    }
}

TEST(WavFileTest, LoadsFromDiskAndRefusesMissingFilesAndFolders)
{
    TempDir dir;
    WavData wav;
    EXPECT_TRUE(WavFile::Load(dir.Write("alarm.wav", MakeWav(1, 8000, 8, 800)), wav));
    EXPECT_EQ(wav.FrameCount(), 800u);
    EXPECT_FALSE(WavFile::Load(dir.File("missing.wav"), wav));
    // A folder exists and may even open for reading, so it is a different case from a missing
    // file.
    EXPECT_FALSE(WavFile::Load(dir.Path(), wav));
    EXPECT_FALSE(WavFile::Load(dir.Write("text.wav", "hello"), wav));
}

} // namespace
