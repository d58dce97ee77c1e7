// ReporterParallelRanges: the ranges of ids a Reporter search has left, read at once on several connections.
#include "browser/ReporterParallelRanges.h"

#include "browser/ReporterSortMerge.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{

// How long a reader waits for a program that holds the file for writing (a commit).
constexpr int kBusyMilliseconds = 5000;
// Pages in a reader's cache (SQLite's default is 500 of 4 KB).
constexpr int kCachePages = 64;

} // namespace

bool ReporterParallelRanges::OpenReader(SQLiteDatabase& db, wxString file, const std::atomic<bool>& stop)
{
    // SQLite opens the file at its first statement: a file that cannot be read shows there.
    if (!db.ConnectToFile(SQLiteDatabase::ReadOnlyUri(file)))
        return false;
    db.StopWhen(&stop, kBusyMilliseconds);
    SQLiteRows schema;
    if (!db.Query("SELECT count(*) FROM sqlite_master;", {}, schema))
        return false;
    // A scan reads each page once: a small cache does as well, and a new connection
    // does not fill memory of its own for a page cache it will not use again.
    db.Execute(wxString::Format("PRAGMA cache_size=%d;", kCachePages));
    return true;
}

void ReporterParallelRanges::Read(ReporterIdSearch& search, SQLiteDatabase& db, const HandOver& handOver)
{
    if (!search.IsAtRanges() || search.Wanted() <= 0 || search.RangesAfter() >= search.RangesLast())
        return;
    if (search.IsSortingRanges())
        ReadSorted(search, db, handOver);
    else
        ReadInOrder(search, db, handOver);
}

void ReporterParallelRanges::OnEveryConnection(SQLiteDatabase& db,
                                               const std::function<void(SQLiteDatabase&, int)>& work)
{
    const int connections =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, static_cast<int>(kConnections));
    std::vector<std::thread> threads;
    std::vector<int> left; // no thread could be made for them: read here, after the rest
    for (int index = 1; index < kConnections; ++index)
    {
        if (index >= connections)
        {
            left.push_back(index);
            continue;
        }
        try
        {
            threads.emplace_back([this, &work, index] {
                SQLiteDatabase reader;
                if (OpenReader(reader, m_file, m_stop))
                    work(reader, index);
            });
        }
        catch (const std::system_error&)
        {
            left.push_back(index);
        }
    }
    work(db, 0);
    for (int index : left)
        work(db, index);
    for (std::thread& thread : threads)
        thread.join();
}

void ReporterParallelRanges::ReadInOrder(ReporterIdSearch& search, SQLiteDatabase& db, const HandOver& handOver)
{
    const long long after = search.RangesAfter();
    const long long last = search.RangesLast();
    const int wanted = search.Wanted();
    const long long size = std::max(kSmallestRange, (last - after) / (kConnections * kRangesPerConnection));
    const size_t count = static_cast<size_t>((last - after + size - 1) / size);
    const wxString sql = search.RangeStatement();
    struct Range
    {
        bool read = false;
        std::vector<wxString> ids;
    };
    std::vector<Range> ranges(count);
    std::mutex mutex;
    size_t next = 0;     // the next range to read
    size_t handed = 0;   // the ranges handed over, in order
    size_t end = count;  // no range from here on is handed over (one failed)
    int found = 0;       // ids handed over
    bool enough = false; // every wanted id is known, or a range failed

    OnEveryConnection(db, [&](SQLiteDatabase& connection, int) {
        const wxString statement = sql;
        for (;;)
        {
            size_t index = 0;
            SqlValues values;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (enough || next >= count || m_stop)
                    return;
                index = next++;
                const long long from = after + static_cast<long long>(index) * size;
                values = search.RangeValues(from, std::min(last, from + size), wanted);
            }
            SQLiteRows rows;
            const bool ok = connection.Query(statement, values, rows);
            const std::lock_guard<std::mutex> lock(mutex);
            if (!ok)
            {
                end = std::min(end, index);
                enough = true;
            }
            else
            {
                ranges[index].read = true;
                ranges[index].ids = FirstColumn(rows);
            }
            // The ranges read in an unbroken row from the first are final.
            while (handed < end && ranges[handed].read && found < wanted)
            {
                std::vector<wxString>& ids = ranges[handed].ids;
                if (ids.size() > static_cast<size_t>(wanted - found))
                    ids.resize(static_cast<size_t>(wanted - found));
                found += static_cast<int>(ids.size());
                if (!ids.empty())
                    handOver(ids);
                ids = std::vector<wxString>();
                ++handed;
            }
            if (found >= wanted)
                enough = true;
        }
    });
}

void ReporterParallelRanges::ReadSorted(ReporterIdSearch& search, SQLiteDatabase& db, const HandOver& handOver)
{
    const long long after = search.RangesAfter();
    const long long last = search.RangesLast();
    const int wanted = search.Wanted();
    const long long share = (last - after + kConnections - 1) / kConnections;
    const wxString sql = search.RangeStatement();
    std::vector<SQLiteRows> best(kConnections);
    std::vector<SqlValues> values(kConnections);
    for (int index = 0; index < kConnections; ++index)
    {
        const long long from = after + index * share;
        values[index] = search.RangeValues(from, std::min(last, from + share), wanted);
    }
    OnEveryConnection(db, [&](SQLiteDatabase& connection, int index) {
        const wxString statement = sql;
        // A share that failed (logged) is left out: the order is that of the shares read.
        if (!connection.Query(statement, values[index], best[index]))
            best[index].clear();
    });
    if (m_stop)
        return;
    SQLiteRows rows;
    int shares = 0;
    for (SQLiteRows& share : best)
    {
        shares += share.empty() ? 0 : 1;
        rows.insert(rows.end(), std::make_move_iterator(share.begin()), std::make_move_iterator(share.end()));
    }
    std::vector<wxString> candidates;
    if (shares <= 1)
        candidates = FirstColumn(rows);
    else if (!ReporterSortMerge::Merge(rows, search.IsAscending(), wanted, candidates))
    {
        // The best of every share, put in order together by SQLite.
        candidates = FirstColumn(rows);
        SqlValues keys;
        keys.reserve(candidates.size() + 1);
        for (const wxString& id : candidates)
            keys.push_back(KeyValue(id));
        keys.push_back(SqlValue(static_cast<long long>(wanted)));
        if (!db.Query(search.OrderStatement(candidates.size()), keys, rows))
            return;
        candidates = FirstColumn(rows);
    }
    if (!candidates.empty())
        handOver(candidates);
}
