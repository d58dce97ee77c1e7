// The SQLite connection wrapper on real files: open, attach, query, execute, bound values.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "db/SQLiteDatabase.h"
#include "support/FilePermissions.h"
#include "support/OtherReader.h"
#include "support/OtherWriter.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

long CountLines(const LogCapture& log, const std::string& text)
{
    const auto lines = log.Lines();
    return std::count(lines.begin(), lines.end(), text);
}

class SQLiteDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.ConnectToFile(wxString::FromUTF8(m_dir.File("Qelx.sqb")))); }

    TempDir m_dir;
    SQLiteDatabase m_db;
};

TEST(SQLiteDatabaseClosedTest, EveryOperationFailsUntilConnected)
{
    SQLiteDatabase db;
    LogCapture log;
    EXPECT_FALSE(db.TableExists("Aircraft"));
    EXPECT_TRUE(log.Lines().empty()); // silent
    EXPECT_FALSE(db.Execute("CREATE TABLE t (a);"));
    EXPECT_TRUE(log.Contains("Uninitialised, please use ConnectToFile()"));
    EXPECT_TRUE(db.Query("select 1;").empty());
    EXPECT_EQ(db.Insert("INSERT INTO t VALUES(?);", {1}), -1);
    EXPECT_EQ(db.GetLastInsertId(), -1);
    EXPECT_TRUE(db.GetTableInfoNames("t").empty());
    EXPECT_FALSE(db.CheckSQL("select 1;"));
    EXPECT_FALSE(db.Begin());
    db.CreateTables();
    EXPECT_FALSE(db.IsOpen());
}

TEST(SQLiteDatabaseClosedTest, FilesThatCannotBeOpened)
{
    TempDir dir;
    {
        SQLiteDatabase db;
        LogCapture log;
        EXPECT_FALSE(db.ConnectToFile(wxString::FromUTF8(dir.File("no/such/folder/Qelx.sqb"))));
        EXPECT_TRUE(log.Contains("Cannot Open Database"));
        EXPECT_TRUE(log.ContainsSubstring("unable to open database"));
        EXPECT_FALSE(db.Execute("select 1;"));
    }
    {
        // A file that is no database is refused at once, not on its first statement.
        std::string junk(4096, '\x5a');
        SQLiteDatabase db;
        LogCapture log;
        EXPECT_FALSE(db.ConnectToFile(wxString::FromUTF8(dir.Write("junk.sqb", junk))));
        EXPECT_TRUE(log.Contains("Cannot Open Database"));
        EXPECT_TRUE(log.ContainsSubstring("not a database"));
        EXPECT_EQ(TempDir::Read(dir.File("junk.sqb")), junk);
    }
    {
        // A missing file is created.
        SQLiteDatabase db;
        EXPECT_TRUE(db.ConnectToFile(wxString::FromUTF8(dir.File("new.sqb"))));
        EXPECT_TRUE(db.Execute("CREATE TABLE t (a);"));
        EXPECT_TRUE(std::filesystem::exists(dir.File("new.sqb")));
    }
}

// A flight log that cannot be opened is named once, with why; the statements that
// follow fail without a word more, and the file is left as it is.
TEST(SQLiteDatabaseClosedTest, AFlightLogThatCannotBeOpenedIsReportedOnceAndLeftAlone)
{
    const std::string junk(4096, '\x5a');
    struct Case
    {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* cause;
    } const cases[] = {
        {"a file that is no database", [&](const std::string& path) { std::ofstream(path) << junk; },
         "file is not a database"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "unable to open database file (it is a folder)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("Qelx.sqb");
        c.make(path);
        SQLiteDatabase db;
        LogCapture log;
        EXPECT_FALSE(db.ConnectToFile(wxString::FromUTF8(path)));
        const std::string problem = path + ": " + c.cause;
        EXPECT_EQ(db.GetWriteProblem(), problem);
        for (int poll = 0; poll < 100; ++poll)
        {
            EXPECT_FALSE(db.Begin());
            EXPECT_FALSE(db.Execute("INSERT INTO Aircraft (ModeS) VALUES(?);", {"4CA3F1"}));
            EXPECT_EQ(db.Insert("INSERT INTO Sessions (StartTime) VALUES(?);", {"2026/12/14 10:00:00"}), -1);
            EXPECT_TRUE(db.Query("SELECT * FROM Flights;").empty());
            EXPECT_FALSE(db.Commit());
        }
        db.CreateTables();
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Cannot Open Database", "Database: " + problem}));
        if (std::filesystem::is_regular_file(path))
            EXPECT_EQ(TempDir::Read(path), junk);
        else
            EXPECT_TRUE(std::filesystem::is_empty(path));
    }
}

// A flight log that is read-only, or whose folder is: every write fails (none is
// taken for done), the cause is logged once and stays known, the file is untouched.
TEST(SQLiteDatabaseClosedTest, ReadOnlyFlightLogIsReportedOnce)
{
    for (const bool folder : {false, true})
    {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        TempDir dir;
        const std::string path = dir.File("Qelx.sqb");
        {
            SQLiteDatabase db;
            ASSERT_TRUE(db.ConnectToFile(wxString::FromUTF8(path)));
            db.CreateTables();
        }
        const std::string before = TempDir::Read(path);
        ASSERT_EQ(chmod(folder ? dir.Path().c_str() : path.c_str(), folder ? 0555 : 0444), 0);
        {
            ScopedFilePermissions permissions;
            SQLiteDatabase db;
            LogCapture log;
            ASSERT_TRUE(db.ConnectToFile(wxString::FromUTF8(path)));
            EXPECT_EQ(db.GetWriteProblem().empty(), folder) << "a read-only file is known at once";
            for (int poll = 0; poll < 100; ++poll)
            {
                EXPECT_TRUE(db.Begin());
                EXPECT_FALSE(db.Execute("INSERT INTO Aircraft (ModeS) VALUES(?);", {"4CA3F1"}));
                EXPECT_EQ(db.Insert("INSERT INTO Sessions (StartTime) VALUES(?);", {"2026/12/14 10:00:00"}), -1);
                EXPECT_TRUE(db.Commit());
            }
            EXPECT_EQ(CountLines(log, "attempt to write a readonly database"), 1);
            EXPECT_LE(log.Lines().size(), 2u);
            EXPECT_NE(db.GetWriteProblem().Find("Qelx.sqb"), wxNOT_FOUND) << db.GetWriteProblem();
            EXPECT_NE(db.GetWriteProblem().Find(folder ? "folder is read-only" : "file is read-only"), wxNOT_FOUND)
                << db.GetWriteProblem();
            EXPECT_TRUE(db.Query("SELECT ModeS FROM Aircraft;").empty());
        }
        chmod(dir.Path().c_str(), 0755);
        EXPECT_EQ(TempDir::Read(path), before);
    }
}

TEST_F(SQLiteDatabaseTest, ExecuteRunsEveryStatementQueryOnlyTheFirst)
{
    EXPECT_TRUE(m_db.Execute("CREATE TABLE t (a, b); INSERT INTO t VALUES(1, NULL);"));
    SQLiteRows rows = m_db.Query("SELECT a, b FROM t; INSERT INTO t VALUES(2, 2);");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], ""); // NULL reads as empty text
    EXPECT_EQ(m_db.Query("SELECT count(*) FROM t;")[0][0], "1");
    EXPECT_TRUE(m_db.Query("SELECT a FROM t WHERE a = 5;").empty());

    SQLiteRows nulls = m_db.Query("SELECT NULL, NULL, NULL;");
    ASSERT_EQ(nulls.size(), 1u);
    EXPECT_EQ(nulls[0], wxArrayString(3, std::vector<wxString>(3).data()));
    EXPECT_EQ(m_db.Query("SELECT 1.5, -7, 'x';")[0], wxArrayString(3, std::vector<wxString>{"1.5", "-7", "x"}.data()));
}

TEST_F(SQLiteDatabaseTest, FailuresAreLoggedWithSQLiteText)
{
    LogCapture log;
    EXPECT_FALSE(m_db.Execute("INSERT INTO missing VALUES(1);"));
    EXPECT_TRUE(log.Contains("no such table: missing"));

    LogCapture queryLog;
    EXPECT_TRUE(m_db.Query("SELECT * FROM missing;").empty());
    EXPECT_TRUE(queryLog.Contains("no such table: missing"));

    EXPECT_FALSE(m_db.CheckSQL("SELEC 1"));
    EXPECT_TRUE(m_db.CheckSQL("SELECT 1"));
    EXPECT_FALSE(m_db.TableExists("missing"));
    EXPECT_TRUE(m_db.GetTableInfoNames("missing").empty());

    LogCapture countLog;
    EXPECT_FALSE(m_db.Execute("SELECT ?, ?;", {1}));
    EXPECT_TRUE(countLog.ContainsSubstring("fewer values than placeholders"));
}

// Values go in as bound parameters and come back byte for byte.
TEST_F(SQLiteDatabaseTest, AwkwardTextsStoreAndReadBackUnchanged)
{
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (id integer PRIMARY KEY, v varchar(20));"));
    wxString junk;
    for (int c = 1; c < 256; ++c)
        junk += wxUniChar(c);
    const wxString texts[] = {
        "O'Hare",     "it''s", "'); DROP TABLE t; --",     "100% %s %d %q",
        "\"quoted\"", junk,    wxString('x', 10000) + "'", wxString::FromUTF8("Zürich — 東京"),
        "",
    };
    for (const wxString& text : texts)
    {
        int64_t id = m_db.Insert("INSERT INTO t (id, v) VALUES(NULL, ?);", {text});
        ASSERT_GT(id, 0);
        SQLiteRows rows = m_db.Query("SELECT v FROM t WHERE id = ?;", {SqlValue(static_cast<long long>(id))});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(rows[0][0] == text) << text.Left(40);
    }
    EXPECT_TRUE(m_db.TableExists("t"));

    // Numbers, doubles and NULL keep their kinds.
    SQLiteRows typed = m_db.Query("SELECT typeof(?), typeof(?), typeof(?), typeof(?), ?;",
                                  {SqlValue(42), SqlValue(2.5), SqlValue(), SqlValue("7"), SqlValue(51.4775)});
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0][0], "integer");
    EXPECT_EQ(typed[0][1], "real");
    EXPECT_EQ(typed[0][2], "null");
    EXPECT_EQ(typed[0][3], "text");
    EXPECT_EQ(typed[0][4], "51.4775");
}

TEST_F(SQLiteDatabaseTest, ATextTableReadsWhatTheRowsRead)
{
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a, b, c);"));
    ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES ('O''Hare', 51.4775, NULL), (7, '', CAST(X'5AFC72696368' AS TEXT)), "
                             "(?, -0.5, 'x');",
                             {wxString::FromUTF8("Zürich — 東京")}));
    const wxString sql = "SELECT a, b, c FROM t WHERE rowid >= ? ORDER BY rowid;";
    const SQLiteRows rows = m_db.Query(sql, {SqlValue(1)});
    SQLiteTextTable table;
    ASSERT_TRUE(m_db.Query(sql, {SqlValue(1)}, table));
    ASSERT_EQ(table.GetRowCount(), 3u);
    ASSERT_EQ(table.GetColumnCount(), 3u);
    // A table with room made beforehand, and a text read into a string that held another.
    SQLiteTextTable reserved;
    reserved.Reserve(100, 3, 64);
    ASSERT_TRUE(m_db.Query(sql, {SqlValue(1)}, reserved));
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
        {
            EXPECT_TRUE(table.Text(r, c) == rows[r][c]) << r << "," << c << ": " << rows[r][c];
            wxString into = "an earlier text";
            reserved.ReadText(r, c, into);
            EXPECT_TRUE(into == rows[r][c]) << r << "," << c << ": " << into;
        }
    // Bytes that are not UTF-8 read as Latin-1, as in the rows.
    EXPECT_TRUE(table.Text(1, 2) == wxString::FromUTF8("Zürich"));
    // Beyond the table: empty.
    EXPECT_EQ(table.Text(3, 0), "");
    EXPECT_EQ(table.Text(0, 3), "");

    // More rows of the same width go after these; of another width, none.
    SQLiteTextTable more;
    ASSERT_TRUE(m_db.Query(sql, {SqlValue(3)}, more));
    table.Append(more);
    ASSERT_EQ(table.GetRowCount(), 4u);
    EXPECT_EQ(table.Text(3, 2), "x");
    SQLiteTextTable narrow;
    ASSERT_TRUE(m_db.Query("SELECT 1;", {}, narrow));
    table.Append(narrow);
    EXPECT_EQ(table.GetRowCount(), 4u);

    // A failed query gives an empty table, also in place of an earlier one.
    EXPECT_FALSE(m_db.Query("SELECT nothing FROM nowhere;", {}, table));
    EXPECT_TRUE(table.empty());
}

TEST_F(SQLiteDatabaseTest, ATextTableWritesNumbersAsSQLiteDoes)
{
    // The table keeps a real as its number and writes it when read, and writes an
    // integer itself: the text must be the one SQLite gives, whole numbers, integers
    // stored in a REAL column and the extremes included.
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (r REAL, a);"));
    const char* const values[] = {"51.4775",
                                  "-0.5",
                                  "180",
                                  "180.0",
                                  "0.0",
                                  "-0.0",
                                  "0.1",
                                  "1e15",
                                  "1e16",
                                  "1.5e300",
                                  "-2.5e-300",
                                  "4.9e-324",
                                  "3.14159265358979",
                                  "123456789012345678",
                                  "1e999",
                                  "-1e999",
                                  "0.000001",
                                  "33.333333333333336",
                                  "0",
                                  "-1",
                                  "9223372036854775807",
                                  "-9223372036854775808"};
    for (const char* value : values)
    {
        const wxString sql = wxString::Format("INSERT INTO t VALUES (%s, %s);", value, value);
        ASSERT_TRUE(m_db.Execute(sql)) << value;
    }
    const wxString sql = "SELECT r, a, r + 0.5, a * 1.0 FROM t ORDER BY rowid;";
    const SQLiteRows rows = m_db.Query(sql);
    SQLiteTextTable table;
    ASSERT_TRUE(m_db.Query(sql, {}, table));
    ASSERT_EQ(table.GetRowCount(), rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < 4; ++c)
        {
            EXPECT_TRUE(table.Text(r, c) == rows[r][c])
                << values[r] << " column " << c << ": " << table.Text(r, c) << " for " << rows[r][c];
            EXPECT_FALSE(table.IsEmpty(r, c));
        }

    // Reals keep their texts after the rows of another table are added in front of them.
    SQLiteTextTable joined;
    ASSERT_TRUE(m_db.Query("SELECT 'x', 'y', 'z', 'w';", {}, joined));
    joined.Append(table);
    ASSERT_EQ(joined.GetRowCount(), rows.size() + 1);
    for (size_t r = 0; r < rows.size(); ++r)
        EXPECT_TRUE(joined.Text(r + 1, 0) == rows[r][0]) << values[r];
    EXPECT_EQ(joined.Text(0, 3), "w");
}

TEST_F(SQLiteDatabaseTest, FailedInsertGivesMinusOneNeverAnEarlierId)
{
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (id integer PRIMARY KEY, v UNIQUE);"));
    int64_t first = m_db.Insert("INSERT INTO t VALUES(NULL, ?);", {"a"});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(m_db.GetLastInsertId(), 1);
    LogCapture log;
    EXPECT_EQ(m_db.Insert("INSERT INTO t VALUES(NULL, ?);", {"a"}), -1);
    EXPECT_TRUE(log.ContainsSubstring("UNIQUE constraint failed"));
    EXPECT_EQ(m_db.Insert("INSERT OR IGNORE INTO t VALUES(NULL, ?);", {"a"}), -1);
    EXPECT_EQ(m_db.Insert("INSERT INTO t VALUES(NULL, ?);", {"b"}), 2);
}

TEST_F(SQLiteDatabaseTest, ChangeCountsTheRowsItChangedAndKeepsTheReasonOfAFailure)
{
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (id integer PRIMARY KEY, v NOT NULL);"
                             "INSERT INTO t VALUES(1, 'a'), (2, 'b'), (3, 'b');"));
    EXPECT_EQ(m_db.Change("UPDATE t SET v = ? WHERE v = ?;", {"c", "b"}), 2);
    EXPECT_EQ(m_db.Change("UPDATE t SET v = ? WHERE id = ?;", {"d", 9}), 0);
    LogCapture log;
    EXPECT_EQ(m_db.Change("UPDATE t SET v = ? WHERE id = ?;", {SqlValue(), 1}), -1);
    EXPECT_TRUE(log.ContainsSubstring("NOT NULL constraint failed"));
    EXPECT_NE(m_db.LastErrorText().Find("NOT NULL constraint failed"), wxNOT_FOUND);
    SQLiteRows rows;
    EXPECT_FALSE(m_db.Query("SELECT nothing FROM t;", {}, rows));
    EXPECT_TRUE(m_db.Query("SELECT v FROM t WHERE id = ?;", {9}, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(SQLiteDatabase().LastErrorText(), "Uninitialised, please use ConnectToFile()");
}

TEST_F(SQLiteDatabaseTest, QueryWithinStopsAtItsTimeWithTheRowsReadSoFar)
{
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (v);"));
    m_db.Begin();
    for (int i = 0; i < 20000; ++i)
        m_db.Execute("INSERT INTO t VALUES(?);", {i});
    m_db.Commit();
    SQLiteRows rows;
    LogCapture log;
    // A scan of every pair of rows cannot end in no time.
    EXPECT_EQ(m_db.QueryWithin("SELECT a.v FROM t a, t b WHERE a.v + b.v = -1;", {}, 0, rows),
              SQLiteDatabase::QueryEnd::OutOfTime);
    EXPECT_TRUE(log.Lines().empty()); // running out of time is no failure
    EXPECT_EQ(m_db.QueryWithin("SELECT v FROM t WHERE v < ? ORDER BY v;", {3}, 10000, rows),
              SQLiteDatabase::QueryEnd::Done);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][0], "2");
    EXPECT_EQ(m_db.QueryWithin("SELECT nothing FROM t;", {}, 10000, rows), SQLiteDatabase::QueryEnd::Failed);
    // The time limit is gone afterwards: a long statement runs to its end.
    EXPECT_EQ(m_db.Query("SELECT count(*) FROM t a, t b WHERE a.v < 300 AND b.v < 300;")[0][0], "90000");
}

TEST_F(SQLiteDatabaseTest, TransactionsCommitAndRollBack)
{
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a);"));
    ASSERT_TRUE(m_db.Begin());
    ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES(?);", {1}));
    ASSERT_TRUE(m_db.Rollback());
    EXPECT_EQ(m_db.Query("SELECT count(*) FROM t;")[0][0], "0");
    ASSERT_TRUE(m_db.Begin());
    ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES(?);", {1}));
    ASSERT_TRUE(m_db.Commit());
    EXPECT_EQ(m_db.Query("SELECT count(*) FROM t;")[0][0], "1");
    LogCapture log;
    EXPECT_FALSE(m_db.Commit());
    EXPECT_TRUE(log.ContainsSubstring("no transaction is active"));
}

// A reference file is attached read-only: lookups work, writes fail, nothing changes.
TEST_F(SQLiteDatabaseTest, AttachIsReadOnly)
{
    // A folder name with URI characters in it still names the file.
    std::string refPath = m_dir.File("ref data #1 ?%/DataSQL.sqb");
    std::filesystem::create_directories(std::filesystem::path(refPath).parent_path());
    {
        SQLiteDatabase ref;
        ASSERT_TRUE(ref.ConnectToFile(wxString::FromUTF8(refPath)));
        ASSERT_TRUE(ref.Execute("CREATE TABLE AircraftData (id, Hex, Reg); "
                                "INSERT INTO AircraftData VALUES(1, '4CA3F1', 'EI-ABC');"));
    }
    std::string before = TempDir::Read(refPath);
    m_db.Attach(wxString::FromUTF8(refPath));
    SQLiteRows rows = m_db.Query("SELECT Reg FROM DataDB.AircraftData WHERE Hex = ?;", {"4CA3F1"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "EI-ABC");
    EXPECT_TRUE(m_db.TableExists("DataDB.AircraftData"));
    EXPECT_EQ(m_db.GetTableInfoNames("DataDB.AircraftData").size(), 3u);

    LogCapture log;
    EXPECT_FALSE(m_db.Execute("INSERT INTO DataDB.AircraftData VALUES(2, 'X', 'Y');"));
    EXPECT_TRUE(log.ContainsSubstring("readonly"));
    EXPECT_EQ(TempDir::Read(refPath), before);
}

TEST_F(SQLiteDatabaseTest, MissingReferenceFileIsLoggedAndLookupsFindNothing)
{
    LogCapture log;
    m_db.Attach(wxString::FromUTF8(m_dir.File("DataSQL.sqb")));
    EXPECT_TRUE(log.ContainsSubstring("unable to open database"));
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("DataSQL.sqb")));
    EXPECT_TRUE(m_db.Query("SELECT * FROM DataDB.AircraftData WHERE Hex = ?;", {"4CA3F1"}).empty());
    // The main file goes on working.
    EXPECT_TRUE(m_db.Execute("CREATE TABLE t (a);"));
}

// A reference file that is there but no database is named in one line; it is no
// failure of the flight log, which the user would otherwise be told cannot be written.
TEST_F(SQLiteDatabaseTest, AReferenceFileThatIsNoDatabaseIsNamedAndTheFlightLogStaysWritable)
{
    const std::string path = m_dir.Write("DataSQL.sqb", std::string(4096, 'j'));
    LogCapture log;
    wxString why;
    EXPECT_FALSE(m_db.Attach(wxString::FromUTF8(path), &why));
    EXPECT_EQ(why, "file is not a database");
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Database: " + path + " cannot be attached: file is not a database"});
    EXPECT_TRUE(m_db.GetWriteProblem().empty()) << m_db.GetWriteProblem();
    EXPECT_TRUE(m_db.Execute("CREATE TABLE t (a);"));
    EXPECT_EQ(TempDir::Read(path), std::string(4096, 'j'));
}

TEST_F(SQLiteDatabaseTest, LockedDatabaseFailsAndIsLogged)
{
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a);"));
    LogCapture log;
    {
        SQLiteDatabase db;
        ASSERT_TRUE(db.ConnectToFile(wxString::FromUTF8(m_dir.File("Qelx.sqb"))));
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(m_dir.File("Qelx.sqb").c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(db.Execute("INSERT INTO t VALUES(?);", {1}));
        EXPECT_EQ(db.Insert("INSERT INTO t VALUES(?);", {1}), -1);
        EXPECT_EQ(CountLines(log, "database is locked"), 1);
        EXPECT_NE(db.GetWriteProblem().Find("database is locked"), wxNOT_FOUND);
        sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Writing works again: the problem is gone.
        EXPECT_TRUE(db.Execute("INSERT INTO t VALUES(?);", {1}));
        EXPECT_TRUE(db.GetWriteProblem().empty());
    }
    // The spell is over at the latest with the connection: the log says how often it came.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"database is locked", "database is locked (1 more time)"}));
}

// Statements run thousands of times a session are prepared once and kept: each run binds
// its own values, a failure leaves the statement fit for the next run, and a new
// connection prepares them anew against its own file.
TEST_F(SQLiteDatabaseTest, KeptStatementsRunAgainWithTheirOwnValues)
{
    using P = SQLiteDatabase::Preparation;
    const wxString insert = "INSERT INTO t (a, b) VALUES(?, ?);";
    const wxString select = "SELECT b FROM t WHERE a = ?;";
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a UNIQUE, b);"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(m_db.Insert(insert, {i, wxString::Format("v%d", i)}, P::Kept), i);
    {
        LogCapture log;
        EXPECT_EQ(m_db.Insert(insert, {2, "again"}, P::Kept), -1); // the UNIQUE column refuses it
        EXPECT_TRUE(log.ContainsSubstring("UNIQUE constraint failed"));
    }
    EXPECT_EQ(m_db.Insert(insert, {4, "v4"}, P::Kept), 4);
    SQLiteRows rows;
    for (int i = 1; i <= 4; ++i)
    {
        ASSERT_TRUE(m_db.Query(select, {i}, rows, P::Kept));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], wxString::Format("v%d", i));
    }
    EXPECT_TRUE(m_db.HasRow(select, {4}, P::Kept));
    EXPECT_FALSE(m_db.HasRow(select, {5}, P::Kept));
    // A kept statement that stopped at its first row holds no read lock: another
    // connection can still write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_dir.File("Qelx.sqb").c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "INSERT INTO t VALUES(9, 'w');", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // A text of two statements is run whole each time.
    EXPECT_TRUE(m_db.Execute("UPDATE t SET b = ? WHERE a = 1; UPDATE t SET b = ? WHERE a = 2;", {"x", "y"}, P::Kept));
    EXPECT_EQ(m_db.Query("SELECT group_concat(b) FROM (SELECT b FROM t ORDER BY a);")[0][0], "x,y,v3,v4,w");

    // The same text on another file: prepared for that file, not run against the first.
    ASSERT_TRUE(m_db.ConnectToFile(wxString::FromUTF8(m_dir.File("Other.sqb"))));
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a UNIQUE, b);"));
    EXPECT_EQ(m_db.Insert(insert, {7, "other"}, P::Kept), 1);
    ASSERT_TRUE(m_db.Query(select, {7}, rows, P::Kept));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "other");
}

// The journal mode of the file as another program reading it sees it.
std::string JournalMode(const std::string& path)
{
    sqlite3* reader = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(reader, "PRAGMA journal_mode;", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(reader);
    return mode;
}

// With the write-ahead log a commit does not wait for the disk; other connections see
// every commit, and at the end the file alone is the whole flight log again, in the
// ordinary journal mode, without a log file beside it. A reference file attached
// read-only keeps none of it from happening.
TEST(SQLiteDatabaseWalTest, WriteAheadLogEndsAsAPlainFile)
{
    for (const bool withReference : {false, true})
    {
        SCOPED_TRACE(withReference ? "with a read-only reference file attached" : "alone");
        TempDir dir;
        const std::string path = dir.File("Qelx.sqb");
        SQLiteDatabase db;
        ASSERT_TRUE(db.ConnectToFile(wxString::FromUTF8(path)));
        if (withReference)
        {
            const std::string ref = dir.File("DataSQL.sqb");
            {
                SQLiteDatabase data;
                ASSERT_TRUE(data.ConnectToFile(wxString::FromUTF8(ref)));
                ASSERT_TRUE(data.Execute("CREATE TABLE AircraftData (Hex);"));
            }
            ASSERT_EQ(chmod(ref.c_str(), 0444), 0);
            ASSERT_TRUE(db.Attach(wxString::FromUTF8(ref)));
        }
        LogCapture log;
        ASSERT_TRUE(db.Execute("CREATE TABLE t (a);"));
        const auto sizeBefore = std::filesystem::file_size(path);
        ASSERT_TRUE(db.UseWriteAheadLog());
        EXPECT_TRUE(db.UsesWriteAheadLog());
        EXPECT_EQ(JournalMode(path), "wal");
        EXPECT_EQ(db.Query("PRAGMA main.synchronous;")[0][0], "1"); // NORMAL
        for (int poll = 0; poll < 20; ++poll)
        {
            ASSERT_TRUE(db.Begin());
            for (int i = 0; i < 50; ++i)
                ASSERT_TRUE(db.Execute("INSERT INTO t VALUES(?);", {poll * 50 + i}));
            ASSERT_TRUE(db.Commit());
        }
        // While it runs, the log is copied into the file on the checkpoint thread.
        bool copied = false;
        for (int wait = 0; wait < 200 && !copied; ++wait)
        {
            copied = std::filesystem::file_size(path) > sizeBefore;
            if (!copied)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(copied) << "the file stays " << sizeBefore << " bytes";
        {
            sqlite3* reader = nullptr;
            ASSERT_EQ(sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            sqlite3_stmt* stmt = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT count(*) FROM t;", -1, &stmt, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
            EXPECT_EQ(sqlite3_column_int(stmt, 0), 1000);
            sqlite3_finalize(stmt);
            sqlite3_close(reader);
        }
        db.EndWriteAheadLog();
        EXPECT_FALSE(db.UsesWriteAheadLog());
        EXPECT_EQ(JournalMode(path), "delete");
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
        EXPECT_EQ(db.Query("SELECT count(*) FROM t;")[0][0], "1000");
        EXPECT_EQ(db.Query("PRAGMA main.synchronous;")[0][0], "2"); // FULL again, as before
        EXPECT_EQ(db.Query("PRAGMA integrity_check;")[0][0], "ok");
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    }

    // A file that cannot take a log keeps its journal.
    SQLiteDatabase memory;
    ASSERT_TRUE(memory.ConnectToFile(":memory:"));
    EXPECT_FALSE(memory.UseWriteAheadLog());
}

// The log's restarts, as its header counts them (a big-endian number at byte 12).
uint32_t LogRestarts(const std::string& path)
{
    std::ifstream wal(path + "-wal", std::ios::binary);
    unsigned char header[16] = {};
    wal.read(reinterpret_cast<char*>(header), sizeof header);
    return static_cast<uint32_t>(header[12]) << 24 | static_cast<uint32_t>(header[13]) << 16 |
           static_cast<uint32_t>(header[14]) << 8 | header[15];
}

namespace
{
std::vector<std::string> TableNames(SQLiteDatabase& db)
{
    std::vector<std::string> names;
    for (const auto& row : db.Query("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name;"))
        names.push_back(row[0].ToStdString());
    return names;
}
} // namespace

// A program that reads the flight log (a database browser, a script polling it) holds
// it for moments at a time. Met as the program starts, such a read delays the making of
// the tables and the start of the write-ahead log; it leaves neither half done.
TEST(SQLiteDatabaseSetupTest, AReaderOfTheFileDelaysTheSetupAndLeavesNothingUndone)
{
    std::vector<std::string> allTables;
    {
        TempDir dir;
        SQLiteDatabase fresh;
        ASSERT_TRUE(fresh.ConnectToFile(wxString::FromUTF8(dir.File("Qelx.sqb"))));
        fresh.CreateTables();
        allTables = TableNames(fresh);
        ASSERT_FALSE(allTables.empty());
    }
    for (const bool makingTables : {true, false})
    {
        SCOPED_TRACE(makingTables ? "making the tables" : "starting the write-ahead log");
        TempDir dir;
        const std::string path = dir.File("Qelx.sqb");
        SQLiteDatabase db;
        ASSERT_TRUE(db.ConnectToFile(wxString::FromUTF8(path)));
        ASSERT_TRUE(db.Execute("PRAGMA main.user_version=1;")); // the file is there, empty
        if (!makingTables)
            db.CreateTables();
        LogCapture log;
        {
            OtherReader reading(path);
            std::thread letGo([&reading] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                reading.Finish();
            });
            if (makingTables)
                db.CreateTables();
            else
                EXPECT_TRUE(db.UseWriteAheadLog());
            letGo.join();
        }
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
        EXPECT_EQ(TableNames(db), allTables);
        EXPECT_EQ(JournalMode(path), makingTables ? "delete" : "wal");
        db.EndWriteAheadLog();
    }
}

// Once the checkpoint thread has copied the whole log, it starts the log again itself,
// with a write that changes nothing, so that the program's next commit only appends
// and never waits for the disk. The file's contents and user version stay as they were.
TEST_F(SQLiteDatabaseTest, TheCheckpointThreadStartsTheLogAgainItself)
{
    const std::string path = m_dir.File("Qelx.sqb");
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a);"));
    ASSERT_TRUE(m_db.Execute("PRAGMA main.user_version=7;"));
    ASSERT_TRUE(m_db.UseWriteAheadLog());
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES(?);", {round}));
        const uint32_t before = LogRestarts(path);
        // The checkpoint thread copies every 2 s; bounded at 20 s.
        for (int wait = 0; wait < 400 && LogRestarts(path) == before; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(LogRestarts(path), before + 1) << "the checkpoint thread did not start the log again";
        EXPECT_FALSE(m_db.NextCommitWaitsForDisk());
        ASSERT_TRUE(m_db.Begin());
        ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES(?);", {round}));
        ASSERT_TRUE(m_db.Commit());
        EXPECT_EQ(LogRestarts(path), before + 1) << "the program's commit started the log again";
        EXPECT_EQ(m_db.Query("SELECT count(*) FROM t;")[0][0], std::to_string(2 * round + 2));
    }
    EXPECT_EQ(m_db.Query("PRAGMA main.user_version;")[0][0], "7");
    m_db.EndWriteAheadLog();
    EXPECT_EQ(m_db.Query("PRAGMA integrity_check;")[0][0], "ok");
}

// When the program's connection holds the file as the checkpoint thread would start the
// log, the program's next commit starts it: the connection knows it beforehand, and
// knows it no more once that commit has been made. A read on the way changes nothing.
TEST_F(SQLiteDatabaseTest, TheCommitThatStartsTheLogAgainIsKnownBeforehand)
{
    const std::string path = m_dir.File("Qelx.sqb");
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a);"));
    EXPECT_FALSE(m_db.NextCommitWaitsForDisk()) << "no write-ahead log yet";
    ASSERT_TRUE(m_db.UseWriteAheadLog());
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES(?);", {round}));
        {
            OtherWriter holding(path);
            // The checkpoint thread copies every 2 s; bounded at 20 s.
            for (int wait = 0; wait < 400 && !m_db.NextCommitWaitsForDisk(); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(m_db.NextCommitWaitsForDisk());
        EXPECT_EQ(m_db.Query("SELECT count(*) FROM t;")[0][0], std::to_string(2 * round + 1));
        EXPECT_TRUE(m_db.NextCommitWaitsForDisk());
        const uint32_t before = LogRestarts(path);
        ASSERT_TRUE(m_db.Begin());
        ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES(?);", {round}));
        ASSERT_TRUE(m_db.Commit());
        EXPECT_EQ(LogRestarts(path), before + 1) << "the commit did not start the log again";
        EXPECT_FALSE(m_db.NextCommitWaitsForDisk());
    }
    m_db.EndWriteAheadLog();
    EXPECT_FALSE(m_db.NextCommitWaitsForDisk());
}

// A setting that does not take is said once, however often the end is tried; the log
// then stays as it is, and goes once nothing holds it any more.
TEST_F(SQLiteDatabaseTest, ASettingThatDoesNotTakeIsLoggedOnce)
{
    const std::string path = m_dir.File("Qelx.sqb");
    ASSERT_TRUE(m_db.Execute("CREATE TABLE t (a);"));
    ASSERT_TRUE(m_db.UseWriteAheadLog());
    ASSERT_TRUE(m_db.Execute("INSERT INTO t VALUES(1);"));
    // Another program in the middle of reading holds the log.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT a FROM t;", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    LogCapture log;
    for (int attempt = 0; attempt < 3; ++attempt)
        m_db.EndWriteAheadLog();
    const auto lines = log.Lines();
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines)
    {
        EXPECT_EQ(line.rfind("Database: PRAGMA main.", 0), 0u) << line;
        EXPECT_EQ(CountLines(log, line), 1) << line;
    }
    EXPECT_EQ(JournalMode(path), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(reader);
    m_db.EndWriteAheadLog();
    EXPECT_EQ(JournalMode(path), "delete");
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

TEST(QuoteIdentifierTest, Table)
{
    EXPECT_EQ(SQLiteDatabase::QuoteIdentifier("Aircraft"), "\"Aircraft\"");
    EXPECT_EQ(SQLiteDatabase::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(SQLiteDatabase::QuoteIdentifier("DataDB.AircraftData"), "\"DataDB\".\"AircraftData\"");
    EXPECT_EQ(SQLiteDatabase::ReadOnlyUri("DataSQL.sqb"), "file:DataSQL.sqb?mode=ro");
    EXPECT_EQ(SQLiteDatabase::ReadOnlyUri("/a b/?#%.sqb"), "file:///a%20b/%3F%23%25.sqb?mode=ro");
}

} // namespace
