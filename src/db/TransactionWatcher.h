// TransactionWatcher: told whether the changes of each transaction on the flight log reached the file.
#pragma once

class SQLiteDatabase;

// A row inserted inside a transaction has its id at once, but is in the file only once
// the transaction commits: a commit that fails (a full disk) rolls it back, and SQLite
// then hands the same id to the next row. Whoever keeps such ids watches the outcome.
// The calls come from inside the database's own calls, so a watcher only takes note:
// it runs no statement there.
class TransactionWatcher
{
public:
    TransactionWatcher() = default;
    // Stops watching.
    virtual ~TransactionWatcher();
    TransactionWatcher(const TransactionWatcher&) = delete;
    TransactionWatcher& operator=(const TransactionWatcher&) = delete;

    // Watches the database (and no other) until StopWatching or the end of either.
    void WatchTransactions(SQLiteDatabase& database);
    void StopWatching();
    const SQLiteDatabase* WatchedDatabase() const { return m_watched; }

protected:
    // The changes made since the last outcome are in the file.
    virtual void ChangesCommitted() = 0;
    // They are not: the transaction was rolled back, asked for or after a failure.
    virtual void ChangesRolledBack() = 0;

private:
    friend class SQLiteDatabase;
    SQLiteDatabase* m_watched = nullptr;
};
