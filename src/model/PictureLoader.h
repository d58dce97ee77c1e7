// The seam through which the core loads reference pictures; the window library fills it.
#pragma once
#include <wx/string.h>

class wxBitmap;
class wxObject;

// The core has no window library, so it cannot decode or free a picture itself.
// The program installs a loader built on the framework's bitmaps once at start-up;
// while none is installed no picture loads and every lookup gives no picture.
class PictureLoader
{
public:
    virtual ~PictureLoader() = default;

    // The BMP picture in the file, or null when it is missing or does not decode.
    virtual wxBitmap* LoadBmp(const wxString& path) = 0;
    // The same picture as the framework object a record cell holds and deletes.
    virtual wxObject* AsObject(wxBitmap* picture) = 0;

    // Not owned; must stay installed while any picture it made is alive.
    static void Install(PictureLoader* loader);
    static PictureLoader* Installed();
};

// True when a name taken from data may be joined to a folder: not empty, and
// neither a separator nor ".." that could lead out of the folder.
bool IsSafePictureName(const wxString& name);

// folder + name + suffix through the installed loader; null when the name is
// refused, no loader is installed or the picture does not load.
wxBitmap* LoadPictureFile(const wxString& folder, const wxString& name, const wxString& suffix);

// The picture as a framework object (for a record cell); null for null.
wxObject* PictureObject(wxBitmap* picture);

// Frees a picture made by the installed loader; null is allowed.
void DeletePicture(wxBitmap* picture);
