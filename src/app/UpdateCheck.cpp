// The start-up update check: its address, its HTTP request and the reading of its reply.
#include "app/UpdateCheck.h"

#include "app/ProgramIdentity.h"
#include "net/HttpClient.h"
#include "net/ServiceEndpoints.h"

#include <cstdio>

namespace
{

// The reply is free text; it is shown, not interpreted. Anything that is not UTF-8
// is taken byte for byte as Latin-1 so a stray byte never blanks the whole column.
wxString DecodeReply(const std::string& body)
{
    // A zero byte ends the text, as it would for any C string shown on the splash.
    std::string text = body.substr(0, body.find('\0'));
    wxString decoded = wxString::FromUTF8(text.data(), text.size());
    if (decoded.empty() && !text.empty())
        decoded = wxString(text.data(), wxConvISO8859_1, text.size());
    return decoded;
}

} // namespace

std::string UpdatePagePathAndQuery()
{
    char text[160];
    snprintf(text, sizeof(text), "/VersionCheck/VersionCheck.php?product=%d&version=%d.%d.%d.%d", kProductNumber,
             kVersionMajor, kVersionMinor, kVersionRevision, kVersionBuild);
    return text;
}

std::string UpdateCheckPathAndQuery()
{
    return UpdatePagePathAndQuery() + "&splash=1";
}

std::string UpdateCheckUrl()
{
    return GetServiceEndpoint(ServiceEndpoint::Update) + UpdateCheckPathAndQuery();
}

void ApplyUpdateReply(const HttpResult& reply, wxString (&infoLines)[kSplashInfoLineCount])
{
    for (int i = 0; i < 10; ++i)
        infoLines[i].clear();
    if (!reply.Ok())
    {
        infoLines[0] = "Update information";
        infoLines[1] = "not available.";
        return;
    }
    const wxString text = DecodeReply(reply.body).Left(kUpdateReplyMaxCharacters);
    int line = 0;
    wxString current;
    for (size_t i = 0; i < text.length() && line < kUpdateReplyMaxLines; ++i)
    {
        const wxUniChar c = text[i];
        if (c == '\r' || c == '\n')
        {
            infoLines[line++] = current;
            current.clear();
        }
        else
        {
            current += c;
        }
    }
    if (line < kUpdateReplyMaxLines && !current.empty())
        infoLines[line] = current;
}

void RunUpdateCheck(const std::string& url, long timeoutMs, wxString (&infoLines)[kSplashInfoLineCount],
                    const std::atomic<bool>* cancel)
{
    HttpClient client;
    client.SetCancelFlag(cancel);
    client.SetConnectTimeout(timeoutMs);
    client.SetTotalTimeout(timeoutMs);
    client.SetMaxReplyBytes(kUpdateReplyMaxBytes);
    ApplyUpdateReply(client.Get(url), infoLines);
}
