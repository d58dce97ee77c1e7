// AircraftPhotoPage: the addresses of the photo site and the information pane's page texts.
#pragma once
#include <wx/string.h>
#include <array>

// The photo site answers a search by registration with an HTML page; the pane takes
// the first two picture addresses out of it. Everything taken from the reply is
// checked and escaped before it becomes part of a page, so the site can never add
// markup, links or addresses of other hosts to the pane.
class AircraftPhotoPage
{
public:
    static constexpr size_t kMaxStemLength = 1024;

    // The search address ("<site>/search/photo.search?q=") and the picture folder
    // ("<site>/aviation-photos/"), both under SKYLOOM_PHOTO_URL or its built-in site.
    static wxString SearchAddress();
    static wxString StorePrefix();

    // The search address with the registration escaped for a query string.
    static wxString SearchUrl(const wxString& searchAddress, const wxString& registration);

    // The stems of the first two picture addresses in the reply: from an occurrence
    // of the prefix up to (not including) the next ".jpg", or to the end when none
    // follows; the second is looked for after the first one's ".jpg". A stem that
    // cannot be an address (too long, blanks, quotes, angle brackets, controls,
    // letters outside ASCII) is given as empty.
    static std::array<wxString, 2> FindPictureStems(const wxString& reply, const wxString& prefix);

    // The page for a finished search: up to two pictures in a link to the search
    // page, or "Images for this aircraft could not be found.", then the closing part.
    static wxString Build(const wxString& reply, const wxString& registration, const wxString& searchAddress,
                          const wxString& prefix);
    // "Searching for images of " and the registration.
    static wxString Searching(const wxString& registration);

    // The text with &, <, >, " and ' written as character references.
    static wxString EscapeHtml(const wxString& text);
    // True for a link that the pane hands to the web browser (http:// and https://).
    static bool OpensInBrowser(const wxString& link);
};
