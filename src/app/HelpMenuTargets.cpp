// HelpMenuTargets: what the Help menu's commands open and show: the maker's pages, the local documents, the About text.
#include "app/HelpMenuTargets.h"

#include "app/ProgramIdentity.h"
#include "app/UpdateCheck.h"
#include "net/ServiceEndpoints.h"

// Supplies the addresses, paths and texts behind the Help commands, without opening or showing
// anything itself. The web addresses share one helper that puts a path behind the update service's
// base address. Document paths are joined from the working folder and a relative name, and the
// About text combines compiled-in version constants with four numbers passed by the caller.
const char* const HelpMenuTargets::kManual = "manual/Manual.pdf";
const char* const HelpMenuTargets::kReleaseNotes = "ReleaseNotes.txt";
const char* const HelpMenuTargets::kAboutCaption = "About";

namespace
{

// The two parts are joined with nothing between them, so the argument must bring its own leading
// slash.
wxString MakerAddress(const std::string& pathAndQuery)
{
    return wxString::FromUTF8(GetServiceEndpoint(ServiceEndpoint::Update) + pathAndQuery);
}

} // namespace

wxString HelpMenuTargets::WebsiteAddress()
{
    return MakerAddress("/");
}

wxString HelpMenuTargets::StatusAddress()
{
    return MakerAddress("/avionics/status.php");
}

wxString HelpMenuTargets::UpdatePageAddress()
{
    return MakerAddress(UpdatePagePathAndQuery());
}

wxString HelpMenuTargets::DocumentPath(const wxString& workingFolder, const wxString& document)
{
    wxString folder = workingFolder;
    // Just one slash is dropped: "/opt/app/" gives "/opt/app/manual/Manual.pdf", and "/" becomes
    // empty and gives "/manual/Manual.pdf".
    if (folder.EndsWith("/"))
        folder.RemoveLast();
    return folder + "/" + document;
}

wxString HelpMenuTargets::MissingDocumentText(const wxString& path)
{
    return "This document is not installed:\n\n" + path;
}

wxString HelpMenuTargets::FolderPath(const wxString& workingFolder)
{
    // An empty folder becomes "/".
    return workingFolder.EndsWith("/") ? workingFolder : workingFolder + "/";
}

wxString HelpMenuTargets::AboutText(const int32_t firmwareVersion[4])
{
    // The parameter is really a pointer, so the caller must supply at least four readable numbers.
    return wxString::Format("Velmar Nordvane - Skyloom 3D\n\nSoftware Version: %d.%d.%d.%d\nReceiver Firmware "
                            "Version: %d.%d.%d.%d \n\n",
                            kVersionMajor, kVersionMinor, kVersionRevision, kVersionBuild, firmwareVersion[0],
                            firmwareVersion[1], firmwareVersion[2], firmwareVersion[3]) +
           "Copyright (C) Velmar Nordvane. All rights reserved.";
}
