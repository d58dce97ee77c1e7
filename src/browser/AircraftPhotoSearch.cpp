// AircraftPhotoSearch: the information pane's photo searches and the page each finished one gives.
#include "browser/AircraftPhotoSearch.h"

#include "browser/AircraftPhotoPage.h"

// Runs one photo search per selected registration on a worker and turns the newest reply into a
// page. SearchForImages stops the earlier workers and starts a new one; UpdatePicture has to be
// called repeatedly, since only then are finished workers joined and a waiting reply built into a
// page. m_current decides whose result counts, and results of other workers are dropped.
AircraftPhotoSearch::AircraftPhotoSearch(const wxString& searchAddress, const wxString& storePrefix)
    : m_searchAddress(searchAddress), m_storePrefix(storePrefix)
{}

AircraftPhotoSearch::~AircraftPhotoSearch()
{
    StopAll();
}

void AircraftPhotoSearch::StopAll()
{
    // All workers are told to stop before the first join, so waiting for one does not hold up the
    // stop of the next.
    for (auto& worker : m_workers)
        worker->Stop();
    for (auto& worker : m_workers)
        worker->Join();
    m_workers.clear();
    m_current = nullptr;
}

std::optional<wxString> AircraftPhotoSearch::SearchForImages(const wxString& registration)
{
    // Whatever runs now looks for pictures nobody wants any more.
    for (auto& worker : m_workers)
        worker->Stop();
    // Cleared before Collect, so that an earlier search that has just finished is joined but its
    // reply is not taken.
    m_current = nullptr;
    Collect();
    if (registration.empty())
    {
        m_registration.clear();
        return std::nullopt;
    }
    m_searchReply.clear();
    m_pictures.clear();
    m_searching = true;
    m_pageBuilt = false;
    m_registration = registration;
    // Without this, searching again for the registration shown last would never give a page,
    // because UpdatePicture skips a registration already shown.
    m_shownRegistration.clear();
    m_workers.push_back(
        std::make_unique<zrThreadedGetAircraftPicture>(registration, m_searchAddress, m_storePrefix, m_limits));
    // The pointer stays valid when the vector grows, since only the unique_ptrs move, not the
    // workers.
    m_current = m_workers.back().get();
    m_current->Start();
    return AircraftPhotoPage::Searching(registration);
}

void AircraftPhotoSearch::Collect()
{
    for (auto it = m_workers.begin(); it != m_workers.end();)
    {
        zrThreadedGetAircraftPicture* worker = it->get();
        // Unfinished workers are left for a later call, so the GUI thread does not wait for a
        // running search here.
        if (!worker->IsFinished())
        {
            ++it;
            continue;
        }
        worker->Join();
        if (worker == m_current)
        {
            // The result has to be taken before the erase below destroys the worker.
            PhotoSearchResult result = worker->TakeResult();
            m_searchReply = result.m_reply;
            m_pictures = std::move(result.m_pictures);
            m_searching = false;
            m_current = nullptr;
        }
        it = m_workers.erase(it);
    }
}

std::optional<AircraftPhotoSearch::Page> AircraftPhotoSearch::UpdatePicture()
{
    Collect();
    // An empty reply ends the search without a page.
    if (m_searching || m_pageBuilt || m_searchReply.empty() || m_shownRegistration == m_registration)
        return std::nullopt;
    Page page;
    page.m_html = AircraftPhotoPage::Build(m_searchReply, m_registration, m_searchAddress, m_storePrefix);
    page.m_pictures = std::move(m_pictures);
    m_pictures.clear();
    m_shownRegistration = m_registration;
    m_searchReply.clear();
    m_pageBuilt = true;
    return page;
}
