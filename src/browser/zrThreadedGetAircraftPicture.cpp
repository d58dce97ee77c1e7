// zrThreadedGetAircraftPicture: the photo search of one registration, on a thread of its own.
#include "browser/zrThreadedGetAircraftPicture.h"

#include "browser/AircraftPhotoPage.h"
#include "browser/PictureHeader.h"
#include "log/ProgramLog.h"
#include "net/HttpClient.h"

#include <algorithm>

namespace
{

// Runs one photo search on a worker thread: Start launches Entry, which fetches the search page,
// picks the picture stems out of it and fetches each stem's .jpg in turn, all through Fetch. The
// worker fills m_result and sets m_finished last; the owner polls IsFinished and then calls
// TakeResult. Stop only raises m_cancel, which both loops test and the HTTP client is given.
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

// The reply as text: UTF-8 when it is, Latin-1 otherwise, so that no byte is lost.
wxString ReplyText(const std::string& bytes)
{
    // FromUTF8 gives an empty string for invalid UTF-8, so empty text from non-empty bytes selects
    // the Latin-1 reading.
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

} // namespace

zrThreadedGetAircraftPicture::zrThreadedGetAircraftPicture(const wxString& registration, const wxString& searchAddress,
                                                           const wxString& storePrefix, const PhotoSearchLimits& limits)
    : m_registration(registration),
      m_searchUrl(Utf8(AircraftPhotoPage::SearchUrl(searchAddress, registration))),
      m_storePrefix(storePrefix),
      m_limits(limits)
{}

zrThreadedGetAircraftPicture::~zrThreadedGetAircraftPicture()
{
    // Stop comes first so that Join waits for a cancelled request, not for a whole search; the
    // worker uses this object's members until it ends.
    Stop();
    Join();
}

void zrThreadedGetAircraftPicture::Start()
{
    // One object runs one search: m_finished is never reset, so a call after the end does nothing
    // even once the thread is joined.
    if (!m_thread.joinable() && !IsFinished())
        m_thread = std::thread([this] { Entry(); });
}

void zrThreadedGetAircraftPicture::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

PhotoSearchResult zrThreadedGetAircraftPicture::TakeResult()
{
    if (!IsFinished())
        return {};
    return std::move(m_result);
}

std::string zrThreadedGetAircraftPicture::Fetch(const std::string& url, size_t maxBytes, int attempts, bool& ok)
{
    HttpClient client;
    client.SetConnectTimeout(m_limits.connectTimeoutMs);
    client.SetTotalTimeout(m_limits.totalTimeoutMs);
    client.SetMaxReplyBytes(maxBytes);
    client.SetCancelFlag(&m_cancel);
    client.AddRequestHeader("Content-type", "text/html; charset=utf-8");
    HttpResult result;
    for (int attempt = 0; attempt < std::max(1, attempts) && !m_cancel.load(); ++attempt)
    {
        // A 404 carries a status and ends the loop at once; a failed connection leaves status 0
        // and uses up the next attempt, if there is one.
        result = client.Get(url);
        // Only a request that reached no server is tried again; a refused or
        // cancelled reply is final.
        if (result.Ok() || result.status != 0 || result.error == "cancelled" ||
            result.error.rfind("reply larger", 0) == 0)
            break;
    }
    ok = result.Ok();
    if (!ok && result.error != "cancelled")
        LogMessage("Photo search: " + wxString::FromUTF8(url) + ": " + wxString::FromUTF8(result.error));
    return ok ? std::move(result.body) : std::string();
}

void zrThreadedGetAircraftPicture::Entry()
{
    bool ok = false;
    const std::string page = Fetch(m_searchUrl, m_limits.maxReplyBytes, m_limits.connectAttempts, ok);
    m_result.m_reply = ok ? ReplyText(page) : wxString(kUnableToConnect);
    if (ok)
    {
        for (const wxString& stem : AircraftPhotoPage::FindPictureStems(m_result.m_reply, m_storePrefix))
        {
            if (stem.empty() || m_cancel.load())
                continue;
            PhotoPicture picture;
            picture.m_address = stem + ".jpg";
            bool fetched = false;
            picture.m_bytes = Fetch(Utf8(picture.m_address), m_limits.maxPictureBytes, 1, fetched);
            if (fetched && !PictureHeader::IsShowable(picture.m_bytes))
            {
                LogMessage("Photo search: " + picture.m_address + " is no picture that can be shown");
                picture.m_bytes.clear();
            }
            // Added even with empty bytes, so a picture that failed keeps its address in the
            // result.
            m_result.m_pictures.push_back(std::move(picture));
        }
    }
    // The release pairs with the acquire in IsFinished: whoever reads true also sees m_result
    // complete.
    m_finished.store(true, std::memory_order_release);
}
