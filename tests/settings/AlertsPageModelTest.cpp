// Tests of the Alerts page's rules: the alert list as text, the shown file name and the sound check.
#include <gtest/gtest.h>

#include "support/StringLists.h"
#include "settings/AlertsPageModel.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace
{
// Calls the static functions of AlertsPageModel directly, with no page, controls or configuration.
// KeysToText and ApplyText are checked one by one and then as a pair, where the text of one
// becomes the input of the other. The sound check needs real files, so that test writes them into
// a temporary directory.
TEST(AlertsPageModel, LongPathsShowTheirLastThirtyCharacters)
{
    const wxString thirty(30, 'x');
    EXPECT_EQ(AlertsPageModel::ShownFileName(thirty), thirty);
    // The limit is exact: 30 characters stay whole, while 31 lose the first one and gain three
    // dots, so 33 are shown.
    EXPECT_EQ(AlertsPageModel::ShownFileName("a" + thirty), "..." + thirty);
    EXPECT_EQ(AlertsPageModel::ShownFileName(""), "");
}

TEST(AlertsPageModel, KeysShowTheirValuesOneALine)
{
    // The two characters of "2_" or "3_" are dropped and line breaks stand only between keys. The
    // text ends in one here because the third value is empty.
    EXPECT_EQ(AlertsPageModel::KeysToText(MakeStrings({"2_3C4A21", "3_ABCDEF", "2_"})), "3C4A21\r\nABCDEF\r\n");
    EXPECT_EQ(AlertsPageModel::KeysToText(wxArrayString()), "");
}

TEST(AlertsPageModel, EachLineBecomesOneHexKeyTakenAsTyped)
{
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
        // The old "2_OLD" must be gone afterwards, so the text replaces the list and is not added
        // to it.
        AlertsPageModel::ApplyText(c.text, keys);
        EXPECT_EQ(keys, c.keys) << c.text;
    }
    // Filling and applying unchanged gives the same list when every key is a "2_" key;
    // another number comes back as a hex key.
    wxArrayString keys = MakeStrings({"2_3C4A21", "2_400F00", "3_ABCDEF"});
    AlertsPageModel::ApplyText(AlertsPageModel::KeysToText(keys), keys);
    EXPECT_EQ(keys, MakeStrings({"2_3C4A21", "2_400F00", "2_ABCDEF"}));
}

TEST(AlertsPageModel, SoundPathSplitsAtItsLastSlash)
{
    wxString folder, name;
    AlertsPageModel::SplitSoundPath("/home/u/sounds/bell.wav", folder, name);
    EXPECT_EQ(folder, "/home/u/sounds");
    EXPECT_EQ(name, "bell.wav");
    AlertsPageModel::SplitSoundPath("bell.wav", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "bell.wav");
}

TEST(AlertsPageModel, OnlyPlayableWaveFilesAreSounds)
{
    TempDir dir;
    wxString reason;
    EXPECT_TRUE(AlertsPageModel::IsPlayableSound(dir.Write("bell.wav", MakeWav(1, 8000, 16, 80)), &reason)) << reason;
    EXPECT_FALSE(AlertsPageModel::IsPlayableSound(dir.Write("junk.wav", "RIFF but not a wave file"), &reason));
    EXPECT_FALSE(reason.empty());
    // The reason pointer may be left out.
    EXPECT_FALSE(AlertsPageModel::IsPlayableSound(dir.File("missing.wav")));
}
} // namespace
