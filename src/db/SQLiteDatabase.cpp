// The one SQLite connection of the program: open, attach, check, query, execute.
#include "db/SQLiteDatabase.h"

#include <sqlite3.h>
#include <wx/filename.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "log/ProgramLog.h"
#include "db/FlightLogCheckpointer.h"
#include "db/FlightLogSchema.h"
#include "db/SQLitePragma.h"
#include "db/TransactionWatcher.h"

SQLiteDatabase* g_database = nullptr;

namespace
{

const char* const kUninitialised = "Uninitialised, please use ConnectToFile()";

wxString ColumnText(sqlite3_stmt* stmt, int column)
{
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text)
        return wxString();
    return SQLiteTextTable::Decode(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column));
}

// Failures of the file rather than of one statement: every later write meets them too.
bool IsFileFailure(int code)
{
    switch (code & 0xff)
    {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return true;
    default: return false;
    }
}

bool BindValue(sqlite3_stmt* stmt, int index, const SqlValue& value)
{
    if (value.IsInteger())
        return sqlite3_bind_int64(stmt, index, value.Integer()) == SQLITE_OK;
    if (value.IsDouble())
        return sqlite3_bind_double(stmt, index, value.Double()) == SQLITE_OK;
    if (value.IsText())
    {
        wxScopedCharBuffer utf8 = value.Text().utf8_str();
        return sqlite3_bind_text(stmt, index, utf8.data(), static_cast<int>(utf8.length()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    return sqlite3_bind_null(stmt, index) == SQLITE_OK;
}

// Why a file cannot be opened, in words that name it: SQLite says only that it cannot.
wxString OpenFailureCause(sqlite3* handle, int rc, const wxString& path)
{
    wxString cause = handle ? wxString::FromUTF8(sqlite3_errmsg(handle)) : wxString(sqlite3_errstr(rc));
    if ((rc & 0xff) != SQLITE_CANTOPEN)
        return cause;
    if (!path.StartsWith("file:") && wxFileName::DirExists(path))
        return cause + " (it is a folder)";
    const int error = handle ? sqlite3_system_errno(handle) : 0;
    if (error != 0)
        cause += " (" + wxString::FromUTF8(std::strerror(error)) + ")";
    return cause;
}

} // namespace

SQLiteDatabase::SQLiteDatabase() = default;

SQLiteDatabase::~SQLiteDatabase()
{
    for (TransactionWatcher* watcher : m_watchers)
        watcher->m_watched = nullptr;
    m_watchers.clear();
    m_checkpointer.reset();
    FinalizeKept();
    if (m_handle)
        sqlite3_close_v2(m_handle);
}

bool SQLiteDatabase::CheckOpen()
{
    if (m_open)
        return true;
    // Every statement of a program without its flight log comes here. A file that
    // could not be opened was named with its cause: its statements add nothing to that.
    if (!m_openFailed)
        m_writeFailures.Failure(kUninitialised);
    return false;
}

void SQLiteDatabase::LogError()
{
    const wxString message = wxString::FromUTF8(sqlite3_errmsg(m_handle));
    const int code = sqlite3_extended_errcode(m_handle);
    if (!IsFileFailure(code))
    {
        // While the file cannot be written, what follows from it repeats with every
        // poll as well (a commit after SQLite rolled the transaction back finds no
        // transaction): it is counted in the same run.
        if (m_writeFailures.InRun())
            m_writeFailures.Failure(message);
        else
            LogMessage(message);
        return;
    }
    m_writeFailures.Failure(message);
    if (code == SQLITE_READONLY_DIRECTORY)
        NoteWriteProblem(message + " (its folder is read-only)");
    else
        NoteWriteProblem(message);
}

void SQLiteDatabase::NoteWriteProblem(const wxString& cause)
{
    // The first cause of a run is the one the user is told.
    if (m_writeProblem.empty())
        m_writeProblem = m_path + ": " + cause;
}

void SQLiteDatabase::NoteWriteDone()
{
    m_writeProblem.clear();
    m_writeFailures.Success();
    for (size_t i = 0; i < m_watchers.size(); ++i)
        m_watchers[i]->ChangesCommitted();
}

void SQLiteDatabase::NoteRollback()
{
    m_uncommittedChange = false;
    for (size_t i = 0; i < m_watchers.size(); ++i)
        m_watchers[i]->ChangesRolledBack();
}

bool SQLiteDatabase::ConnectToFile(const wxString& path)
{
    // The user is told the whole path; a URI stays as it is.
    m_path = path;
    if (!path.StartsWith("file:"))
    {
        wxFileName name(path);
        name.MakeAbsolute();
        m_path = name.GetFullPath();
    }
    m_writeProblem.clear();
    sqlite3* handle = nullptr;
    // URI names are allowed so that the reference file can be attached read-only.
    int rc = sqlite3_open_v2(path.utf8_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                             nullptr);
    if (rc == SQLITE_OK)
    {
        // sqlite3_open_v2 reads nothing yet: a file that is no database shows only now.
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK)
    {
        LogMessage("Cannot Open Database");
        NoteWriteProblem(OpenFailureCause(handle, rc, m_path));
        if (handle)
            sqlite3_close_v2(handle);
        LogMessage("Database: " + m_writeProblem);
        m_openFailed = !m_open;
        return false;
    }
    m_checkpointer.reset();
    FinalizeKept();
    if (m_handle)
        sqlite3_close_v2(m_handle);
    m_handle = handle;
    m_open = true;
    m_openFailed = false;
    m_switchToLogLater = false;
    m_rollbackSynchronous.clear();
    m_pragmaFailures.Clear();
    m_uncommittedChange = false;
    // A rollback, asked for or forced by a failure, drops the changes not yet committed.
    sqlite3_rollback_hook(
        m_handle, [](void* self) { static_cast<SQLiteDatabase*>(self)->NoteRollback(); }, this);
    // SQLite opens a file it may not write read-only, and says so only at the first write.
    if (sqlite3_db_readonly(m_handle, "main") == 1)
        NoteWriteProblem("the file is read-only");
    return true;
}

wxString SQLiteDatabase::ReadOnlyUri(const wxString& path)
{
    wxScopedCharBuffer utf8 = path.utf8_str();
    wxString encoded;
    for (size_t i = 0; i < utf8.length(); ++i)
    {
        unsigned char c = static_cast<unsigned char>(utf8.data()[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
            c == '_' || c == '-' || c == '~')
            encoded += wxUniChar(c);
        else
            encoded += wxString::Format("%%%02X", c);
    }
    // An absolute path needs the empty authority, so that "//x" is no host name.
    wxString prefix = path.StartsWith("/") ? "file://" : "file:";
    return prefix + encoded + "?mode=ro";
}

bool SQLiteDatabase::Attach(const wxString& path, wxString* why)
{
    wxString cause = kUninitialised;
    if (m_open)
    {
        // Run apart from Execute: a reference file that is no database must not count
        // as a failure of the flight log's own file.
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_handle, "ATTACH DATABASE ? AS DataDB;", -1, &stmt, nullptr);
        if (rc == SQLITE_OK && BindValue(stmt, 1, SqlValue(ReadOnlyUri(path))))
            rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
        {
            sqlite3_finalize(stmt);
            return true;
        }
        cause = wxString::FromUTF8(sqlite3_errmsg(m_handle));
        sqlite3_finalize(stmt);
    }
    LogMessage("Database: " + path + " cannot be attached: " + cause);
    if (why)
        *why = cause;
    return false;
}

wxString SQLiteDatabase::QuoteIdentifier(const wxString& name)
{
    auto quote = [](const wxString& part) {
        wxString q = part;
        q.Replace("\"", "\"\"");
        return "\"" + q + "\"";
    };
    int dot = name.Find('.');
    if (dot != wxNOT_FOUND)
        return quote(name.Left(dot)) + "." + quote(name.Mid(dot + 1));
    return quote(name);
}

wxString SQLiteDatabase::EscapeLike(const wxString& text)
{
    wxString escaped;
    for (wxUniChar c : text)
    {
        if (c == '\\' || c == '%' || c == '_')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool SQLiteDatabase::CheckSQL(const wxString& sql)
{
    if (!CheckOpen())
        return false;
    wxScopedCharBuffer utf8 = sql.utf8_str();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_handle, utf8.data(), static_cast<int>(utf8.length()), &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

bool SQLiteDatabase::TableExists(const wxString& table)
{
    if (!m_open)
        return false;
    // The converted text lives in the string: keep the string while it is used.
    const wxString sql = "select * from " + QuoteIdentifier(table) + " where 1=2";
    wxScopedCharBuffer utf8 = sql.utf8_str();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_handle, utf8.data(), static_cast<int>(utf8.length()), &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

bool SQLiteDatabase::Execute(const wxString& sql)
{
    return Execute(sql, SqlValues());
}

bool SQLiteDatabase::BindAndStep(sqlite3_stmt* stmt, const wxString& sql, const SqlValues& values, size_t& valueIndex,
                                 SQLiteRows* rows, bool* sawRow, SQLiteTextTable* table)
{
    int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i)
    {
        if (valueIndex >= values.size())
        {
            LogMessage("Database: fewer values than placeholders in " + sql.Left(200));
            return false;
        }
        if (!BindValue(stmt, i, values[valueIndex++]))
        {
            LogError();
            return false;
        }
    }
    const int columns = sqlite3_column_count(stmt);
    if (table)
        table->SetColumnCount(columns);
    for (;;)
    {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
        {
            // Asked only whether there is a row: the first one answers.
            if (sawRow)
            {
                *sawRow = true;
                return true;
            }
            if (rows)
            {
                wxArrayString row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.push_back(ColumnText(stmt, c));
                rows->push_back(std::move(row));
            }
            if (table)
                table->AddRow(stmt);
            continue;
        }
        if (rc == SQLITE_DONE)
        {
            // A change ends a problem only once it is in the file: a change inside a
            // transaction sits in memory until the commit, which may still fail
            // (a full disk). Transaction statements count as read-only.
            if (!sqlite3_stmt_readonly(stmt))
                m_uncommittedChange = true;
            if (m_uncommittedChange && sqlite3_get_autocommit(m_handle) != 0)
            {
                m_uncommittedChange = false;
                NoteWriteDone();
            }
            return true;
        }
        m_lastStepResult = rc;
        if (rc != SQLITE_INTERRUPT)
            LogError();
        return false;
    }
}

sqlite3_stmt* SQLiteDatabase::KeptStatement(const wxString& sql, bool& failed)
{
    failed = false;
    auto found = m_kept.find(sql);
    if (found != m_kept.end())
        return found->second;
    wxScopedCharBuffer utf8 = sql.utf8_str();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(m_handle, utf8.data(), static_cast<int>(utf8.length()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           &tail) != SQLITE_OK)
    {
        LogError();
        failed = true;
        return nullptr;
    }
    // Only a text of one statement is kept; any other runs as it always does.
    const char* end = utf8.data() + utf8.length();
    while (tail && tail < end && (*tail == ' ' || *tail == '\n' || *tail == '\r' || *tail == '\t'))
        ++tail;
    if (!stmt || (tail && tail < end))
    {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    m_kept.emplace(sql, stmt);
    return stmt;
}

void SQLiteDatabase::FinalizeKept()
{
    for (auto& [sql, stmt] : m_kept)
        sqlite3_finalize(stmt);
    m_kept.clear();
}

bool SQLiteDatabase::Run(const wxString& sql, const SqlValues& values, SQLiteRows* rows, bool firstOnly,
                         Preparation preparation, bool* sawRow, SQLiteTextTable* table)
{
    size_t valueIndex = 0;
    if (preparation == Preparation::Kept)
    {
        bool failed = false;
        if (sqlite3_stmt* stmt = KeptStatement(sql, failed))
        {
            const bool ok = BindAndStep(stmt, sql, values, valueIndex, rows, sawRow, table);
            // Reset, the statement holds no lock and no value until its next run.
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            if (ok && valueIndex < values.size())
                LogMessage("Database: more values than placeholders in " + sql.Left(200));
            return ok;
        }
        if (failed)
            return false;
    }
    wxScopedCharBuffer utf8 = sql.utf8_str();
    const char* next = utf8.data();
    const char* end = next + utf8.length();
    while (next < end)
    {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_handle, next, static_cast<int>(end - next), &stmt, &tail) != SQLITE_OK)
        {
            LogError();
            return false;
        }
        if (!stmt) // only blanks or comments were left
            break;
        const bool ok = BindAndStep(stmt, sql, values, valueIndex, rows, sawRow, table);
        sqlite3_finalize(stmt);
        if (!ok)
            return false;
        if (firstOnly)
            break;
        next = tail;
    }
    if (valueIndex < values.size())
        LogMessage("Database: more values than placeholders in " + sql.Left(200));
    return true;
}

bool SQLiteDatabase::Execute(const wxString& sql, const SqlValues& values, Preparation preparation)
{
    if (!CheckOpen())
        return false;
    const bool ok = Run(sql, values, nullptr, false, preparation);
    if (m_switchToLogLater && !InTransaction())
        SwitchToWriteAheadLogLater();
    return ok;
}

SQLiteRows SQLiteDatabase::Query(const wxString& sql)
{
    return Query(sql, SqlValues());
}

SQLiteRows SQLiteDatabase::Query(const wxString& sql, const SqlValues& values)
{
    SQLiteRows rows;
    Query(sql, values, rows);
    return rows;
}

bool SQLiteDatabase::Query(const wxString& sql, const SqlValues& values, SQLiteRows& rows, Preparation preparation)
{
    rows.clear();
    if (!CheckOpen())
        return false;
    return Run(sql, values, &rows, true, preparation);
}

bool SQLiteDatabase::Query(const wxString& sql, const SqlValues& values, SQLiteTextTable& table)
{
    table.clear();
    if (!CheckOpen())
        return false;
    return Run(sql, values, nullptr, true, Preparation::EachCall, nullptr, &table);
}

bool SQLiteDatabase::HasRow(const wxString& sql, const SqlValues& values, Preparation preparation)
{
    if (!CheckOpen())
        return false;
    bool sawRow = false;
    return Run(sql, values, nullptr, true, preparation, &sawRow) && sawRow;
}

SQLiteDatabase::QueryEnd SQLiteDatabase::QueryWithin(const wxString& sql, const SqlValues& values, int milliseconds,
                                                     SQLiteRows& rows)
{
    rows.clear();
    if (!CheckOpen())
        return QueryEnd::Failed;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Asked every thousand virtual-machine steps; a non-zero answer interrupts the statement.
    sqlite3_progress_handler(m_handle, 1000, OnProgress, this);
    m_lastStepResult = 0;
    const bool ok = Run(sql, values, &rows, true, Preparation::EachCall);
    m_deadline = std::chrono::steady_clock::time_point::max();
    if (!m_stop)
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
    if (ok)
        return QueryEnd::Done;
    return m_lastStepResult == SQLITE_INTERRUPT ? QueryEnd::OutOfTime : QueryEnd::Failed;
}

int SQLiteDatabase::OnProgress(void* self)
{
    const SQLiteDatabase& db = *static_cast<const SQLiteDatabase*>(self);
    if (db.m_stop && db.m_stop->load(std::memory_order_relaxed))
        return 1;
    return db.m_deadline != std::chrono::steady_clock::time_point::max() &&
                   std::chrono::steady_clock::now() > db.m_deadline
               ? 1
               : 0;
}

int SQLiteDatabase::OnBusy(void* self, int count)
{
    const SQLiteDatabase& db = *static_cast<const SQLiteDatabase*>(self);
    if ((db.m_stop && db.m_stop->load()) || count >= db.m_busyMilliseconds)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

void SQLiteDatabase::StopWhen(const std::atomic<bool>* stop, int busyMilliseconds)
{
    m_stop = stop;
    m_busyMilliseconds = busyMilliseconds;
    if (!m_handle)
        return;
    sqlite3_progress_handler(m_handle, 1000, stop ? OnProgress : nullptr, stop ? this : nullptr);
    sqlite3_busy_handler(m_handle, stop ? OnBusy : nullptr, stop ? this : nullptr);
}

wxString SQLiteDatabase::GetFileName() const
{
    const char* name = m_open ? sqlite3_db_filename(m_handle, "main") : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

int64_t SQLiteDatabase::Insert(const wxString& sql, const SqlValues& values, Preparation preparation)
{
    if (!CheckOpen())
        return -1;
    // A failed or ignored insert must never hand out an earlier row's id.
    if (!Run(sql, values, nullptr, true, preparation) || sqlite3_changes(m_handle) == 0)
        return -1;
    return sqlite3_last_insert_rowid(m_handle);
}

int64_t SQLiteDatabase::Change(const wxString& sql, const SqlValues& values)
{
    if (!CheckOpen())
        return -1;
    if (!Run(sql, values, nullptr, true, Preparation::EachCall))
        return -1;
    return sqlite3_changes(m_handle);
}

wxString SQLiteDatabase::LastErrorText() const
{
    if (!m_open)
        return kUninitialised;
    return wxString::FromUTF8(sqlite3_errmsg(m_handle));
}

int64_t SQLiteDatabase::GetLastInsertId()
{
    if (!m_open)
        return -1;
    return sqlite3_last_insert_rowid(m_handle);
}

const char* SQLiteDatabase::BeginStatement() const
{
    // Only with the write-ahead log does another connection (the checkpoint thread)
    // write the file; a read-only file would refuse a transaction that holds it for
    // writing, where the plain one fails at its first write, as the log says.
    return m_checkpointer ? "BEGIN IMMEDIATE TRANSACTION;" : "BEGIN TRANSACTION;";
}

bool SQLiteDatabase::Begin()
{
    return Execute(BeginStatement());
}

void SQLiteDatabase::ApplyWriteLockWait()
{
    sqlite3_busy_timeout(m_handle, m_checkpointer ? kWriteLockWaitMs : 0);
}

SQLiteDatabase::SetupLockWait::SetupLockWait(SQLiteDatabase& db) : m_db(db)
{
    if (m_db.m_handle)
        sqlite3_busy_timeout(m_db.m_handle, kWriteLockWaitMs);
}

SQLiteDatabase::SetupLockWait::~SetupLockWait()
{
    if (m_db.m_handle)
        m_db.ApplyWriteLockWait();
}

SQLiteDatabase::BeginResult SQLiteDatabase::TryBegin()
{
    if (!m_open)
        return Begin() ? BeginResult::Begun : BeginResult::Failed;
    sqlite3_busy_timeout(m_handle, 0);
    const int rc = sqlite3_exec(m_handle, BeginStatement(), nullptr, nullptr, nullptr);
    ApplyWriteLockWait();
    if (rc == SQLITE_OK)
        return BeginResult::Begun;
    if (rc == SQLITE_BUSY)
        return BeginResult::Busy;
    LogError();
    return BeginResult::Failed;
}

bool SQLiteDatabase::Commit()
{
    return Execute("COMMIT;");
}

bool SQLiteDatabase::Rollback()
{
    return Execute("ROLLBACK;");
}

bool SQLiteDatabase::InTransaction() const
{
    return m_open && sqlite3_get_autocommit(m_handle) == 0;
}

bool SQLiteDatabase::Pragma(const wxString& sql, const wxString& expected, wxString* answer, int* result)
{
    int code = SQLITE_OK;
    const wxString problem = RunPragma(m_handle, sql, expected, answer, &code);
    if (result)
        *result = code;
    if (problem.empty())
        return true;
    // Each setting is tried at the start and the end of a session: say once that it did not take.
    const wxString line = "Database: " + sql + " " + problem;
    if (m_pragmaFailures.Index(line) == wxNOT_FOUND)
    {
        m_pragmaFailures.Add(line);
        LogMessage(line);
    }
    return false;
}

bool SQLiteDatabase::SetSynchronous(const wxString& level)
{
    // Setting it answers nothing: only reading it back tells whether it took.
    return Pragma("PRAGMA main.synchronous=" + level + ";") && Pragma("PRAGMA main.synchronous;", level);
}

bool SQLiteDatabase::UseWriteAheadLog()
{
    if (!m_open || m_checkpointer || InTransaction())
        return m_checkpointer != nullptr;
    const char* file = sqlite3_db_filename(m_handle, "main");
    if (!file || !*file || sqlite3_db_readonly(m_handle, "main") != 0)
        return false;
    const SetupLockWait wait(*this);
    return SwitchToWriteAheadLog();
}

bool SQLiteDatabase::SwitchToWriteAheadLog()
{
    const char* file = sqlite3_db_filename(m_handle, "main");
    // Every pragma names the flight log's schema: without it SQLite applies a setting
    // to each attached file as well, and the read-only reference file refuses it.
    wxString synchronous;
    if (!Pragma("PRAGMA main.synchronous;", wxString(), &synchronous))
        return false;
    int result = SQLITE_OK;
    if (!Pragma("PRAGMA main.journal_mode=WAL;", "wal", nullptr, &result))
    {
        // Another program reading the file (a browser, a script) keeps the switch from
        // holding for as long as it reads, a full disk until it has room: the session
        // would run without its log, its commits waiting for the disk.
        const int code = result & 0xff;
        m_switchToLogLater = code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL;
        return false;
    }
    m_switchToLogLater = false;
    m_rollbackSynchronous = synchronous;
    // Commits no longer wait for the disk; the checkpoints do, on their own thread.
    SetSynchronous("1"); // NORMAL
    auto checkpointer = std::make_unique<FlightLogCheckpointer>(wxString::FromUTF8(file));
    if (checkpointer->IsRunning() && Pragma("PRAGMA wal_autocheckpoint=0;", "0"))
    {
        m_checkpointer = std::move(checkpointer);
        // In place of the commits' own copying, which the pragma above switched off
        // (setting it again at the end puts that back).
        sqlite3_wal_hook(m_handle, OnLogCommit, this);
        // The checkpoint thread now writes too, briefly, when it starts the log again:
        // the wait for its writes is put in place as the setup's wait ends (or, for a
        // switch tried again later, right after it).
    }
    else
    {
        // Without the thread the log is copied by the commits themselves, as SQLite does.
        Pragma("PRAGMA wal_autocheckpoint=1000;", "1000");
        LogMessage("Database: the write-ahead log is copied by the commits themselves");
    }
    return true;
}

void SQLiteDatabase::SwitchToWriteAheadLogLater()
{
    // Not waiting: the window's thread goes on, and the next commit tries again.
    m_switchToLogLater = false;
    sqlite3_busy_timeout(m_handle, 0);
    const bool switched = SwitchToWriteAheadLog();
    ApplyWriteLockWait();
    if (switched)
        LogMessage(
            "Database: the flight log uses its write-ahead log from now on (PRAGMA main.journal_mode=WAL; took)");
}

bool SQLiteDatabase::NextCommitWaitsForDisk() const
{
    return m_checkpointer && m_checkpointer->LogCopiedWhole();
}

int SQLiteDatabase::OnLogCommit(void* self, sqlite3*, const char* schema, int)
{
    const SQLiteDatabase& db = *static_cast<const SQLiteDatabase*>(self);
    if (db.m_checkpointer && schema && std::strcmp(schema, "main") == 0)
        db.m_checkpointer->NoteCommit();
    return SQLITE_OK;
}

void SQLiteDatabase::EndWriteAheadLog()
{
    // The end keeps the file in its rollback journal, however the start went.
    m_switchToLogLater = false;
    wxString mode;
    if (!m_open || !Pragma("PRAGMA main.journal_mode;", wxString(), &mode) || mode.CmpNoCase("wal") != 0)
        return;
    m_checkpointer.reset();
    // No other connection writes any more; a reader that holds the log is not waited for.
    ApplyWriteLockWait();
    // From here the commits copy the log again, should the journal stay as it is.
    Pragma("PRAGMA wal_autocheckpoint=1000;", "1000");
    if (InTransaction())
        return;
    // The first column is 1 when another connection kept the log from being copied whole.
    Pragma("PRAGMA main.wal_checkpoint(TRUNCATE);", "0");
    if (Pragma("PRAGMA main.journal_mode=DELETE;", "delete") && !m_rollbackSynchronous.empty())
        SetSynchronous(m_rollbackSynchronous);
}

wxArrayString SQLiteDatabase::SingleColumn(const wxString& sql, int column, bool logEach)
{
    wxArrayString names;
    for (const wxArrayString& row : Query(sql))
    {
        if (column < static_cast<int>(row.size()))
        {
            names.push_back(row[column]);
            if (logEach)
                LogMessage(row[column]);
        }
    }
    return names;
}

wxArrayString SQLiteDatabase::GetColumnNames(const wxString& table)
{
    return SingleColumn("SELECT Name FROM " + QuoteIdentifier(table + "Columns") + ";", 0, true);
}

wxArrayString SQLiteDatabase::GetTableInfoNames(const wxString& table)
{
    wxString sql;
    int dot = table.Find('.');
    if (dot != wxNOT_FOUND)
        sql.Printf("%s%s%s", "PRAGMA " + QuoteIdentifier(table.Left(dot)) + ".table_info(",
                   QuoteIdentifier(table.Mid(dot + 1)), ");");
    else
        sql.Printf("%s%s%s", "PRAGMA table_info(", QuoteIdentifier(table), ");");
    return SingleColumn(sql, 1, false);
}

wxArrayString SQLiteDatabase::GetAircraftColumns()
{
    return SingleColumn("select Name from AircraftColumns;", 0, false);
}

wxArrayString SQLiteDatabase::GetFlightsColumns()
{
    return SingleColumn("select Name from FlightsColumns;", 0, false);
}

wxArrayString SQLiteDatabase::GetSessionsColumns()
{
    return SingleColumn("select Name from SessionsColumns;", 0, false);
}

void SQLiteDatabase::FillColumnTable(const wxString& table)
{
    // cid, name, type, notnull, dflt_value, pk
    SQLiteRows info = Query("PRAGMA main.table_info(" + QuoteIdentifier(table) + ");");
    if (info.empty())
        return;
    const wxString insert = "INSERT INTO " + QuoteIdentifier(table + "Columns") +
                            " (ColumnID, Name, Position, Type) VALUES(NULL, ?, ?, ?);";
    // One commit for all rows, inside or outside a caller's transaction.
    if (!Execute("SAVEPOINT fill_columns;"))
        return;
    bool ok = true;
    for (size_t i = 0; i < info.size() && ok; ++i)
    {
        const wxArrayString& col = info[i];
        if (col.size() < 6)
            continue;
        bool isKey = col[5] != "0" && !col[5].empty();
        ok = Execute(insert, {SqlValue(col[1]), SqlValue(static_cast<long long>(i)),
                              SqlValue(FlightLogColumnType(col[2], isKey))});
    }
    if (!ok)
        Execute("ROLLBACK TO fill_columns;");
    Execute("RELEASE fill_columns;");
}

void SQLiteDatabase::CreateTables()
{
    const SetupLockWait wait(*this);
    for (const FlightLogTable& table : kFlightLogTables)
    {
        if (TableExists(table.m_name))
            continue;
        if (Execute(table.m_createSql) && table.m_columnsOf)
            FillColumnTable(table.m_columnsOf);
    }
    CreateIndexes();
}

void SQLiteDatabase::CreateIndexes()
{
    for (const FlightLogIndex& index : kFlightLogIndexes)
    {
        const wxArrayString columns = GetTableInfoNames(wxString("main.") + index.m_table);
        wxString list;
        bool complete = true;
        for (const FlightLogIndex::Column& column : index.m_columns)
        {
            if (!column.m_names[0])
                break;
            wxString found;
            for (const char* name : column.m_names)
                if (name && found.empty() && columns.Index(name, false) != wxNOT_FOUND)
                    found = name;
            if (found.empty())
            {
                complete = false;
                break;
            }
            list += (list.empty() ? "" : ", ") + QuoteIdentifier(found);
            if (column.m_collation)
                list += wxString(" COLLATE ") + column.m_collation;
        }
        if (complete && !list.empty())
            Execute("CREATE INDEX IF NOT EXISTS " + QuoteIdentifier(index.m_name) + " ON " +
                    QuoteIdentifier(index.m_table) + " (" + list + ");");
    }
}
