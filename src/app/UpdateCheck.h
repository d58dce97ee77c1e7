// The start-up update check: its address, its HTTP request and the reading of its reply.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <string>

struct HttpResult;

constexpr int kUpdateCheckTimeoutMs = 6000;
// The splash keeps 20 information lines; the reply fills at most the first 11.
constexpr int kSplashInfoLineCount = 20;
constexpr int kUpdateReplyMaxLines = 11;
constexpr size_t kUpdateReplyMaxCharacters = 999;
// Replies beyond this are refused by the HTTP layer: the page is a few lines of text.
constexpr size_t kUpdateReplyMaxBytes = 64 * 1024;

// "/VersionCheck/VersionCheck.php?product=100001&version=1.1.4.10": the update page
// that the Help menu opens in the browser.
std::string UpdatePagePathAndQuery();
// The same with "&splash=1": the start-up check.
std::string UpdateCheckPathAndQuery();
// The update service's address (SKYLOOM_UPDATE_URL or the built-in one) with the path above.
std::string UpdateCheckUrl();

// Fills the information lines from one reply: lines 0 to 9 are emptied first; a failed
// request gives "Update information" and "not available."; a reply is cut to 999
// characters and split at every carriage return and every line feed into lines 0 to 10.
void ApplyUpdateReply(const HttpResult& reply, wxString (&infoLines)[kSplashInfoLineCount]);

// Asks the update service and fills the information lines; returns within the time-out,
// or soon after *cancel becomes true (then as a failed request).
void RunUpdateCheck(const std::string& url, long timeoutMs, wxString (&infoLines)[kSplashInfoLineCount],
                    const std::atomic<bool>* cancel = nullptr);
