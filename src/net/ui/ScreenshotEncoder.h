// ScreenshotEncoder: a picture encoded in memory as JPEG, PNG or GIF for the FTP uploader.
#pragma once
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <string>

#include "net/FtpUploadTarget.h"

// The picture in the given type (wxBITMAP_TYPE_JPEG, _PNG or _GIF); false, with no
// bytes, when it does not encode (an empty picture, an unknown type).
bool EncodePicture(const wxImage& picture, wxBitmapType type, std::string& bytes);

// An encoder for the uploader's thread. It owns a deep copy of the picture, made
// here on the calling thread, so the worker shares no image data with the window.
PictureEncoder MakePictureEncoder(const wxImage& picture, wxBitmapType type);
