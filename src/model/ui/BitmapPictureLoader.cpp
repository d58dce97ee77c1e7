// Reference pictures loaded as the framework's bitmaps, for the core's picture seam.
#include "model/ui/BitmapPictureLoader.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

wxBitmap* BitmapPictureLoader::LoadBmp(const wxString& path)
{
    // A missing or broken picture is normal for reference data: no message box.
    wxLogNull quiet;
    if (!wxFileName::FileExists(path))
        return nullptr;
    // Through wxImage with the BMP handler only: the GTK bitmap loader would take
    // any format gdk-pixbuf knows, whatever the type asked for.
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_BMP) || !image.IsOk())
        return nullptr;
    auto* picture = new wxBitmap(image);
    if (!picture->IsOk())
    {
        delete picture;
        return nullptr;
    }
    return picture;
}

wxObject* BitmapPictureLoader::AsObject(wxBitmap* picture)
{
    return picture;
}
