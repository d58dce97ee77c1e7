// AircraftPhotoPage: the addresses of the photo site and the information pane's page texts.
#include "browser/AircraftPhotoPage.h"

#include "net/HttpClient.h"
#include "net/ServiceEndpoints.h"

namespace
{

// Builds the information pane's HTML out of the photo site's search reply. The reply is scanned
// for the first two picture addresses under the store prefix, each is checked character by
// character, and Build then escapes what passed and wraps it in a page. Addresses travel between
// these steps as stems without ".jpg", which Build puts back. No state is kept, so the same input
// gives the same page.
const char* const kPictureSuffix = ".jpg";

// Characters that a picture address taken from the reply may hold: printable ASCII
// without blanks, quotes, angle brackets, backslashes and back quotes.
bool CanBeAddress(const wxString& stem)
{
    if (stem.length() > AircraftPhotoPage::kMaxStemLength)
        return false;
    for (wxUniChar c : stem)
    {
        // GetValue gives the whole code point, so the range test below also turns away letters
        // outside ASCII.
        const auto code = c.GetValue();
        if (code <= 0x20 || code >= 0x7F)
            return false;
        if (code == '"' || code == '\'' || code == '<' || code == '>' || code == '\\' || code == '`')
            return false;
    }
    return true;
}

// The host part of an address ("http://host:port/path" gives "host:port").
wxString HostOf(const wxString& address)
{
    wxString rest = address;
    const int scheme = rest.Find("://");
    if (scheme != wxNOT_FOUND)
        rest = rest.Mid(static_cast<size_t>(scheme) + 3);
    // An address with no slash after the host comes back whole, because BeforeFirst returns the
    // full text when it finds none.
    return rest.BeforeFirst('/');
}

} // namespace

wxString AircraftPhotoPage::SearchAddress()
{
    return wxString::FromUTF8(GetServiceEndpoint(ServiceEndpoint::Photo)) + "/search/photo.search?q=";
}

wxString AircraftPhotoPage::StorePrefix()
{
    return wxString::FromUTF8(GetServiceEndpoint(ServiceEndpoint::Photo)) + "/aviation-photos/";
}

wxString AircraftPhotoPage::SearchUrl(const wxString& searchAddress, const wxString& registration)
{
    const wxScopedCharBuffer utf8 = registration.utf8_str();
    return searchAddress + wxString::FromUTF8(HttpClient::Escape(std::string(utf8.data(), utf8.length())));
}

std::array<wxString, 2> AircraftPhotoPage::FindPictureStems(const wxString& reply, const wxString& prefix)
{
    std::array<wxString, 2> stems;
    // An empty prefix would match at every position and turn arbitrary reply text into a stem.
    if (prefix.empty())
        return stems;
    size_t from = 0;
    for (wxString& stem : stems)
    {
        const size_t start = reply.find(prefix, from);
        if (start == wxString::npos)
            break;
        // Searching from the prefix keeps the prefix in the stem: "<prefix>1/a.jpg" gives
        // "<prefix>1/a".
        const size_t end = reply.find(kPictureSuffix, start);
        const wxString found = reply.substr(start, end == wxString::npos ? wxString::npos : end - start);
        // A rejected stem still uses up its slot; no third occurrence is tried in its place.
        if (CanBeAddress(found))
            stem = found;
        if (end == wxString::npos)
            break;
        // The next search goes on from this ".jpg". An address that occurs twice in the reply can
        // fill both slots.
        from = end;
    }
    return stems;
}

wxString AircraftPhotoPage::Build(const wxString& reply, const wxString& registration, const wxString& searchAddress,
                                  const wxString& prefix)
{
    const std::array<wxString, 2> stems = FindPictureStems(reply, prefix);
    wxString page = "<center>";
    if (!stems[0].empty())
        page += "<a href=\"" + EscapeHtml(SearchUrl(searchAddress, registration)) + "\"><img src=\"" +
                EscapeHtml(stems[0]) + kPictureSuffix + "\"><br>";
    else
        page += "Images for this aircraft could not be found.";
    if (!stems[1].empty())
        page += "<img src=\"" + EscapeHtml(stems[1]) + kPictureSuffix + "\"><br>";
    page += "<br>Click for more<br>Photographs from " + EscapeHtml(HostOf(searchAddress)) + "</a></center>";
    return page;
}

wxString AircraftPhotoPage::Searching(const wxString& registration)
{
    return "Searching for images of " + EscapeHtml(registration);
}

wxString AircraftPhotoPage::EscapeHtml(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text)
    {
        // Each input character is looked at once, so the ampersand of an inserted reference is not
        // escaped again: "a<b&c" gives "a&lt;b&amp;c".
        switch (c.GetValue())
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

bool AircraftPhotoPage::OpensInBrowser(const wxString& link)
{
    return link.StartsWith("http://") || link.StartsWith("https://");
}
