// HttpClient: a small HTTP client over libcurl (GET and multipart POST with a file part).
#include "net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace
{

// libcurl's global set-up is not safe to race; do it once for the process.
void EnsureCurlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What CollectReply gets through its user pointer. The body belongs to the caller's result, and
// overflow lets Perform tell its own refusal from other write errors.
struct ReplySink
{
    std::string* body;
    size_t limit;
    bool overflow = false;
};

size_t CollectReply(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<ReplySink*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit; a reply of exactly limit
    // bytes still passes. This also catches replies whose length was not announced, which
    // CURLOPT_MAXFILESIZE_LARGE cannot refuse up front.
    if (sink->body->size() + bytes > sink->limit)
    {
        sink->overflow = true;
        return 0; // makes libcurl stop with a write error
    }
    sink->body->append(data, bytes);
    return bytes;
}

// libcurl calls this while a transfer runs (also while it waits); a non-zero
// answer ends the transfer with CURLE_ABORTED_BY_CALLBACK.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

HttpFormPart HttpFormPart::Field(std::string name, std::string value)
{
    HttpFormPart part;
    part.name = std::move(name);
    part.value = std::move(value);
    return part;
}

// The non-empty path is what makes this a file part: with an empty path Perform sends the part as
// a text field.
HttpFormPart HttpFormPart::File(std::string name, std::string path)
{
    HttpFormPart part;
    part.name = std::move(name);
    part.filePath = std::move(path);
    return part;
}

HttpClient::HttpClient()
{
    // The global set-up has to come before the first handle. If no handle can be made, m_curl
    // stays null and Perform reports it as a failed request.
    EnsureCurlGlobalInit();
    m_curl = curl_easy_init();
}

HttpClient::~HttpClient()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

bool HttpClient::AddRequestHeader(const std::string& name, const std::string& value)
{
    // A colon in the name would move the point where the name ends, so it is refused too. Accepted
    // headers stay in m_headers and go out with every later request of this client; adding a name
    // twice sends two lines.
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
        return false;
    m_headers.push_back(name + ": " + value);
    return true;
}

std::string HttpClient::Escape(const std::string& value)
{
    // This is static and may run before any client object exists, so it does the global set-up
    // itself.
    EnsureCurlGlobalInit();
    // The handle argument is ignored by current libcurl; no handle is needed.
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    // A failed escape gives an empty string, which the caller cannot tell from an escaped empty
    // value.
    if (!escaped)
        return std::string();
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

std::string HttpClient::ContentTypeForFile(const std::string& path)
{
    static const struct
    {
        const char* extension;
        const char* type;
    } kTypes[] = {
        {"txt", "text/plain"}, {"htm", "text/html"},  {"html", "text/html"},        {"xml", "text/xml"},
        {"csv", "text/csv"},   {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"},       {"png", "image/png"},
        {"gif", "image/gif"},  {"bmp", "image/bmp"},  {"gz", "application/x-gzip"}, {"zip", "application/zip"},
    };
    const std::string::size_type slash = path.find_last_of('/');
    const std::string::size_type dot = path.find_last_of('.');
    // The dot must lie in the last path component: "/a.b/file" has its dot before the last slash
    // and gets the general type, while "/a/pic.JPG" yields "jpg" and image/jpeg.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    {
        std::string extension = path.substr(dot + 1);
        // The unsigned char parameter matters, since tolower is undefined for the negative values
        // a plain char may hold.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& entry : kTypes)
            if (extension == entry.extension)
                return entry.type;
    }
    return "application/octet-stream";
}

HttpResult HttpClient::Get(const std::string& url)
{
    return Perform(url, nullptr);
}

HttpResult HttpClient::PostMultipart(const std::string& url, const std::vector<HttpFormPart>& parts)
{
    return Perform(url, &parts);
}

// Shared by GET and POST; null parts means GET. The handle is set up afresh, headers and form are
// built, the transfer runs unless building failed, and both lists are freed on the one way out
// below.
HttpResult HttpClient::Perform(const std::string& url, const std::vector<HttpFormPart>* parts)
{
    HttpResult result;
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl)
    {
        result.error = "cannot create an HTTP connection";
        return result;
    }
    // Clears the options of the previous request but keeps its open connections for reuse. Every
    // option therefore has to be set again below, and a changed time-out or limit takes effect
    // with the next request.
    curl_easy_reset(curl);

    // Starts empty so that a failure for which libcurl writes no text can be recognised after the
    // transfer.
    char errorText[CURL_ERROR_SIZE] = "";
    ReplySink sink{&result.body, m_maxReplyBytes};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only the web protocols, also where a redirect points (no file:, no ftp:).
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Worker threads: time-outs must not rely on signals.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, m_totalTimeoutMs);
    // Ends the request early when the server announces too long a reply; CollectReply counts what
    // really arrives.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Skyloom");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (m_cancel)
    {
        // libcurl calls the progress function only when NOPROGRESS is off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, m_cancel);
    }

    curl_slist* headers = nullptr;
    // libcurl does not copy this list, so it has to live until the transfer is over.
    for (const std::string& header : m_headers)
        headers = curl_slist_append(headers, header.c_str());
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* form = nullptr;
    if (parts)
    {
        form = curl_mime_init(curl);
        for (const HttpFormPart& part : *parts)
        {
            curl_mimepart* mimePart = curl_mime_addpart(form);
            curl_mime_name(mimePart, part.name.c_str());
            // An explicit size is passed, so a value may hold zero bytes. libcurl copies the data
            // here, whereas a file's bytes are read during the transfer.
            if (part.filePath.empty())
            {
                curl_mime_data(mimePart, part.value.data(), part.value.size());
                continue;
            }
            // Read the file now, so that a missing file fails the request
            // plainly instead of sending a truncated form.
            FILE* file = fopen(part.filePath.c_str(), "rb");
            if (!file)
            {
                // Leaves the form half built; the error set here keeps the transfer below from
                // running, while the clean-up still does.
                result.error = "cannot read the file " + part.filePath;
                break;
            }
            fclose(file);
            curl_mime_filedata(mimePart, part.filePath.c_str());
            // Has to follow curl_mime_filedata, which sets the base name as the remote name. With
            // no fileName the whole path is sent instead, "/tmp/a.txt" rather than "a.txt".
            curl_mime_filename(mimePart, (part.fileName.empty() ? part.filePath : part.fileName).c_str());
            curl_mime_type(mimePart,
                           (part.contentType.empty() ? ContentTypeForFile(part.filePath) : part.contentType).c_str());
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    }

    if (result.error.empty())
    {
        CURLcode code = curl_easy_perform(curl);
        // Read even after a failure: the status can be set although the transfer broke off later,
        // and stays 0 when no reply came.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        // Tested before the general failure: a refusal by CollectReply comes back as a plain write
        // error, which would hide the real reason.
        if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
        {
            result.body.clear();
            result.error = "reply larger than " + std::to_string(m_maxReplyBytes) + " bytes refused";
        }
        else if (code == CURLE_ABORTED_BY_CALLBACK)
        {
            result.body.clear();
            result.error = "cancelled";
        }
        else if (code != CURLE_OK)
        {
            // The body keeps whatever arrived before the failure, for example before a time-out,
            // so callers must check Ok() before using it.
            result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        }
        else if (result.status < 200 || result.status > 299)
        {
            // The transfer itself worked, so the body stays for the caller to read, such as the
            // server's text with a 404.
            result.error = "HTTP status " + std::to_string(result.status);
        }
    }

    // Freed only now because the transfer reads both. Either may be null, for a GET or without
    // extra headers, and both calls accept that.
    curl_mime_free(form);
    curl_slist_free_all(headers);
    // The handle keeps no pointer to this call's buffers.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    return result;
}
