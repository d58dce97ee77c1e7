// TextureImage: one picture file loaded as an OpenGL texture, with its picture and texture sizes.
#include "globe/ui/TextureImage.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "log/ProgramEnd.h"
#include "log/ProgramLog.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif
#ifndef GL_GENERATE_MIPMAP
#define GL_GENERATE_MIPMAP 0x8191
#endif

// Turns a picture file into an OpenGL texture: ReadTexturePicture decodes it into a buffer,
// SetBoundTexture uploads a buffer to whichever texture is bound, and LoadTexture joins the two
// around a new name. LoadTextureImage runs that chain for a TextureImage, which then owns the name
// array until Release.
void TextureImage::Release()
{
    if (m_ids)
    {
        glDeleteTextures(1, m_ids);
        delete[] m_ids;
        m_ids = nullptr;
    }
    m_loaded = false;
}

bool ReadTexturePicture(const wxString& path, TextureBuffer& buffer, int& width, int& height)
{
    static bool handlersAdded = false;
    if (!handlersAdded)
    {
        handlersAdded = true;
        // wxWidgets registers its BMP handler by itself, so fewer than two means that the other
        // formats haven't been added yet.
        if (wxImage::GetHandlers().GetCount() < 2)
            wxInitAllImageHandlers();
    }

    if (!wxFileExists(path))
    {
        const wxString text = "Failed to load resource image: " + path;
        LogMessage(text);
        wxMessageBox(text, "Message", wxOK | wxCENTRE, nullptr);
        // Closes the flight log first; returns only where a test stands in for the end.
        EndProgram(1);
        return false;
    }

    wxImage picture;
    {
        wxLogNull quiet; // a broken file is reported below, not in a log window
        picture.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    width = picture.IsOk() ? picture.GetWidth() : 0;
    height = picture.IsOk() ? picture.GetHeight() : 0;
    if (!picture.IsOk())
        LogMessage("Could not read the picture " + path);
    // wxImage keeps alpha in an array apart from its RGB data, so the two are passed separately,
    // with null for what the picture lacks.
    buffer = MakeTextureBuffer(width, height, picture.IsOk() ? picture.GetData() : nullptr,
                               picture.IsOk() && picture.HasAlpha() ? picture.GetAlpha() : nullptr);
    return true;
}

void SetBoundTexture(const TextureBuffer& buffer, bool mipmapped)
{
    // Rows follow each other without padding: three RGB pixels take 9 bytes, where the default
    // alignment of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Asked for before the upload, so that the driver makes the smaller levels from it.
    if (mipmapped)
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    // The old form of the internal format is a channel count, so the 3 or 4 bytes per pixel serve
    // directly.
    if (!buffer.pixels.empty())
        glTexImage2D(GL_TEXTURE_2D, 0, buffer.bytesPerPixel, buffer.textureWidth, buffer.textureHeight, 0,
                     buffer.bytesPerPixel == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, buffer.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint* LoadTexture(const wxString& path, int& width, int& height, int& textureWidth, int& textureHeight)
{
    auto* ids = new GLuint[1];
    glGenTextures(1, ids);
    glBindTexture(GL_TEXTURE_2D, ids[0]);

    TextureBuffer buffer;
    if (!ReadTexturePicture(path, buffer, width, height))
    {
        // The name was made before the file was read, so it is given back here.
        glDeleteTextures(1, ids);
        delete[] ids;
        return nullptr;
    }
    textureWidth = buffer.textureWidth;
    textureHeight = buffer.textureHeight;
    SetBoundTexture(buffer, false);
    return ids;
}

bool LoadTextureImage(TextureImage& image, const wxString& path)
{
    // The old texture goes first; if the load then fails, the record stays unloaded with no name.
    image.Release();
    GLuint* ids = LoadTexture(path, image.m_width, image.m_height, image.m_textureWidth, image.m_textureHeight);
    if (!ids)
        return false;
    image.m_ids = ids;
    // The share of the texture that the picture fills: 600 pixels in a texture 1024 wide give
    // about 0.586. An empty texture gives 0 instead of a division by zero.
    image.m_uScale = image.m_textureWidth > 0 ? static_cast<float>(image.m_width) / image.m_textureWidth : 0.0f;
    image.m_vScale = image.m_textureHeight > 0 ? static_cast<float>(image.m_height) / image.m_textureHeight : 0.0f;
    image.m_loaded = true;
    return true;
}
