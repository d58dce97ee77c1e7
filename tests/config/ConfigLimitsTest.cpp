// Tests of what a damaged config.ini cannot do: texts beyond their maximum, numbers beyond their range, places off the globe, one write per save.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "config/ConfigFile.h"
#include "config/ConfigFileText.h"
#include "support/ConfigFixture.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{
const char* const kSameVersion = "FirstRun=0\nLastRunVersion=1.1.4\n";

// The "Config: " lines of the sections' loads.
std::vector<std::string> ConfigLines(const LogCapture& log)
{
    std::vector<std::string> lines;
    for (const std::string& line : SectionLines(log))
        if (line.rfind("Config: ", 0) == 0)
            lines.push_back(line);
    return lines;
}

// Counts the times a file in a folder is written in full (closed after writing or
// renamed into place) while it lives.
class FileWrites
{
public:
    explicit FileWrites(const std::string& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FileWrites()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool IsWatching() const { return m_fd >= 0; }
    int Count(const std::string& name)
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (int reads = 0; reads < 1000; ++reads)
        {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name == event->name)
                    ++m_count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_count = 0;
};
} // namespace

// Every text setting has its own maximum: a longer text keeps the default and says so;
// a text of exactly the maximum is taken. The settings pages refuse a longer one too.
TEST(ConfigLimitsTest, TextsLongerThanTheirMaximumKeepTheirDefaults)
{
    ScopedGlobalConfig probe;
    int texts = 0;
    for (const ConfigRow& row : probe->Rows())
    {
        if (row.Kind() != ConfigKind::Text)
            continue;
        ++texts;
        SCOPED_TRACE(row.Key());
        ASSERT_GT(row.MaxLength(), 0u);
        const std::string longest(row.MaxLength(), 'x');
        const std::string tooLong(row.MaxLength() + 1, 'x');
        {
            LogCapture log;
            ScopedGlobalConfig config(std::string(kSameVersion) + row.Key() + "=" + tooLong + "\n");
            EXPECT_EQ(ConfigLines(log),
                      std::vector<std::string>{std::string("Config: ") + row.Key() + " is longer than " +
                                               std::to_string(row.MaxLength()) + " characters, kept its default"});
            ConfigTable rows = config->Rows();
            ConfigRow* loaded = rows.Find(row.Key());
            EXPECT_EQ(loaded->GetText(), wxString::FromUTF8(row.DefaultText()));
            EXPECT_EQ(loaded->SetText(tooLong), ConfigCheck::TooLong);
            EXPECT_FALSE(loaded->Explain(ConfigCheck::TooLong).empty());
            EXPECT_EQ(loaded->SetText(longest), ConfigCheck::Ok);
        }
        ScopedGlobalConfig config(std::string(kSameVersion) + row.Key() + "=" + longest + "\n");
        ConfigTable rows = config->Rows();
        EXPECT_EQ(rows.Find(row.Key())->GetText().length(), row.MaxLength());
    }
    EXPECT_EQ(texts, 13);

    // The texts of the lists, the layout and the version, which are no rows of the root group.
    struct Case
    {
        std::string file;
        std::string line;
    } cases[] = {
        {"[Ring/0]\nName=" + std::string(257, 'n') + "\nLatitude=1\n",
         "Config: /Ring/0/Name is longer than 256 characters, kept its default"},
        {"[Ring/0]\nComment=" + std::string(1025, 'c') + "\nLatitude=1\n",
         "Config: /Ring/0/Comment is longer than 1024 characters, kept its default"},
        {"[Outlines/0]\nFilename=" + std::string(4097, 'f') + "\n",
         "Config: /Outlines/0/Filename is longer than 4096 characters, kept its default"},
        {"[Airports/0]\nFilename=" + std::string(4097, 'f') + "\n",
         "Config: /Airports/0/Filename is longer than 4096 characters, kept its default"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        LogCapture log;
        ScopedGlobalConfig config(std::string(kSameVersion) + c.file);
        EXPECT_EQ(ConfigLines(log), std::vector<std::string>{c.line});
    }
    LogCapture log;
    ScopedGlobalConfig config(std::string("FirstRun=0\nLastRunVersion=") + std::string(65, '1') +
                              "\nPerspective=" + std::string(65537, 'p') + "\n");
    EXPECT_TRUE(config->m_upgraded);
    EXPECT_TRUE(config->LoadPerspective().empty());
    EXPECT_TRUE(log.Contains("Config: LastRunVersion is longer than 64 characters, kept its default"));
    EXPECT_TRUE(log.Contains("Config: Perspective is longer than 65536 characters, kept its default"));
    EXPECT_FALSE(log.Contains("Perspective Good"));
}

// Numbers outside what the setting means keep the default and say so; a save writes the default.
TEST(ConfigLimitsTest, JunkNumbersKeepTheirDefaults)
{
    struct Case
    {
        const char* key;
        const char* stored;
        const char* after;
        const char* range;
    } cases[] = {
        {"HideTimeout", "-7", "60", "1 to 10000"},
        {"HideTimeout", "0", "60", "1 to 10000"},
        {"RemovalTimeout", "20000", "120", "30 to 10000"},
        {"TrailTimeout", "-1", "0", "0 to 10000"},
        {"AltitudeUnits", "9", "1", "1 to 5"},
        {"GroundSpeedUnits", "0", "1", "1 to 5"},
        {"VerticalRateUnits", "6", "1", "1 to 5"},
        {"AngleUnits", "4", "1", "1 to 3"},
        {"MarkerType", "7", "4", "0 to 4"},
        {"RingTickInterval", "-3", "8", "0 to 100"},
        {"FTPScreenshotTimeRate", "-1", "5", "0 to 1200"},
        {"FTPScreenshotFileType", "77", "1", "0 to 2"},
        {"ReceiverMode", "3", "0", "0 to 1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        LogCapture log;
        ScopedGlobalConfig config(std::string(kSameVersion) + c.key + "=" + c.stored + "\n");
        EXPECT_EQ(ConfigLines(log), std::vector<std::string>{std::string("Config: ") + c.key + " is out of range " +
                                                             c.range + ", kept its default"});
        ConfigTable rows = config->Rows();
        EXPECT_EQ(rows.Find(c.key)->GetText(), c.after);
        config->SaveAll();
        EXPECT_NE(config.ConfigIniText().find(std::string("\n") + c.key + "=" + c.after + "\n"), std::string::npos);
    }
    // Every minute is a meaning a hand-edited file may give the upload; a settings page offers 1 to 1200.
    ScopedGlobalConfig config(std::string(kSameVersion) + "FTPScreenshotTimeRate=0\n");
    EXPECT_EQ(config->FTPScreenshotTimeRate, 0);
    ConfigTable rows = config->Rows();
    EXPECT_EQ(rows.Find("FTPScreenshotTimeRate")->SetText("0"), ConfigCheck::OutOfRange);
}

// A place whose position is there but no place on the globe is left out, rather than
// put at 0, 0 and saved there; the receiver index follows the places that stay.
TEST(ConfigLimitsTest, PlacesOffTheGlobeAreLeftOut)
{
    struct Case
    {
        const char* latitude;
        const char* longitude;
    } cases[] = {{"nan", "1"}, {"1", "inf"}, {"95", "1"}, {"1", "-181"}, {"north", "1"}, {"1e400", "1"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.latitude) + "," + c.longitude);
        LogCapture log;
        ScopedGlobalConfig config(std::string(kSameVersion) + "[Ring]\nRecieverLocationID=2\n" +
                                  "[Ring/0]\nName=First\nLatitude=10\nLongitude=10\n" +
                                  "[Ring/1]\nName=Junk\nLatitude=" + c.latitude + "\nLongitude=" + c.longitude +
                                  "\n[Ring/1/0]\nRange=50\n" + "[Ring/2]\nName=Home\nLatitude=53.5\nLongitude=-2\n");
        ASSERT_EQ(config->m_locations.size(), 2u);
        EXPECT_EQ(config->m_locations[0]->m_name, "First");
        EXPECT_EQ(config->m_locations[1]->m_name, "Home");
        EXPECT_EQ(config->m_receiverLocationId, 1);
        EXPECT_TRUE(log.Contains("Config: /Ring/1 (Junk) has no place on the globe, left out"));
        config->SaveAll();
        const std::string text = config.ConfigIniText();
        EXPECT_EQ(text.find("Junk"), std::string::npos) << text;
        EXPECT_NE(text.find("RecieverLocationID=1\n"), std::string::npos) << text;
    }

    // The receiver's own place left out: no receiver place, rather than another one.
    LogCapture log;
    ScopedGlobalConfig config(std::string(kSameVersion) + "[Ring]\nRecieverLocationID=0\n" +
                              "[Ring/0]\nName=Home\nLatitude=nan\nLongitude=1\n" +
                              "[Ring/1]\nName=Away\nLatitude=1\nLongitude=1\n");
    ASSERT_EQ(config->m_locations.size(), 1u);
    EXPECT_EQ(config->m_receiverLocationId, -1);
    EXPECT_TRUE(log.Contains("Config: RecieverLocationID 0 names a location left out, using none"));
}

// A line under a key no section knows is kept, as the file format keeps it, and a save
// of everything writes the file once, not once per section; a save that changes nothing
// writes nothing.
TEST(ConfigLimitsTest, ASaveWritesTheFileOnceAndKeepsUnknownLines)
{
    const std::string unknown = "UnknownKey=" + std::string(200000, 'u') + "\n";
    ScopedGlobalConfig config(std::string(kSameVersion) + unknown);
    FileWrites writes(config.Dir().Path());
    ASSERT_TRUE(writes.IsWatching());
    config->HideTimeout = 45;
    config->SaveAll();
    EXPECT_EQ(writes.Count("config.ini"), 1);
    const std::string text = config.ConfigIniText();
    EXPECT_NE(text.find(unknown), std::string::npos);
    EXPECT_NE(text.find("HideTimeout=45\n"), std::string::npos);
    config->SaveAll();
    EXPECT_EQ(writes.Count("config.ini"), 1);

    // A section's own save still writes at once.
    config->AlertsPlaySounds = 0;
    config->AlertSettings::Save();
    EXPECT_EQ(writes.Count("config.ini"), 2);
    EXPECT_NE(config.ConfigIniText().find("AlertsPlaySounds=0\n"), std::string::npos);
}

// A line longer than any setting is stored in (a runaway line) is left out with one log
// line: the settings around it load, and the next save writes the file without it.
TEST(ConfigLimitsTest, ARunawayLineIsLeftOutAndTheRestLoads)
{
    const std::string runaway(ConfigFile::kMaxLineBytes + 1, 'r');
    LogCapture log;
    ScopedGlobalConfig config(std::string(kSameVersion) + "HideTimeout=45\r\nUnknownKey=" + runaway +
                              "\r\nRemovalTimeout=300\r\n[Ring/0]\r\nName=" +
                              std::string(ConfigFile::kMaxLineBytes, 'n') + "\nName=Home\nLatitude=1\nLongitude=2\n");
    EXPECT_EQ(config->HideTimeout, 45);
    EXPECT_EQ(config->RemovalTimeout, 300);
    ASSERT_EQ(config->m_locations.size(), 1u);
    EXPECT_EQ(config->m_locations[0]->m_name, "Home");
    EXPECT_TRUE(log.Contains("Config: " + config.ConfigIniPath() + ": 2 line(s) longer than " +
                             std::to_string(ConfigFile::kMaxLineBytes) + " bytes left out (the first is line 4)"));
    config->SaveAll();
    const std::string text = config.ConfigIniText();
    EXPECT_LT(text.size(), 4096u);
    EXPECT_EQ(text.find("rrrr"), std::string::npos);
    EXPECT_EQ(text.find("UnknownKey"), std::string::npos);
    EXPECT_NE(text.find("RemovalTimeout=300\n"), std::string::npos);
    EXPECT_NE(text.find("Name=Home\n"), std::string::npos);
}

// The text the settings object reads: whatever the line ends, a line over the limit goes
// with its own line end and nothing else.
TEST(ConfigLimitsTest, TheFileTextLeavesOutOnlyLinesOverTheLimit)
{
    struct Case
    {
        std::string file;
        std::string text;
        size_t leftOut;
        size_t first;
    } cases[] = {
        {"a=1\nbb=12345\nc=3", "a=1\nc=3", 1, 2},
        {"a=1\r\nbb=12345\r\nc=3\r\n", "a=1\r\nc=3\r\n", 1, 2},
        {"a=1\rbb=12345\rc=3\r", "a=1\rc=3\r", 1, 2},
        {"bb=12345\n\nbb=12345", "\n", 2, 1},
        {"bb=1234\nbb=1234", "bb=1234\nbb=1234", 0, 0}, // exactly the limit
        {"", "", 0, 0},
    };
    TempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string path = dir.Write("config.ini", c.file);
        ConfigFileText text(wxString::FromUTF8(path), 7, 1000);
        EXPECT_EQ(text.Text(), c.text);
        EXPECT_EQ(text.LeftOut(), c.leftOut);
        EXPECT_EQ(text.FirstLeftOut(), c.first);
        EXPECT_FALSE(text.Cut());
    }
}

// The file as a whole is read up to its limit; a line the limit runs through is not
// taken in part.
TEST(ConfigLimitsTest, TheFileTextStopsAtTheFileLimit)
{
    struct Case
    {
        std::string file;
        std::string text;
        bool cut;
        size_t firstNotRead;
    } cases[] = {
        {"a=1\nb=2\n", "a=1\nb=2\n", false, 0},       // exactly the limit
        {"a=1\nb=2", "a=1\nb=2", false, 0},             // under it, no last line end
        {"a=1\nb=2\nc", "a=1\nb=2\n", true, 3},        // one byte more
        {"a=1\nb=23\nc=3\n", "a=1\n", true, 2},        // the limit runs through line 2
        {"a=1\r\nb=\r\nc=3\r\n", "a=1\r\nb=\r", true, 3}, // ... between the CR and LF of line 2
        {"a=123456789\nb=2\n", "", true, 1},           // a line left out, then the limit
    };
    TempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string path = dir.Write("config.ini", c.file);
        ConfigFileText text(wxString::FromUTF8(path), 7, 8);
        EXPECT_EQ(text.Text(), c.text);
        EXPECT_EQ(text.Cut(), c.cut);
        EXPECT_EQ(text.FirstNotRead(), c.firstNotRead);
        EXPECT_EQ(text.Partial(), c.cut || text.LeftOut() > 0);
    }
}

namespace
{
int CountLinesStartingWith(const LogCapture& log, const std::string& start)
{
    int n = 0;
    for (const std::string& line : log.Lines())
        n += line.rfind(start, 0) == 0;
    return n;
}

// A config.ini beyond the file limit: two settings, unknown keys past the limit, then
// settings that are not read.
std::string OversizedConfigIni()
{
    std::string text = std::string(kSameVersion) + "HideTimeout=45\n";
    for (int i = 0; text.size() <= ConfigFile::kMaxFileBytes; ++i)
        text += "Unknown" + std::to_string(i) + "=" + std::string(1000, 'u') + "\n";
    return text + "RemovalTimeout=300\n[Ring/0]\nName=Home\nLatitude=1\nLongitude=2\n";
}
} // namespace

// A file beyond the limit is read up to it, with one log line; the settings after it
// keep their defaults. The first save keeps the whole file beside it (under a name not
// taken yet) before writing what was read; with no name free, nothing is written.
TEST(ConfigLimitsTest, AnOversizedFileIsReadUpToTheLimitAndKeptWholeBeforeItsFirstSave)
{
    const std::string original = OversizedConfigIni();
    for (const int copiesThere : {0, 1, 10})
    {
        SCOPED_TRACE(copiesThere);
        LogCapture log;
        ScopedGlobalConfig config(original);
        for (int n = 1; n <= copiesThere; ++n)
            config.Dir().Write(n == 1 ? "config.ini.bak" : "config.ini.bak" + std::to_string(n), "earlier copy");
        EXPECT_EQ(config->HideTimeout, 45);
        EXPECT_NE(config->RemovalTimeout, 300);
        EXPECT_TRUE(config->m_locations.empty());
        const std::string cutLine = "Config: " + config.ConfigIniPath() + ": larger than " +
                                    std::to_string(ConfigFile::kMaxFileBytes) + " bytes, read up to line ";
        EXPECT_EQ(CountLinesStartingWith(log, cutLine), 1);

        config->HideTimeout = 46;
        config->SaveAll();
        config->SaveAll();
        const std::string copyName = copiesThere == 0 ? "config.ini.bak" : "config.ini.bak" + std::to_string(copiesThere + 1);
        if (copiesThere < 10)
        {
            EXPECT_EQ(TempDir::Read(config.Dir().File(copyName)), original);
            const std::string text = config.ConfigIniText();
            EXPECT_NE(text.find("HideTimeout=46\n"), std::string::npos);
            EXPECT_EQ(text.find("RemovalTimeout=300\n"), std::string::npos); // not read, so not written
            for (int n = 1; n <= copiesThere; ++n)
                EXPECT_EQ(TempDir::Read(config.Dir().File(n == 1 ? "config.ini.bak" : "config.ini.bak" + std::to_string(n))),
                          "earlier copy");
            // One copy: the file written since holds everything that was read.
            EXPECT_NE(access(config.Dir().File("config.ini.bak" + std::to_string(copiesThere + 2)).c_str(), F_OK), 0);
            EXPECT_EQ(CountLinesStartingWith(log, "Config: " + config.ConfigIniPath() + " was read only in part"), 1);
        }
        else
        {
            EXPECT_EQ(config.ConfigIniText(), original);
            EXPECT_TRUE(log.ContainsSubstring("the settings cannot be saved, " + config.ConfigIniPath() +
                                              ": it was read only in part and no copy of it could be kept"));
        }
        config.Destroy();
        if (copiesThere == 10)
        {
            EXPECT_EQ(config.ConfigIniText(), original);
        }
    }
}
