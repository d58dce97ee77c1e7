// Tests of the database backup: a consistent copy while another connection writes, and failures that leave nothing behind.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "db/DatabaseBackup.h"
#include "db/SQLiteDatabase.h"
#include "support/TempDir.h"

namespace
{

// The flight log's shape, enough to show a half-copied file.
void FillLog(SQLiteDatabase& db, int flights)
{
    ASSERT_TRUE(db.Execute("CREATE TABLE Flights (FlightID INTEGER PRIMARY KEY, Callsign TEXT, Notes TEXT);"));
    ASSERT_TRUE(db.Begin());
    for (int i = 0; i < flights; ++i)
        ASSERT_TRUE(db.Execute("INSERT INTO Flights (Callsign, Notes) VALUES (?, ?);",
                               {SqlValue(wxString::Format("CS%05d", i)), SqlValue(wxString('x', 200))}));
    ASSERT_TRUE(db.Commit());
}

std::string OneValue(const std::string& path, const char* sql)
{
    SQLiteDatabase copy;
    if (!copy.ConnectToFile(path))
        return "cannot open";
    const SQLiteRows rows = copy.Query(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0].ToStdString();
}

} // namespace

// The flight log as the program runs it (its write-ahead log on) and as it is should
// the log not start. The other writer lets go of the file between its commits, as every
// program that records does: under the rollback journal, one that held it without a
// break would keep out every reader, this copy among them, as SQLite's locks are made.
TEST(DatabaseBackup, TheCopyPassesTheIntegrityCheckWhileAnotherConnectionKeepsWriting)
{
    for (const bool writeAheadLog : {true, false})
    {
        SCOPED_TRACE(writeAheadLog ? "with the write-ahead log" : "with the rollback journal");
        TempDir dir;
        const std::string live = dir.File("Qelx.sqb");
        SQLiteDatabase program;
        ASSERT_TRUE(program.ConnectToFile(live));
        FillLog(program, 20000);
        if (writeAheadLog)
        {
            ASSERT_TRUE(program.UseWriteAheadLog());
        }

        // A second writer commits ten rows at a time for as long as the backups run.
        // It is stopped and joined however the test ends: a failed assertion must not
        // leave a joinable thread behind, which would abort every test of the binary.
        struct Writer
        {
            std::atomic<bool> stop{false};
            std::atomic<int> commits{0};
            std::thread thread;
            ~Writer()
            {
                stop = true;
                if (thread.joinable())
                    thread.join();
            }
        } writer;
        writer.thread = std::thread([&live, &writer] {
            sqlite3* db = nullptr;
            sqlite3_open(live.c_str(), &db);
            sqlite3_busy_timeout(db, 2000);
            // Bounded in count and time, whatever the copies do.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            for (int round = 0; round < 100000 && !writer.stop && std::chrono::steady_clock::now() < end; ++round)
            {
                if (sqlite3_exec(db,
                                 "BEGIN IMMEDIATE; INSERT INTO Flights (Callsign, Notes) SELECT 'W', Notes FROM "
                                 "Flights LIMIT 10; COMMIT;",
                                 nullptr, nullptr, nullptr) == SQLITE_OK)
                    ++writer.commits;
                else
                    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            sqlite3_close(db);
        });
        for (int n = 0; n < 5; ++n)
        {
            const std::string path = dir.File("Database Backups " + std::to_string(n) + " Qelx.sqb");
            wxString error;
            ASSERT_TRUE(DatabaseBackup::Copy(program, path, error)) << error;
            EXPECT_EQ(OneValue(path, "PRAGMA integrity_check;"), "ok");
            // One committed state: whole rounds of ten only.
            const int rows = std::stoi(OneValue(path, "SELECT COUNT(*) FROM Flights;"));
            EXPECT_EQ((rows - 20000) % 10, 0) << rows;
            EXPECT_NE(access((path + ".part").c_str(), F_OK), 0);
            EXPECT_NE(access((path + "-wal").c_str(), F_OK), 0) << "a backup is one plain file";
        }
        writer.stop = true;
        writer.thread.join();
        EXPECT_GT(writer.commits.load(), 0);
        // The program's own connection goes on recording.
        EXPECT_TRUE(program.Execute("INSERT INTO Flights (Callsign) VALUES ('AFTER');"));
        program.EndWriteAheadLog();
    }
}

TEST(DatabaseBackup, AFullDiskFailsWithItsReasonAndLeavesTheEarlierBackupAlone)
{
    TempDir dir;
    SQLiteDatabase program;
    ASSERT_TRUE(program.ConnectToFile(dir.File("Qelx.sqb")));
    FillLog(program, 5000); // about 1 MB
    const std::string path = dir.Write("backup.sqb", "an earlier backup");

    // Files may grow to 64 kB only, as on a full disk.
    struct rlimit old
    {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    wxString error;
    const bool copied = DatabaseBackup::Copy(program, path, error);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(copied);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempDir::Read(path), "an earlier backup");
    EXPECT_NE(access((path + ".part").c_str(), F_OK), 0);
}

TEST(DatabaseBackup, AMissingFolderOrAClosedLogIsReported)
{
    TempDir dir;
    SQLiteDatabase program;
    wxString error;
    EXPECT_FALSE(DatabaseBackup::Copy(program, dir.File("a.sqb"), error));
    EXPECT_EQ(error, "The flight log is not open.");
    ASSERT_TRUE(program.ConnectToFile(dir.File("Qelx.sqb")));
    FillLog(program, 10);
    error.clear();
    EXPECT_FALSE(DatabaseBackup::Copy(program, dir.File("no such folder/a.sqb"), error));
    EXPECT_FALSE(error.empty());
    // Two backups within one second share a name: the second replaces the first.
    ASSERT_TRUE(DatabaseBackup::Copy(program, dir.File("b.sqb"), error)) << error;
    ASSERT_TRUE(program.Execute("INSERT INTO Flights (Callsign) VALUES ('LATER');"));
    ASSERT_TRUE(DatabaseBackup::Copy(program, dir.File("b.sqb"), error)) << error;
    EXPECT_EQ(OneValue(dir.File("b.sqb"), "SELECT COUNT(*) FROM Flights;"), "11");
}

// The program records in write-ahead mode with the reference file "DataSQL.sqb"
// attached read-only; its backups are still one plain file each, in the ordinary
// journal mode (the header's bytes 18 and 19 are 1 and 1; 2 and 2 name the log).
TEST(DatabaseBackup, ACopyOfALogInWriteAheadModeIsOnePlainFile)
{
    for (const bool withReference : {false, true})
    {
        SCOPED_TRACE(withReference ? "with DataSQL.sqb attached read-only" : "alone");
        TempDir dir;
        const std::string live = dir.File("Qelx.sqb");
        SQLiteDatabase program;
        ASSERT_TRUE(program.ConnectToFile(live));
        if (withReference)
        {
            const std::string reference = dir.File("DataSQL.sqb");
            {
                SQLiteDatabase data;
                ASSERT_TRUE(data.ConnectToFile(reference));
                ASSERT_TRUE(data.Execute("CREATE TABLE AircraftData (AircraftDataID INTEGER PRIMARY KEY, Hex TEXT NOT "
                                         "NULL, Registration TEXT NOT NULL DEFAULT '');"));
                ASSERT_TRUE(data.Execute("INSERT INTO AircraftData (Hex, Registration) VALUES ('400001', 'G-ABCD');"));
            }
            ASSERT_EQ(chmod(reference.c_str(), 0444), 0);
            wxString why;
            ASSERT_TRUE(program.Attach(reference, &why)) << why;
        }
        ASSERT_TRUE(program.UseWriteAheadLog());
        FillLog(program, 10);
        ASSERT_EQ(TempDir::Read(live).substr(18, 2), std::string("\x02\x02", 2)) << "the live log is in write-ahead mode";

        wxString error;
        ASSERT_TRUE(DatabaseBackup::Copy(program, dir.File("copy.sqb"), error)) << error;
        const std::string header = TempDir::Read(dir.File("copy.sqb")).substr(0, 100);
        ASSERT_EQ(header.size(), 100u);
        EXPECT_EQ(header[18], 1);
        EXPECT_EQ(header[19], 1);
        EXPECT_NE(access(dir.File("copy.sqb-wal").c_str(), F_OK), 0);
        EXPECT_NE(access(dir.File("copy.sqb.part").c_str(), F_OK), 0);
        EXPECT_EQ(OneValue(dir.File("copy.sqb"), "PRAGMA main.journal_mode;"), "delete");
        EXPECT_EQ(OneValue(dir.File("copy.sqb"), "SELECT COUNT(*) FROM Flights;"), "10");
        EXPECT_EQ(OneValue(dir.File("copy.sqb"), "SELECT Callsign FROM Flights WHERE FlightID = 10;"), "CS00009");
        // Opening the copy left nothing beside it either.
        EXPECT_NE(access(dir.File("copy.sqb-wal").c_str(), F_OK), 0);
        // The flight log goes on recording in its own mode.
        EXPECT_TRUE(program.UsesWriteAheadLog());
        EXPECT_TRUE(program.Execute("INSERT INTO Flights (Callsign) VALUES ('AFTER');"));
        program.EndWriteAheadLog();
    }
}
