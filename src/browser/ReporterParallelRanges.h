// ReporterParallelRanges: the ranges of ids a Reporter search has left, read at once on several connections.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <functional>
#include <vector>

#include "browser/ReporterIdSearch.h"

// A search that has come to its ranges of ids (ReporterIdSearch::IsAtRanges) reads
// them here on kConnections connections to the file at once, each on a thread of its
// own (the calling thread is one of them, with the search's connection):
// - in record order, the ranges are short and taken in turn; the ids of the ranges
//   read so far in an unbroken row go to the hand-over as soon as they are known, and
//   no range is started once the wanted ids are known;
// - for a sort, the ranges are taken in turn too, each connection keeps the best rows
//   of the ranges it read (ReporterBestCells), and the best of those are put in order
//   at the end.
// A statement that fails (logged) ends the reading with the ids found before it.
class ReporterParallelRanges
{
public:
    static constexpr int kConnections = 4;
    // The smallest range read in record order; a large table is read in about
    // kRangesPerConnection ranges per connection, so that the first ids come soon.
    static constexpr long long kSmallestRange = 4096;
    static constexpr long long kRangesPerConnection = 16;

    using HandOver = std::function<void(std::vector<wxString>& ids)>;

    // file: the flight log's file; stop: set when the search is no longer wanted.
    ReporterParallelRanges(const wxString& file, const std::atomic<bool>& stop) : m_file(file), m_stop(stop) {}

    // Reads the ranges the search has left; the search's connection is db.
    void Read(ReporterIdSearch& search, SQLiteDatabase& db, const HandOver& handOver);

    // Opens a connection that only reads the file, stops with the flag and waits for a
    // writer; false (logged) when the file cannot be opened.
    // The file name is taken by value: turning a text into bytes keeps the bytes in
    // the text object, so threads must not share one.
    static bool OpenReader(SQLiteDatabase& db, wxString file, const std::atomic<bool>& stop);

private:
    void ReadInOrder(ReporterIdSearch& search, SQLiteDatabase& db, const HandOver& handOver);
    void ReadSorted(ReporterIdSearch& search, SQLiteDatabase& db, const HandOver& handOver);
    // Runs work(connection, index) on every connection at once; index 0 on db, on
    // the calling thread.
    void OnEveryConnection(SQLiteDatabase& db, const std::function<void(SQLiteDatabase&, int)>& work);

    wxString m_file;
    const std::atomic<bool>& m_stop;
};
