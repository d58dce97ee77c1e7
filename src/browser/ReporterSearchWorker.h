// ReporterSearchWorker: one Reporter search at a time on a thread of its own, its ids handed to the window as found.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "browser/ReporterIdSearch.h"
#include "browser/ReporterQuery.h"
#include "log/EndStep.h"

// The window's thread starts a search and takes the ids found so far whenever it
// likes; it never waits for a statement. The thread reads the flight log through
// connections of its own (ReporterParallelRanges::OpenReader): with the file in its
// write-ahead log, the recording is not held up by them, and with a rollback journal
// a commit waits for one short statement at most.
// A new search, Stop, the worker's end and the program's end stop the running one
// within a few thousand steps of SQLite and join its thread; no connection of it is
// left open after, so the flight log can go back to its journal at the end.
class ReporterSearchWorker
{
public:
    // file: the flight log's file (SQLiteDatabase::GetFileName).
    explicit ReporterSearchWorker(const wxString& file);
    ~ReporterSearchWorker();
    ReporterSearchWorker(const ReporterSearchWorker&) = delete;
    ReporterSearchWorker& operator=(const ReporterSearchWorker&) = delete;

    // Stops the running search and starts this one (as ReporterIdSearch::Start).
    void Start(const wxString& table, const wxString& key, const ReporterQuery& query, int limit,
               const std::optional<ReporterSortOrder>& sort);
    // Appends the ids found since the last call, in their final order; true when
    // there were any.
    bool Take(std::vector<wxString>& ids);
    // True when the search has ended (or was stopped) and every id was taken.
    bool IsDone() const;
    // Stops the search and waits for its thread.
    void Stop();
    const wxString& GetFile() const { return m_file; }
    // True when the search ended because its file could not be read.
    bool Failed() const { return m_failed; }

private:
    void Run(wxString table, wxString key, ReporterQuery query, int limit, std::optional<ReporterSortOrder> sort);
    void HandOver(std::vector<wxString>& ids);

    wxString m_file;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    mutable std::mutex m_mutex;
    std::vector<wxString> m_found; // found, not yet taken
    bool m_ended = true;           // the thread has nothing more to hand over
    EndStep m_stopAtEnd;
};
