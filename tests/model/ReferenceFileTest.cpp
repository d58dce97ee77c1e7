// Tests of reading a reference text file once within its limits, and of what is reported about it.
#include <gtest/gtest.h>

#include <wx/convauto.h>
#include <wx/textfile.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "model/ReferenceFile.h"
#include "support/ConfigFixture.h"
#include "support/FilePermissions.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

const ReferenceFileLimits kRoomy = {1 << 20, 1000};

std::vector<wxString> TextFileLines(const std::string& path)
{
    wxTextFile file;
    EXPECT_TRUE(file.Open(wxString::FromUTF8(path), wxConvAuto()));
    std::vector<wxString> lines;
    for (size_t i = 0; i < file.GetLineCount(); ++i)
        lines.push_back(file.GetLine(i));
    return lines;
}

} // namespace

// The lines are those the framework's text file reads, whatever the line ends and encoding.
TEST(ReferenceFileTest, LinesAreThoseOfTheFrameworksTextFile)
{
    TempDir dir;
    const std::string cases[] = {
        "",
        "one",
        "one\n",
        "one\ntwo",
        "a\r\nb\r\n",
        "a\rb\rc",
        "a\r\r\nb\n\r",
        "\n\n\n",
        "\xEF\xBB\xBF"
        "3C4000,3C4FFF,Harbour\n",
        "Caf\xE9,Latin-1 bytes\n",
        "UTF-8 \xC3\xA9t\xC3\xA9\n",
        std::string("with\0nul\nbytes", 14),
        "\xFF\xFE" + std::string("a\0,\0b\0\n\0c\0", 10),
    };
    for (const std::string& bytes : cases)
    {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::string path = dir.Write("ref.csv", bytes);
        ReferenceFile file(wxString::FromUTF8(path), kRoomy);
        EXPECT_TRUE(file.Exists());
        EXPECT_TRUE(file.IsRead());
        EXPECT_FALSE(file.IsCut());
        EXPECT_EQ(file.Lines(), TextFileLines(path));
        EXPECT_TRUE(file.Problem().empty());
    }
}

// A file larger than its limits is read only up to them, never a line in part, and says so.
TEST(ReferenceFileTest, LimitsCutAtALineEnd)
{
    TempDir dir;
    ScopedWorkingDir cwd(dir.Path());
    struct Case
    {
        std::string bytes;
        ReferenceFileLimits limits;
        std::vector<wxString> lines;
        const char* problem;
    } cases[] = {
        {"aaaa\nbbbb\ncccc\n", {15, 10}, {"aaaa", "bbbb", "cccc"}, ""},
        {"aaaa\nbbbb\ncccc\n", {12, 10}, {"aaaa", "bbbb"}, "ref.csv: only its first 12 bytes were read"},
        {"aaaa\r\nbbbb", {7, 10}, {"aaaa"}, "ref.csv: only its first 7 bytes were read"},
        {std::string(100, 'x'), {50, 10}, {}, "ref.csv: only its first 50 bytes were read"},
        {"a\nb\nc\nd", {100, 3}, {"a", "b", "c"}, "ref.csv: only its first 3 rows were read"},
        {"a\nb\nc\n", {100, 3}, {"a", "b", "c"}, ""},
        // A character of two bytes at the limit is not split.
        {"ab\n\xC3\xA9\xC3\xA9\n", {5, 10}, {"ab"}, "ref.csv: only its first 5 bytes were read"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        dir.Write("ref.csv", c.bytes);
        ReferenceFile file("ref.csv", c.limits);
        EXPECT_EQ(file.Lines(), c.lines);
        EXPECT_EQ(file.IsCut(), *c.problem != '\0');
        EXPECT_EQ(file.Problem().BeforeFirst(',').ToStdString(), c.problem);
    }
}

// One log line per file with its name, and the user is told through the configuration.
TEST(ReferenceFileTest, ProblemsAreLoggedOnceWithTheFileAndKeptForTheUser)
{
    ScopedGlobalConfig config;
    config.Dir().Write("hex/Countries.csv", "a\nb\nc\nd\n");
    {
        LogCapture log;
        ReferenceFile file("hex/Countries.csv", {1000, 3});
        file.CountBadRow();
        file.Report();
        const std::string expected = "Reference data: hex/Countries.csv: 1 of 3 rows could not be read; only its "
                                     "first 3 rows were read, the most such a file may hold";
        EXPECT_EQ(log.Lines(), std::vector<std::string>{expected});
        ASSERT_EQ(config->m_referenceDataProblems.size(), 1u);
        EXPECT_EQ("Reference data: " + config->m_referenceDataProblems[0], expected);
    }
    // A sound file, and a missing one, say nothing.
    LogCapture log;
    ReferenceFile("hex/Countries.csv", kRoomy).Report();
    ReferenceFile missing("hex/Missing.csv", kRoomy);
    missing.Report();
    EXPECT_FALSE(missing.Exists());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(config->m_referenceDataProblems.size(), 1u);
}

TEST(ReferenceFileTest, AFileThatCannotBeReadIsReported)
{
    TempDir dir;
    ScopedWorkingDir cwd(dir.Path());
    dir.Write("ref.csv", "a,b\n");
    ASSERT_EQ(chmod(dir.File("ref.csv").c_str(), 0), 0);
    ScopedFilePermissions permissions;
    ReferenceFile file("ref.csv", kRoomy);
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.IsRead());
    EXPECT_TRUE(file.Lines().empty());
    EXPECT_EQ(file.Problem(), "ref.csv: the file cannot be read");
}
