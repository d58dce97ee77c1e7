// HttpClient: a small HTTP client over libcurl (GET and multipart POST with a file part).
#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

// What one request gave.
struct HttpResult
{
    long status = 0;   // the HTTP status code; 0 when no reply came
    std::string body;  // the reply body, byte for byte (also for error statuses)
    std::string error; // empty when the request succeeded with a 2xx status

    bool Ok() const { return error.empty(); }
};

// One part of a multipart form: a text field, or a file read from disk.
struct HttpFormPart
{
    std::string name;
    std::string value;       // the text of a field
    std::string filePath;    // set for a file part: the file whose bytes are sent
    std::string fileName;    // the file name given to the server; the path when empty
    std::string contentType; // of a file part; chosen from the extension when empty

    static HttpFormPart Field(std::string name, std::string value);
    static HttpFormPart File(std::string name, std::string path);
};

// One client object per thread; requests on it run one after the other.
// Proxies come from the usual environment variables (http_proxy, https_proxy,
// no_proxy), as libcurl reads them. Only http and https are spoken, also
// after a redirect.
class HttpClient
{
public:
    static constexpr long kDefaultConnectTimeoutMs = 10000;
    static constexpr long kDefaultTotalTimeoutMs = 60000;
    static constexpr size_t kDefaultMaxReplyBytes = 16 * 1024 * 1024;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void SetConnectTimeout(long milliseconds) { m_connectTimeoutMs = milliseconds; }
    // The whole request, from connecting to the last byte of the reply.
    void SetTotalTimeout(long milliseconds) { m_totalTimeoutMs = milliseconds; }
    // A longer reply is refused (the request fails and the body is dropped).
    void SetMaxReplyBytes(size_t bytes) { m_maxReplyBytes = bytes; }
    // A flag another thread may set to end a running request early (it fails with
    // "cancelled"); checked several times a second. Null for none.
    void SetCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }
    // An extra request header; a name or value holding a line break is refused
    // (returns false) so that no header can be smuggled in.
    bool AddRequestHeader(const std::string& name, const std::string& value);

    HttpResult Get(const std::string& url);
    HttpResult PostMultipart(const std::string& url, const std::vector<HttpFormPart>& parts);

    // A value escaped for a query string or a path segment ("a b&c" -> "a%20b%26c").
    static std::string Escape(const std::string& value);
    // The content type given to a file part by its extension.
    static std::string ContentTypeForFile(const std::string& path);

private:
    HttpResult Perform(const std::string& url, const std::vector<HttpFormPart>* parts);

    void* m_curl; // CURL*, kept out of the header
    long m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    long m_totalTimeoutMs = kDefaultTotalTimeoutMs;
    size_t m_maxReplyBytes = kDefaultMaxReplyBytes;
    const std::atomic<bool>* m_cancel = nullptr;
    std::vector<std::string> m_headers;
};
