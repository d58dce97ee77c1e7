// zrThreadedGetAircraftPicture: the photo search of one registration, on a thread of its own.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

// How long a search may take and how much it may read. The site has 5 s to answer a
// connection, and two connection attempts are made.
struct PhotoSearchLimits
{
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;       // one request, from connecting to its last byte
    size_t maxReplyBytes = 1u << 20;   // the search page
    size_t maxPictureBytes = 4u << 20; // each picture
    int connectAttempts = 2;
};

// One picture named by the search page: its address as the page shows it, and its
// bytes (empty when it could not be fetched).
struct PhotoPicture
{
    wxString m_address;
    std::string m_bytes;
};

struct PhotoSearchResult
{
    wxString m_reply; // the search page, or "Unable to connect"
    std::vector<PhotoPicture> m_pictures;
};

// Fetches the search page and then the (at most two) pictures it names, so that the
// pane shows them without waiting for the network. The worker touches nothing of the
// pane: the pane collects the result on its own thread once IsFinished is true. The
// destructor stops the requests and joins the thread.
class zrThreadedGetAircraftPicture
{
public:
    static constexpr const char* kUnableToConnect = "Unable to connect";

    zrThreadedGetAircraftPicture(const wxString& registration, const wxString& searchAddress,
                                 const wxString& storePrefix, const PhotoSearchLimits& limits);
    ~zrThreadedGetAircraftPicture();
    zrThreadedGetAircraftPicture(const zrThreadedGetAircraftPicture&) = delete;
    zrThreadedGetAircraftPicture& operator=(const zrThreadedGetAircraftPicture&) = delete;

    void Start();
    // Asks a running search to end soon (its requests fail as cancelled).
    void Stop() { m_cancel.store(true); }
    // Waits for the thread; a stopped search ends within about a second.
    void Join();
    bool IsFinished() const { return m_finished.load(std::memory_order_acquire); }

    const wxString& GetRegistration() const { return m_registration; }
    // The result, once IsFinished is true; taken only once.
    PhotoSearchResult TakeResult();

private:
    void Entry();
    std::string Fetch(const std::string& url, size_t maxBytes, int attempts, bool& ok);

    const wxString m_registration;
    const std::string m_searchUrl;
    const wxString m_storePrefix;
    const PhotoSearchLimits m_limits;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_finished{false};
    PhotoSearchResult m_result; // written by the worker before m_finished is set
    std::thread m_thread;
};
