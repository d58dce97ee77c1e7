// AircraftPhotoSearch: the information pane's photo searches and the page each finished one gives.
#pragma once
#include <wx/string.h>
#include <memory>
#include <optional>
#include <vector>

#include "browser/zrThreadedGetAircraftPicture.h"

// Used on the GUI thread only. Each search runs on a worker; a new search stops the
// workers of earlier ones, and only the reply of the newest search is taken, so a
// late reply for an aircraft selected before can never replace the current one.
// Every worker is stopped and joined before this object goes.
class AircraftPhotoSearch
{
public:
    // A page to show with the pictures it names, fetched already.
    struct Page
    {
        wxString m_html;
        std::vector<PhotoPicture> m_pictures;
    };

    AircraftPhotoSearch(const wxString& searchAddress, const wxString& storePrefix);
    ~AircraftPhotoSearch();
    AircraftPhotoSearch(const AircraftPhotoSearch&) = delete;
    AircraftPhotoSearch& operator=(const AircraftPhotoSearch&) = delete;

    void SetLimits(const PhotoSearchLimits& limits) { m_limits = limits; }

    // Starts a search and gives the page to show meanwhile. An empty registration
    // starts none: the current registration is forgotten and nothing is shown.
    std::optional<wxString> SearchForImages(const wxString& registration);
    // Takes finished searches in; when the newest one's reply waits, gives its page
    // once (later calls give nothing until another search ends).
    std::optional<Page> UpdatePicture();

    const wxString& GetRegistration() const { return m_registration; }
    bool IsSearching() const { return m_searching; }
    // Workers not yet joined (running, or finished and not yet taken in).
    size_t GetWorkerCount() const { return m_workers.size(); }
    // Stops every worker and joins it.
    void StopAll();

private:
    void Collect();

    const wxString m_searchAddress;
    const wxString m_storePrefix;
    PhotoSearchLimits m_limits;

    wxString m_registration;      // whose pictures are wanted
    wxString m_shownRegistration; // whose page was built last
    bool m_searching = false;
    bool m_pageBuilt = false;
    wxString m_searchReply;
    std::vector<PhotoPicture> m_pictures;

    std::vector<std::unique_ptr<zrThreadedGetAircraftPicture>> m_workers;
    zrThreadedGetAircraftPicture* m_current = nullptr; // the newest search's worker
};
