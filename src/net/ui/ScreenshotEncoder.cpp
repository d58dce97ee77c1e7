// ScreenshotEncoder: a picture encoded in memory as JPEG, PNG or GIF for the FTP uploader.
#include "net/ui/ScreenshotEncoder.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include <memory>

bool EncodePicture(const wxImage& picture, wxBitmapType type, std::string& bytes)
{
    bytes.clear();
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
        return false;
    wxLogNull quiet;
    wxImage image = picture;
    if (type == wxBITMAP_TYPE_GIF)
    {
        // GIF holds at most 256 colours: reduce them first.
        wxImage reduced;
        if (!wxQuantize::Quantize(picture, reduced, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE))
            return false;
        image = reduced;
    }
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, type))
        return false;
    bytes.resize(out.GetSize());
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return !bytes.empty();
}

PictureEncoder MakePictureEncoder(const wxImage& picture, wxBitmapType type)
{
    auto copy = std::make_shared<wxImage>(picture.IsOk() ? picture.Copy() : wxImage());
    return [copy, type](std::string& bytes) { return EncodePicture(*copy, type, bytes); };
}
