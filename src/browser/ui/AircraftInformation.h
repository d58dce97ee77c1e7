// AircraftInformation: the information pane, an HTML view with photographs of the selected aircraft.
#pragma once
#include <wx/html/htmlwin.h>
#include <functional>
#include <map>

#include "browser/AircraftPhotoSearch.h"

// The main window's timer drives the pane: SearchForImages when the selected
// aircraft's registration changes, UpdatePicture on every fast cycle. The searches
// fetch the page and its pictures off the GUI thread; the pane then shows the
// pictures from memory and never loads anything from the network itself.
class AircraftInformation : public wxHtmlWindow
{
public:
    using BrowserOpener = std::function<void(const wxString& address)>;

    explicit AircraftInformation(wxWindow* parent);
    // Stops and joins the searches, and frees the pictures it showed.
    ~AircraftInformation() override;

    // Shows "Searching for images of " and the registration and starts a search; an
    // empty registration starts none and leaves the page as it is.
    void SearchForImages(const wxString& registration);
    // The registration of the last search.
    wxString GetRegistration() const { return m_search.GetRegistration(); }
    // Shows the page of a finished search, if one is waiting.
    void UpdatePicture();

    // For tests: the time-outs and size caps of the searches started from now on,
    // and what opens a link in the web browser (wxLaunchDefaultBrowser unless set).
    void SetSearchLimits(const PhotoSearchLimits& limits) { m_search.SetLimits(limits); }
    void SetBrowserOpener(BrowserOpener opener) { m_openBrowser = std::move(opener); }
    const AircraftPhotoSearch& GetSearch() const { return m_search; }
    // The source text of the page shown now.
    const wxString& GetShownPage() const { return m_shownPage; }

    // Web links go to the browser, others to the view.
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    // Pictures come only from what the search fetched; nothing else is loaded.
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url, wxString* redirect) const override;

private:
    void ShowPage(const wxString& html);
    void ForgetPictures();

    AircraftPhotoSearch m_search;
    // The addresses the shown page names, each with the name of its picture in the
    // framework's memory file system (empty when it could not be fetched).
    std::map<wxString, wxString> m_pictureFiles;
    wxString m_shownPage;
    BrowserOpener m_openBrowser;
};
