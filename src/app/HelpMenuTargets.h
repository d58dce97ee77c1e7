// HelpMenuTargets: what the Help menu's commands open and show: the maker's pages, the local documents, the About text.
#pragma once
#include <wx/string.h>
#include <cstdint>

class HelpMenuTargets
{
public:
    static const char* const kManual;       // "manual/Manual.pdf"
    static const char* const kReleaseNotes; // "ReleaseNotes.txt"
    static const char* const kAboutCaption;

    // The maker's web host is the update service's (SKYLOOM_UPDATE_URL or the
    // built-in address): its home page, its status page and its update page.
    static wxString WebsiteAddress();
    static wxString StatusAddress();
    static wxString UpdatePageAddress();

    // The document's absolute path: the working folder (a trailing "/" dropped, so
    // the root gives "/manual/...") and the document's relative path.
    static wxString DocumentPath(const wxString& workingFolder, const wxString& document);
    // What the user is told when the document is not there.
    static wxString MissingDocumentText(const wxString& path);
    // The working folder with a "/" at its end, which the system report opens.
    static wxString FolderPath(const wxString& workingFolder);

    // The About text with the software version and the receiver's firmware version.
    static wxString AboutText(const int32_t firmwareVersion[4]);
};
