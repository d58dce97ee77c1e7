// Tests of the File, Database, Windows and Settings commands' rules: backup names, hex codes, pane toggles, settings pages and receiver mode.
#include <gtest/gtest.h>

#include "app/BackupFileName.h"
#include "app/CommandIds.h"
#include "app/HexCodeEntry.h"
#include "app/PaneToggles.h"
#include "app/SettingsMenuCommands.h"
#include "support/ConfigFixture.h"

TEST(BackupFileName, FolderBelowTheWorkingFolderAndTheTimeInTheName)
{
    // The folder comes back with a closing slash, so a file name can be appended directly. For the
    // root folder the slash is not doubled.
    EXPECT_EQ(BackupFileName::Folder("/home/pat/run"), "/home/pat/run/Database Backups/");
    EXPECT_EQ(BackupFileName::Folder("/"), "/Database Backups/");
    // The constructor takes the day before the month, while the name puts year, month and day in
    // that order: 3 February becomes 02-03. One-digit parts are padded with a zero, so names sort
    // by time.
    const wxDateTime time(3, wxDateTime::Feb, 2011, 14, 5, 6);
    EXPECT_EQ(BackupFileName::FileName(time), "2011-02-03 14-05-06 Qelx.sqb");
    EXPECT_EQ(BackupFileName::StartText("/r/Database Backups/x Qelx.sqb"),
              "Making a database backup to /r/Database Backups/x Qelx.sqb");
}

TEST(HexCodeEntry, SixHexDigitsInAnyCaseAndNothingElse)
{
    struct Case
    {
        const char* typed;
        HexCodeEntry::Result result;
        const char* code;
    };
    // The size is judged before the characters: " 2F35E9" has seven characters and gives WrongSize
    // although the blank is wrong too, while "2F 5E9" has six and gives InvalidCharacter. Blanks
    // at the ends are not trimmed and "0x" is not taken as a prefix. An accepted code comes back
    // in upper case.
    const Case cases[] = {
        {"2f35e9", HexCodeEntry::Result::Ok, "2F35E9"},         {"2F35E9", HexCodeEntry::Result::Ok, "2F35E9"},
        {"000000", HexCodeEntry::Result::Ok, "000000"},         {"2F35E", HexCodeEntry::Result::WrongSize, ""},
        {"2F35E9A", HexCodeEntry::Result::WrongSize, ""},       {"", HexCodeEntry::Result::WrongSize, ""},
        {" 2F35E9", HexCodeEntry::Result::WrongSize, ""},       {"2F35E9 ", HexCodeEntry::Result::WrongSize, ""},
        {"2F35G9", HexCodeEntry::Result::InvalidCharacter, ""}, {"2F 5E9", HexCodeEntry::Result::InvalidCharacter, ""},
        {"0x35E9", HexCodeEntry::Result::InvalidCharacter, ""},
    };
    for (const Case& c : cases)
    {
        // New for each row, so a code from an earlier row cannot pass for this one's.
        wxString code;
        EXPECT_EQ(HexCodeEntry::Check(c.typed, code), c.result) << c.typed;
        // The returned code is compared only for accepted input; the rows for refused input make
        // no claim about it.
        if (c.result == HexCodeEntry::Result::Ok)
        {
            EXPECT_EQ(code, c.code);
        }
    }
    EXPECT_TRUE(HexCodeEntry::MessageFor(HexCodeEntry::Result::WrongSize).StartsWith("Wrong size.\n\n"));
    EXPECT_TRUE(HexCodeEntry::MessageFor(HexCodeEntry::Result::InvalidCharacter).StartsWith("Invalid character."));
    EXPECT_TRUE(HexCodeEntry::MessageFor(HexCodeEntry::Result::Ok).empty());
}

TEST(PaneToggles, EveryWindowsCommandNamesItsPaneAndItsErrorLine)
{
    const std::pair<int, PaneKind> expected[] = {
        {kIdToggleRadarWindow, PaneKind::Globe},       {kIdToggleAircraftList, PaneKind::AircraftGrid},
        {kIdToggleNetworkList, PaneKind::NetworkGrid}, {kIdToggleModeACList, PaneKind::ModeACGrid},
        {kIdToggleReporter, PaneKind::Reporter},       {kIdToggleAircraftInformation, PaneKind::Information},
        {kIdToggleSystemLog, PaneKind::SystemLog},
    };
    for (const auto& [id, pane] : expected)
    {
        const PaneToggle* toggle = FindPaneToggle(id);
        // Asserted, because the next lines read through the pointer.
        ASSERT_NE(toggle, nullptr) << id;
        EXPECT_EQ(toggle->pane, pane);
        EXPECT_TRUE(wxString(toggle->errorLine).EndsWith(" Error")) << toggle->errorLine;
    }
    // errorLine is a C string, so the texts are compared, not the addresses.
    EXPECT_STREQ(FindPaneToggle(kIdToggleAircraftList)->errorLine, "Toggle ASDB List Error");
    // An id without a pane gives null, which a caller must test for before using the result.
    EXPECT_EQ(FindPaneToggle(kIdSpare6041), nullptr);
}

TEST(SettingsMenuCommands, PagesAndReceiverMode)
{
    // Page numbers follow the order of the items in the Settings menu from 0. The separator before
    // the Location Manager is not counted, so that is page 5. A command without a page gives -1.
    EXPECT_EQ(SettingsMenuCommands::PageOfCommand(kIdSettingsDisplay), 0);
    EXPECT_EQ(SettingsMenuCommands::PageOfCommand(kIdSettingsData), 1);
    EXPECT_EQ(SettingsMenuCommands::PageOfCommand(kIdSettingsAirports), 2);
    EXPECT_EQ(SettingsMenuCommands::PageOfCommand(kIdSettingsOutlines), 3);
    EXPECT_EQ(SettingsMenuCommands::PageOfCommand(kIdSettingsAlerts), 4);
    EXPECT_EQ(SettingsMenuCommands::PageOfCommand(kIdLocationManager), 5);
    EXPECT_EQ(SettingsMenuCommands::PageOfCommand(kIdSpare6048), -1);

    ScopedGlobalConfig scoped;
    bool changed = false;
    // Choosing a mode does three things: it stores the number, raises m_applyReceiverMode and
    // reports the change through the last argument.
    SettingsMenuCommands::ChooseReceiverMode(scoped.Config(), 1, changed);
    EXPECT_EQ(scoped->ReceiverMode, 1);
    EXPECT_TRUE(scoped->m_applyReceiverMode);
    EXPECT_TRUE(changed);
    // Lowered by hand, so that the check after the second choice proves that this call raised it
    // again.
    scoped->m_applyReceiverMode = false;
    SettingsMenuCommands::ChooseReceiverMode(scoped.Config(), 0, changed);
    EXPECT_EQ(scoped->ReceiverMode, 0);
    EXPECT_TRUE(scoped->m_applyReceiverMode);
}
