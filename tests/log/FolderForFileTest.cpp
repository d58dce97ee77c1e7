// Making the folder a file is written into: nested folders, folders that exist, failures logged.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "log/FolderForFile.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

// Runs MakeFolderForFile on paths inside a temporary directory and checks the folders left on
// disk, the returned result and the lines logged. IsFolder asks the file system itself, so the
// checks do not rest on the code under test. Each test creates its LogCapture before the calls,
// because a success must log nothing and a failure one line.
bool IsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

TEST(FolderForFile, MakesEveryMissingFolderOfThePath)
{
    TempDir dir;
    LogCapture log;
    EXPECT_TRUE(MakeFolderForFile(dir.File("Database Backups/2026/Qelx.sqb")));
    EXPECT_TRUE(IsFolder(dir.File("Database Backups/2026")));
    EXPECT_FALSE(IsFolder(dir.File("Database Backups/2026/Qelx.sqb"))) << "the file itself is not made";
    // Folders that are there already, and a path without a folder part.
    EXPECT_TRUE(MakeFolderForFile(dir.File("Database Backups/2026/other.sqb")));
    EXPECT_TRUE(MakeFolderForFile(dir.File("top.txt")));
    EXPECT_TRUE(MakeFolderForFile("config.ini"));
    // The trailing slash leaves an empty file name, so c counts as a folder too; the doubled slash
    // and the "." add no folder of their own.
    EXPECT_TRUE(MakeFolderForFile(dir.File("a//b/./c/")));
    EXPECT_TRUE(IsFolder(dir.File("a/b/c")));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FolderForFile, AFolderThatCannotBeMadeIsLogged)
{
    TempDir dir;
    dir.Write("pelorix", "a file where the folder should be");
    LogCapture log;
    EXPECT_FALSE(MakeFolderForFile(dir.File("pelorix/PlanePosition.txt")));
    // Both paths fail at the same component, the regular file pelorix, so the second line names
    // pelorix again and not pelorix/deeper.
    EXPECT_FALSE(MakeFolderForFile(dir.File("pelorix/deeper/PlanePosition.txt")));
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Cannot make the folder \"" + dir.File("pelorix") + "\": File exists");
    EXPECT_EQ(lines[1], lines[0]);
}
