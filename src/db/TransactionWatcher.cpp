// TransactionWatcher: told whether the changes of each transaction on the flight log reached the file.
#include "db/TransactionWatcher.h"

#include "db/SQLiteDatabase.h"

TransactionWatcher::~TransactionWatcher()
{
    StopWatching();
}

void TransactionWatcher::WatchTransactions(SQLiteDatabase& database)
{
    if (m_watched == &database)
        return;
    StopWatching();
    database.m_watchers.push_back(this);
    m_watched = &database;
}

void TransactionWatcher::StopWatching()
{
    if (!m_watched)
        return;
    auto& watchers = m_watched->m_watchers;
    for (size_t i = 0; i < watchers.size(); ++i)
        if (watchers[i] == this)
        {
            watchers.erase(watchers.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    m_watched = nullptr;
}
