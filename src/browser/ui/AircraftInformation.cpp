// AircraftInformation: the information pane, an HTML view with photographs of the selected aircraft.
#include "browser/ui/AircraftInformation.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "browser/AircraftPhotoPage.h"

namespace
{

// OnOpeningURL strips this prefix and also puts it on: "memory:skyloom-photo-1.jpg" without its
// first seven characters is the name AddFile was given.
const char* const kMemoryScheme = "memory:";

// Names in the memory file system are program-wide: each picture gets its own.
wxString NewPictureFileName()
{
    static unsigned long s_count = 0;
    return wxString::Format("skyloom-photo-%lu.jpg", ++s_count);
}

// wxWidgets keeps these handlers in program-wide lists and owns them once added, so each is looked
// up first and a second pane adds no duplicates.
void EnsurePictureSupport()
{
    if (!wxFileSystem::HasHandlerForPath("memory:check"))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
}

} // namespace

AircraftInformation::AircraftInformation(wxWindow* parent)
    : wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "htmlWindow"),
      m_search(AircraftPhotoPage::SearchAddress(), AircraftPhotoPage::StorePrefix()),
      m_openBrowser([](const wxString& address) { wxLaunchDefaultBrowser(address); })
{
    EnsurePictureSupport();
}

AircraftInformation::~AircraftInformation()
{
    // The searches end before the members they work for go. The memory files are program-wide and
    // would outlive the pane if they were not removed here.
    m_search.StopAll();
    ForgetPictures();
}

void AircraftInformation::SearchForImages(const wxString& registration)
{
    if (const std::optional<wxString> page = m_search.SearchForImages(registration))
        ShowPage(*page);
}

void AircraftInformation::UpdatePicture()
{
    std::optional<AircraftPhotoSearch::Page> page = m_search.UpdatePicture();
    if (!page)
        return;
    // The old files go before the map is refilled, as it holds the only record of their names.
    ForgetPictures();
    for (const PhotoPicture& picture : page->m_pictures)
    {
        wxString file;
        if (!picture.m_bytes.empty())
        {
            file = NewPictureFileName();
            wxMemoryFSHandler::AddFile(file, picture.m_bytes.data(), picture.m_bytes.size());
        }
        // A picture without bytes still gets an entry, with an empty name, which OnOpeningURL
        // answers by blocking the address.
        m_pictureFiles[picture.m_address] = file;
    }
    // Last, because SetPage parses the HTML at once and asks OnOpeningURL about each image, which
    // needs the finished map.
    ShowPage(page->m_html);
}

void AircraftInformation::ShowPage(const wxString& html)
{
    m_shownPage = html;
    // A picture that does not decode shows the view's placeholder, not a message box.
    wxLogNull quiet;
    SetPage(html);
    Refresh(true);
}

void AircraftInformation::ForgetPictures()
{
    // Empty names were never added to the memory file system, and removing an unknown file logs an
    // error.
    for (const auto& [address, file] : m_pictureFiles)
        if (!file.empty())
            wxMemoryFSHandler::RemoveFile(file);
    m_pictureFiles.clear();
}

void AircraftInformation::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    if (AircraftPhotoPage::OpensInBrowser(link.GetHref()))
        m_openBrowser(link.GetHref());
    else
        wxHtmlWindow::OnLinkClicked(link);
}

// An image is asked about twice: its web address is redirected to a memory address, and the view
// then asks again with that one, which the memory branch lets through.
wxHtmlOpeningStatus AircraftInformation::OnOpeningURL(wxHtmlURLType type, const wxString& url, wxString* redirect) const
{
    if (type != wxHTML_URL_IMAGE)
        return wxHtmlWindow::OnOpeningURL(type, url, redirect);
    // Pictures come only from memory, and only those the search fetched.
    if (url.StartsWith(kMemoryScheme))
    {
        const wxString name = url.Mid(wxStrlen(kMemoryScheme));
        for (const auto& [address, file] : m_pictureFiles)
            if (!file.empty() && file == name)
                return wxHTML_OPEN;
        return wxHTML_BLOCK;
    }
    const auto found = m_pictureFiles.find(url);
    if (found == m_pictureFiles.end() || found->second.empty())
        return wxHTML_BLOCK;
    *redirect = kMemoryScheme + found->second;
    return wxHTML_REDIRECT;
}
