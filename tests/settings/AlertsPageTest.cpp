// Tests of the Alerts page: the alert list as text, the shown file name, the options and the sound file.
#include <gtest/gtest.h>

#include "settings/AlertsPage.h"
#include "settings/FakeSettingsControls.h"
#include "support/ConfigFixture.h"
#include "support/StringLists.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace
{
// Checks the static rules of AlertsPage first and then a page working on fake controls, a fake
// host and a test configuration. Fill copies the configuration into the controls, Changed stores
// one control at once, and Apply and ReadBack turn the list text into keys. ChooseSound takes a
// path from the host's dialog and stores it only if it is a playable wave file. The fakes record
// what the page did, so the tests compare their fields.
TEST(AlertsPageRules, LongPathsShowTheirLastThirtyCharacters)
{
    const wxString thirty(30, 'x');
    EXPECT_EQ(AlertsPage::ShownFileName(thirty), thirty);
    EXPECT_EQ(AlertsPage::ShownFileName("a" + thirty), "..." + thirty);
    EXPECT_EQ(AlertsPage::ShownFileName(""), "");
}

TEST(AlertsPageRules, KeysShowTheirValuesOneALine)
{
    // The number before the underscore is lost in the text, which is why "3_ABCDEF" cannot come
    // back as a "3_" key.
    EXPECT_EQ(AlertsPage::KeysToText(MakeStrings({"2_3C4A21", "3_ABCDEF", "2_"})), "3C4A21\r\nABCDEF\r\n");
    EXPECT_EQ(AlertsPage::KeysToText(wxArrayString()), "");
}

TEST(AlertsPageRules, EachLineBecomesOneHexKeyTakenAsTyped)
{
    // White space is cut at the end of a line but kept at its start, and the case of letters
    // stays. A closing line break adds no further key: "\n\n" gives two empty keys, not three.
    struct Case
    {
        const char* text;
        wxArrayString keys;
    } cases[] = {
        {"3C4A21\r\n\r\nABCDEF ", MakeStrings({"2_3C4A21", "2_", "2_ABCDEF"})},
        {"", MakeStrings({})},
        {" 3c4a21\t\n", MakeStrings({"2_ 3c4a21"})},
        {"\n\n", MakeStrings({"2_", "2_"})},
    };
    for (const Case& c : cases)
    {
        wxArrayString keys = MakeStrings({"2_OLD"});
        AlertsPage::ApplyText(c.text, keys);
        EXPECT_EQ(keys, c.keys) << c.text;
    }
    // Filling and applying unchanged gives the same list when every key is a "2_" key;
    // another number comes back as a hex key.
    wxArrayString keys = MakeStrings({"2_3C4A21", "2_400F00", "3_ABCDEF"});
    AlertsPage::ApplyText(AlertsPage::KeysToText(keys), keys);
    EXPECT_EQ(keys, MakeStrings({"2_3C4A21", "2_400F00", "2_ABCDEF"}));
}

TEST(AlertsPageRules, SoundPathSplitsAtItsLastSlash)
{
    wxString folder, name;
    AlertsPage::SplitSoundPath("/home/u/sounds/bell.wav", folder, name);
    EXPECT_EQ(folder, "/home/u/sounds");
    EXPECT_EQ(name, "bell.wav");
    AlertsPage::SplitSoundPath("bell.wav", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "bell.wav");
}

TEST(AlertsPageRules, OnlyPlayableWaveFilesAreSounds)
{
    TempDir dir;
    wxString reason;
    EXPECT_TRUE(AlertsPage::IsPlayableSound(dir.Write("bell.wav", MakeWav(1, 8000, 16, 80)), &reason)) << reason;
    EXPECT_FALSE(AlertsPage::IsPlayableSound(dir.Write("junk.wav", "RIFF but not a wave file"), &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(AlertsPage::IsPlayableSound(dir.File("missing.wav")));
}
// Shared setup for the page tests: the configuration comes from ConfigFixture, and the page is
// tied to fakes that a test can fill and read.
class AlertsPageTest : public ConfigFixture
{
protected:
    // This body runs after the members are built, so m_page already exists when the values are
    // set. They reach the controls only through Fill.
    AlertsPageTest()
    {
        Config().AlertsSoundFilePath = "/home/user/sounds/alerts/a-rather-long-alert-sound.wav";
        Config().AlertsPlaySounds = 0;
    }

    wxArrayString m_keys = MakeStrings({"2_3C4A21", "2_400F00"});
    FakeControl m_soundFile, m_play, m_overlay, m_flash, m_hexList;
    FakeHost m_host;
    // Members are built in the order of their declaration. The page works on the controls and the
    // host above, so it has to stay below them.
    AlertsPage m_page{Config(), m_host, AlertsPage::Controls{m_soundFile, m_play, m_overlay, m_flash, m_hexList}};
};

TEST_F(AlertsPageTest, FillShowsTheOptionsTheShortenedPathAndTheList)
{
    m_page.Fill();
    EXPECT_EQ(m_hexList.m_text, ""); // no alert list published yet
    // The configuration holds only a pointer to the fixture's list, so what the page applies shows
    // up directly in m_keys.
    Config().m_alertKeys = &m_keys;
    m_page.Fill();
    // The file name has 29 characters, so the last 30 of the path include the slash before it.
    EXPECT_EQ(m_soundFile.m_text, ".../a-rather-long-alert-sound.wav");
    EXPECT_EQ(m_play.m_text, "0");
    EXPECT_EQ(m_overlay.m_text, "1");
    EXPECT_EQ(m_hexList.m_text, "3C4A21\r\n400F00");

    m_play.m_text = "1";
    // Changed is told which control was edited and reads the new value from it, so the text has to
    // be set first.
    m_page.Changed(m_play);
    EXPECT_EQ(Config().AlertsPlaySounds, 1);
    m_soundFile.m_text = "typed";
    m_page.Changed(m_soundFile); // only shows the path
    EXPECT_EQ(Config().AlertsSoundFilePath, "/home/user/sounds/alerts/a-rather-long-alert-sound.wav");

    m_hexList.m_text = "111111\r\n\r\n222222 ";
    m_page.Apply();
    EXPECT_EQ(m_keys, MakeStrings({"2_111111", "2_", "2_222222"}));
    m_hexList.m_text = "333333";
    // ReadBack takes over the list text too, without an Apply before it: one line replaces the
    // three keys.
    m_page.ReadBack();
    EXPECT_EQ(m_keys, MakeStrings({"2_333333"}));
    EXPECT_TRUE(m_page.Validate().empty());
    // m_keys is destroyed before the ConfigFixture base, so the pointer is cleared while both
    // still exist.
    Config().m_alertKeys = nullptr;
}

TEST_F(AlertsPageTest, WithoutAnAlertListApplyChangesNothing)
{
    m_page.Fill();
    m_hexList.m_text = "123456";
    // With a null m_alertKeys, both calls must return without touching a list, although the
    // control holds text.
    m_page.Apply();
    m_page.ReadBack();
    EXPECT_EQ(Config().m_alertKeys, nullptr);
}

TEST_F(AlertsPageTest, OnlyAChosenPlayableWaveFileBecomesTheSound)
{
    const TempDir& dir = m_scopedConfig.Dir();
    const wxString bell = dir.Write("sounds/bell.wav", MakeWav(1, 8000, 16, 80));
    const wxString junk = dir.Write("sounds/junk.wav", "not a wave file");
    m_page.Fill();
    const wxString stored = Config().AlertsSoundFilePath;

    // Each ChooseSound uses up the next path in this order, and an empty path stands for a
    // cancelled dialog.
    m_host.m_paths = {wxString(), junk, bell};
    m_page.ChooseSound(); // cancelled
    // The record joins title, folder, file name and filter with bars, and the filter has a bar of
    // its own. Folder and name are the two parts of the stored path.
    EXPECT_EQ(m_host.m_fileDialogs,
              std::vector<wxString>{"Choose a sound file|/home/user/sounds/alerts|a-rather-long-alert-sound.wav|"
                                    "Wave files (*.wav)|*.wav"});
    EXPECT_EQ(Config().AlertsSoundFilePath, stored);
    m_page.ChooseSound(); // no wave file: refused with a message
    EXPECT_EQ(m_host.m_messages, std::vector<wxString>{"Could not load sound file"});
    EXPECT_EQ(Config().AlertsSoundFilePath, stored);
    EXPECT_EQ(m_soundFile.m_text, ".../a-rather-long-alert-sound.wav");
    // Neither the cancelled nor the refused choice may reach m_sounds. The accepted file is then
    // its single entry.
    EXPECT_TRUE(m_host.m_sounds.empty());
    m_page.ChooseSound();
    EXPECT_EQ(Config().AlertsSoundFilePath, bell);
    // The temporary directory's path is not known beforehand, so the expected text is worked out
    // with ShownFileName.
    EXPECT_EQ(m_soundFile.m_text, AlertsPage::ShownFileName(bell));
    EXPECT_EQ(m_host.m_sounds, std::vector<wxString>{bell});
}
} // namespace
