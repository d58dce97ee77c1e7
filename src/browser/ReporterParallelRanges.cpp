// ReporterParallelRanges: the ranges of ids a Reporter search has left, read at once on several connections.
#include "browser/ReporterParallelRanges.h"

#include "browser/ReporterBestCells.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{

// How long a reader waits for a program that holds the file for writing (a commit).
constexpr int kBusyMilliseconds = 5000;
// Pages in a reader's cache (SQLite's default is 500 of 4 KB).
constexpr int kCachePages = 64;

long long RangeSize(long long after, long long last)
{
    using Ranges = ReporterParallelRanges;
    return std::max(Ranges::kSmallestRange, (last - after) / (Ranges::kConnections * Ranges::kRangesPerConnection));
}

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
    const long long size = RangeSize(after, last);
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
    const long long size = RangeSize(after, last);
    const size_t count = static_cast<size_t>((last - after + size - 1) / size);
    const wxString sql = search.RangeStatement();
    // Each connection keeps the best of the ranges it read; a connection that is
    // slower, or could not be opened, leaves more ranges to the others.
    std::vector<ReporterBestCells> best(kConnections, ReporterBestCells(search.IsAscending(), wanted));
    std::mutex mutex;
    size_t next = 0;     // the next range to read
    bool failed = false; // a range failed (logged): no range is started after it
    OnEveryConnection(db, [&](SQLiteDatabase& connection, int index) {
        const wxString statement = sql;
        const ReporterBestCells::Feed feed(connection, best[index]);
        for (;;)
        {
            SqlValues values;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (failed || next >= count || m_stop)
                    return;
                const long long from = after + static_cast<long long>(next++) * size;
                values = search.RangeValues(from, std::min(last, from + size), wanted);
            }
            SQLiteRows rows;
            if (!connection.Query(statement, values, rows))
            {
                const std::lock_guard<std::mutex> lock(mutex);
                failed = true;
                return;
            }
        }
    });
    if (m_stop)
        return;
    for (size_t index = 1; index < best.size(); ++index)
        best[0].Merge(best[index]);
    std::vector<wxString> ids;
    for (const int64_t id : best[0].Ids())
        ids.push_back(wxString::Format("%lld", static_cast<long long>(id)));
    if (!ids.empty())
        handOver(ids);
}
