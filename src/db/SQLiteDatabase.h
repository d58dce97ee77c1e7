// The one SQLite connection of the program: open, attach, check, query, execute.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/SQLiteTextTable.h"
#include "db/SqlValue.h"
#include "log/RepeatedFailureLog.h"

struct sqlite3;
struct sqlite3_stmt;
class FlightLogCheckpointer;
class TransactionWatcher;

// Every row of a result, each row its columns as text in column order (NULL as "").
using SQLiteRows = std::vector<wxArrayString>;
using SqlValues = std::vector<SqlValue>;

// A thin wrapper: failures are reported by the boolean result and a log line,
// never thrown. A statement is prepared for its call and finalised after it, except
// the few the flight log runs thousands of times a session, which are prepared once
// and kept, reset between calls (Preparation::Kept), until the connection closes.
//
// A flight log that cannot be written (not a database, read-only, its folder
// read-only, locked by another program, a full disk) fails every statement that
// writes. The wrapper keeps that state with its cause (GetWriteProblem) until a
// write is committed again, and logs each message of such a run once, with a count
// of its repeats at the end of the run; so is every other failure met during the
// run. A run lasts until writes have gone through for kWriteFailureQuiet without a
// failure, so that one spell of a full disk, which still takes the writes that fit,
// is one run. Other failures are logged each time.
class SQLiteDatabase
{
public:
    SQLiteDatabase();
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    // Opens or creates the file; logs "Cannot Open Database" on failure, and then the
    // file and why. The statements of a connection that could not be opened fail
    // without a word more; before any file was tried, each run of them logs
    // "Uninitialised, please use ConnectToFile()" once.
    bool ConnectToFile(const wxString& path);
    // Attaches a reference file read-only under the schema name DataDB; the file
    // is never created or changed. A file that cannot be attached (missing, no
    // database) is logged with its name and why; false then, with why in *why.
    // It is no failure of the flight log, which stays writable.
    bool Attach(const wxString& path, wxString* why = nullptr);
    // True when "select * from <table> where 1=2" compiles; silent.
    bool TableExists(const wxString& table);
    // True when the text compiles; nothing is run.
    bool CheckSQL(const wxString& sql);

    // How a statement is prepared: for this call only, or once and kept for the next
    // calls with the same text (a text of one statement; others run for this call).
    enum class Preparation
    {
        EachCall,
        Kept
    };

    // Runs every statement of the text; logs SQLite's message on failure.
    bool Execute(const wxString& sql);
    // Runs the statements of the text with the values bound to their "?"
    // placeholders, in order across the statements.
    bool Execute(const wxString& sql, const SqlValues& values, Preparation preparation = Preparation::EachCall);
    // The first statement's rows; a statement that fails logs SQLite's message
    // and gives the rows read before the failure (none when it does not compile).
    SQLiteRows Query(const wxString& sql);
    SQLiteRows Query(const wxString& sql, const SqlValues& values);
    // The same, telling a failed statement from one without rows: false when it failed.
    bool Query(const wxString& sql, const SqlValues& values, SQLiteRows& rows,
               Preparation preparation = Preparation::EachCall);
    // The same, the rows kept as their texts in one buffer (a result of many thousands of rows);
    // the table's earlier rows go, the room it has made stays.
    bool Query(const wxString& sql, const SqlValues& values, SQLiteTextTable& table);
    // Whether the first statement gives a row (it is run up to that row only); false
    // also when it failed (logged).
    bool HasRow(const wxString& sql, const SqlValues& values, Preparation preparation = Preparation::EachCall);
    enum class QueryEnd
    {
        Done,
        OutOfTime, // stopped at the time limit: rows holds the rows read until then
        Failed
    };
    // The first statement's rows, read for at most the given time, so that a long
    // scan can go on later in steps and never holds the connection for long.
    QueryEnd QueryWithin(const wxString& sql, const SqlValues& values, int milliseconds, SQLiteRows& rows);
    // Runs one INSERT; the new row id, or -1 when nothing was inserted.
    int64_t Insert(const wxString& sql, const SqlValues& values, Preparation preparation = Preparation::EachCall);
    // Runs one statement that changes rows (UPDATE, DELETE): how many rows it
    // changed, or -1 when it failed (logged; LastErrorText gives the reason).
    int64_t Change(const wxString& sql, const SqlValues& values);
    // SQLite's message for the connection's last failed call ("not open" when closed).
    wxString LastErrorText() const;
    // sqlite3_last_insert_rowid, or -1 when the connection is not open.
    int64_t GetLastInsertId();

    // Begins a transaction. With the write-ahead log it holds the file for writing from
    // its start, so that no write inside it can meet another connection's write
    // half-way; while another connection writes (the checkpoint thread starting the
    // log again), it waits for that write, up to kWriteLockWaitMs.
    bool Begin();
    enum class BeginResult
    {
        Begun,
        Busy,  // another connection is writing: nothing begun, nothing logged
        Failed // logged as Begin logs it
    };
    // Begin, without waiting for another connection's write: the poll then hands on
    // its messages at a later tick, while the window's thread goes on.
    BeginResult TryBegin();
    bool Commit();
    bool Rollback();
    // Whether a transaction is open on the connection.
    bool InTransaction() const;

    // Commits that do not wait for the disk: the file is switched to its write-ahead
    // log with synchronous=NORMAL, and the log is copied into the file on a thread of
    // its own (FlightLogCheckpointer). A commit then appends to the log and returns; a
    // crash of the program loses nothing, a crash of the machine at most the last
    // commits, and the file stays whole either way. False (the journal unchanged) when
    // the file cannot take a write-ahead log (read-only, in memory), or another
    // connection held it for longer than kWriteLockWaitMs; in that case the switch is
    // tried again, without waiting, after each later statement outside a transaction
    // (a commit), until it holds, which is logged.
    bool UseWriteAheadLog();
    // Copies the whole log into the file and goes back to the rollback journal, so the
    // file on its own is the whole flight log again (at the program's end).
    void EndWriteAheadLog();
    // Ends the run of write failures under way, logging how often each came (at the
    // program's end, which may come within the quiet time after a spell).
    void EndWriteFailureRun() { m_writeFailures.EndRun(); }
    bool UsesWriteAheadLog() const { return m_checkpointer != nullptr; }
    // Whether the next commit that writes will wait for the disk: the log was copied
    // whole since the last one and the checkpoint thread could not start it again
    // itself (a commit of this connection held the file), so that commit starts it
    // again, and SQLite waits for the disk to hold the log's new header. On a busy
    // disk that wait is tens of milliseconds, which a bounded poll leaves room for.
    bool NextCommitWaitsForDisk() const;
    // How long a write waits for another connection's write to the file (the
    // checkpoint thread's start of the log holds it for one write and the disk's sync).
    static constexpr int kWriteLockWaitMs = 5000;
    // How long writes go through without a failure before a run of failures ends.
    static constexpr std::chrono::seconds kWriteFailureQuiet{60};

    // The display names: Name of every row of the table <table> + "Columns".
    wxArrayString GetColumnNames(const wxString& table);
    // The column names of a table from its table_info pragma; empty for no table.
    wxArrayString GetTableInfoNames(const wxString& table);
    wxArrayString GetAircraftColumns();
    wxArrayString GetFlightsColumns();
    wxArrayString GetSessionsColumns();

    // Creates each missing flight-log table; a new display-name table is filled
    // with the columns of its table. Then creates the missing indexes on the columns
    // the tables have, so that files of every version keep working. A reader's lock on
    // the file is waited for, up to kWriteLockWaitMs.
    void CreateTables();

    bool IsOpen() const { return m_open; }
    // The main database's file as SQLite names it (absolute); empty for a database in
    // memory and for a closed connection.
    wxString GetFileName() const;
    // For a connection that reads on a thread of its own: once the flag is set (from any
    // thread) its statements stop and fail unlogged, as a time limit stops them; until
    // then a file another connection holds for writing is waited for, up to
    // busyMilliseconds. The flag outlives the connection.
    void StopWhen(const std::atomic<bool>* stop, int busyMilliseconds);
    // Why the file cannot be written now, as "<path>: <cause>"; empty while writes
    // work (and before the first connection).
    const wxString& GetWriteProblem() const { return m_writeProblem; }
    sqlite3* GetHandle() const { return m_handle; }

    // "name" with inner double quotes doubled; a schema prefix ("DataDB.x") is quoted apart.
    static wxString QuoteIdentifier(const wxString& name);
    // A text matched literally by "LIKE ? ESCAPE '\\'": its %, _ and backslash escaped.
    static wxString EscapeLike(const wxString& text);
    // The SQLite URI that opens a file read-only.
    static wxString ReadOnlyUri(const wxString& path);

private:
    friend class TransactionWatcher;
    bool CheckOpen();
    // Logs SQLite's message for the connection's last failure; a failure of the file
    // itself starts or continues the write problem.
    void LogError();
    void NoteWriteProblem(const wxString& cause);
    // A statement that changes the file completed: the file can be written.
    void NoteWriteDone();
    // The transaction was rolled back: its changes are gone.
    void NoteRollback();
    // Prepares, binds and steps every statement of the text; rows of the first
    // statement that returns columns go to rows when it is not null.
    // With sawRow, stops at the first row and says whether one came. With table, the
    // rows go there instead.
    bool Run(const wxString& sql, const SqlValues& values, SQLiteRows* rows, bool firstOnly, Preparation preparation,
             bool* sawRow = nullptr, SQLiteTextTable* table = nullptr);
    // Binds the values from valueIndex on and steps the statement to its end (with
    // sawRow, to its first row).
    bool BindAndStep(sqlite3_stmt* stmt, const wxString& sql, const SqlValues& values, size_t& valueIndex,
                     SQLiteRows* rows, bool* sawRow, SQLiteTextTable* table = nullptr);
    // The kept statement of the text, prepared at its first use; null for a text of
    // several statements, and null with failed set when it does not compile (logged).
    sqlite3_stmt* KeptStatement(const wxString& sql, bool& failed);
    void FinalizeKept();
    // Runs a pragma; the first column of its first row goes to answer. False when it
    // fails or, with expected given, answers otherwise (letter case aside); each such
    // text is logged once per connection. SQLite's result code goes to result.
    bool Pragma(const wxString& sql, const wxString& expected = wxString(), wxString* answer = nullptr,
                int* result = nullptr);
    // Sets the flight log's synchronous level (a number) and reads it back.
    bool SetSynchronous(const wxString& level);
    // Switches the journal to the write-ahead log and starts its checkpoint thread,
    // waiting for other connections' locks as long as the busy time-out in force says.
    // A switch that another connection's lock kept from holding is marked to be tried
    // again.
    bool SwitchToWriteAheadLog();
    // The switch tried again, outside a transaction, without waiting for another
    // connection; logged once it holds.
    void SwitchToWriteAheadLogLater();
    // Asked by SQLite every thousand steps of a statement: non-zero stops it.
    static int OnProgress(void* self);
    // Asked while the file is locked: non-zero waits and asks again.
    static int OnBusy(void* self, int count);
    // The statement Begin runs: one that holds the file for writing in write-ahead mode.
    const char* BeginStatement() const;
    // How long a write waits for another connection's: kWriteLockWaitMs while the
    // checkpoint thread runs (it writes too), else not at all.
    void ApplyWriteLockWait();
    // While it lives, writes wait up to kWriteLockWaitMs for another connection's lock,
    // whatever the journal. The tables and the journal are set up once, as the program
    // starts, and another program that reads the file (a database browser, a script)
    // holds it for moments at a time: a setup that gave up at once would leave the
    // session without some of its tables, or without its write-ahead log.
    class SetupLockWait
    {
    public:
        explicit SetupLockWait(SQLiteDatabase& db);
        ~SetupLockWait();
        SetupLockWait(const SetupLockWait&) = delete;
        SetupLockWait& operator=(const SetupLockWait&) = delete;

    private:
        SQLiteDatabase& m_db;
    };
    // Told of every commit to the write-ahead log.
    static int OnLogCommit(void* self, sqlite3* handle, const char* schema, int frames);
    // The result of the last step that failed in Run (SQLITE_INTERRUPT at a time limit).
    int m_lastStepResult = 0;
    wxArrayString SingleColumn(const wxString& sql, int column, bool logEach);
    void FillColumnTable(const wxString& table);
    void CreateIndexes();

    struct SqlTextHash
    {
        size_t operator()(const wxString& sql) const
        {
            return std::hash<std::wstring_view>()(std::wstring_view(sql.wx_str(), sql.length()));
        }
    };

    sqlite3* m_handle = nullptr;
    bool m_open = false;
    // A file was tried and could not be opened (said with its cause).
    bool m_openFailed = false;
    // The switch to the write-ahead log met another connection's lock: tried again.
    bool m_switchToLogLater = false;
    // SQLite's result of the last pragma that failed to run (0 for one that ran).
    std::vector<TransactionWatcher*> m_watchers;
    std::unordered_map<wxString, sqlite3_stmt*, SqlTextHash> m_kept;
    std::unique_ptr<FlightLogCheckpointer> m_checkpointer;
    // The synchronous setting before the write-ahead log, restored after it.
    wxString m_rollbackSynchronous;
    // A change completed inside a transaction that has not been committed yet.
    bool m_uncommittedChange = false;
    // The pragma failures logged so far, each logged once.
    wxArrayString m_pragmaFailures;
    wxString m_path;
    wxString m_writeProblem;
    // QueryWithin's time limit, and the stop flag of StopWhen.
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* m_stop = nullptr;
    int m_busyMilliseconds = 0;
    RepeatedFailureLog m_writeFailures{kWriteFailureQuiet};
};

extern SQLiteDatabase* g_database;
