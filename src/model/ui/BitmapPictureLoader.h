// Reference pictures loaded as the framework's bitmaps, for the core's picture seam.
#pragma once
#include "model/PictureLoader.h"

class BitmapPictureLoader : public PictureLoader
{
public:
    wxBitmap* LoadBmp(const wxString& path) override;
    wxObject* AsObject(wxBitmap* picture) override;
};
