// The seam through which the core loads reference pictures; the window library fills it.
#include "model/PictureLoader.h"

#include <wx/object.h>
#include <atomic>

namespace
{
std::atomic<PictureLoader*> s_loader{nullptr};
}

void PictureLoader::Install(PictureLoader* loader)
{
    s_loader.store(loader);
}

PictureLoader* PictureLoader::Installed()
{
    return s_loader.load();
}

bool IsSafePictureName(const wxString& name)
{
    if (name.empty())
        return false;
    if (name.find('/') != wxString::npos || name.find('\\') != wxString::npos)
        return false;
    if (name.find("..") != wxString::npos)
        return false;
    return name.find(wxUniChar(0)) == wxString::npos;
}

wxBitmap* LoadPictureFile(const wxString& folder, const wxString& name, const wxString& suffix)
{
    if (!IsSafePictureName(name))
        return nullptr;
    PictureLoader* loader = PictureLoader::Installed();
    if (!loader)
        return nullptr;
    return loader->LoadBmp(folder + name + suffix);
}

wxObject* PictureObject(wxBitmap* picture)
{
    if (!picture)
        return nullptr;
    PictureLoader* loader = PictureLoader::Installed();
    return loader ? loader->AsObject(picture) : nullptr;
}

void DeletePicture(wxBitmap* picture)
{
    // Deleted through the framework object's virtual destructor, which the core can call.
    delete PictureObject(picture);
}
