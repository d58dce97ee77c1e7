// ReporterSearchWorker: one Reporter search at a time on a thread of its own, its ids handed to the window as found.
#include "browser/ReporterSearchWorker.h"

#include "browser/ReporterParallelRanges.h"

namespace
{

// A statement of a search on its own thread has no time limit: a day stands for none.
constexpr int kUnboundedMilliseconds = 24 * 60 * 60 * 1000;

} // namespace

ReporterSearchWorker::ReporterSearchWorker(const wxString& file)
    : m_file(file), m_stopAtEnd(EndStepOrder::StopFlightLogReaders, "stop the browser's search", [this] { Stop(); })
{}

ReporterSearchWorker::~ReporterSearchWorker()
{
    Stop();
}

void ReporterSearchWorker::Stop()
{
    m_stop = true;
    // A program that ends from the search's own thread cannot wait for it.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    else if (m_thread.joinable())
        m_thread.detach();
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_ended = true;
}

void ReporterSearchWorker::Start(const wxString& table, const wxString& key, const ReporterQuery& query, int limit,
                                 const std::optional<ReporterSortOrder>& sort)
{
    Stop();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_found.clear();
        m_ended = false;
    }
    m_stop = false;
    m_failed = false;
    // The thread gets copies of its own of every text.
    m_thread = std::thread(&ReporterSearchWorker::Run, this, wxString(table.wc_str()), wxString(key.wc_str()),
                           ReporterQuery{wxString(query.m_condition.wc_str()), query.m_values}, limit, sort);
}

bool ReporterSearchWorker::Take(std::vector<wxString>& ids)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_found.empty())
        return false;
    ids.insert(ids.end(), std::make_move_iterator(m_found.begin()), std::make_move_iterator(m_found.end()));
    m_found.clear();
    return true;
}

bool ReporterSearchWorker::IsDone() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended && m_found.empty();
}

void ReporterSearchWorker::HandOver(std::vector<wxString>& ids)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stop)
        return;
    m_found.insert(m_found.end(), std::make_move_iterator(ids.begin()), std::make_move_iterator(ids.end()));
    ids.clear();
}

void ReporterSearchWorker::Run(wxString table, wxString key, ReporterQuery query, int limit,
                               std::optional<ReporterSortOrder> sort)
{
    {
        SQLiteDatabase db;
        if (ReporterParallelRanges::OpenReader(db, m_file, m_stop))
        {
            ReporterIdSearch search(db);
            search.RunUnbounded(&m_stop);
            search.Start(table, key, query, limit, sort);
            std::vector<wxString> found;
            for (int step = 0; step < 1000000 && !m_stop && !search.IsDone() && !search.IsAtRanges(); ++step)
            {
                search.Step(kUnboundedMilliseconds, found);
                HandOver(found);
            }
            if (!m_stop && search.IsAtRanges())
                ReporterParallelRanges(m_file, m_stop).Read(search, db, [this](std::vector<wxString>& ids) {
                    HandOver(ids);
                });
        }
        else
        {
            m_failed = !m_stop; // a stop while it waited for the file is no failure
        }
    } // every connection closed before the search counts as ended
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_ended = true;
}
