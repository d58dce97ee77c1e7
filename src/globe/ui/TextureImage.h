// TextureImage: one picture file loaded as an OpenGL texture, with its picture and texture sizes.
#pragma once
#include <wx/string.h>

#include <GL/gl.h>

#include "globe/TextureBuffer.h"

struct TextureImage
{
    TextureImage() = default;
    ~TextureImage() { Release(); }
    TextureImage(const TextureImage&) = delete;
    TextureImage& operator=(const TextureImage&) = delete;

    // Deletes the texture (the context must be current) and its name array.
    void Release();

    GLuint* m_ids = nullptr; // one texture name, made by LoadTexture
    int m_width = 1;
    int m_height = 1;
    int m_textureWidth = 1;
    int m_textureHeight = 1;
    float m_uScale = 1.0f;
    float m_vScale = 1.0f;
    bool m_loaded = false;
};

// Reads a picture file, any format the framework reads, into a texture buffer and
// gives its size. A missing file shows "Failed to load resource image: " with the path
// and ends the program with exit code 1; the result is then false. A file that cannot
// be decoded gives a 0 x 0 picture and an empty buffer.
bool ReadTexturePicture(const wxString& path, TextureBuffer& buffer, int& width, int& height);

// Uploads the buffer to the bound texture (nothing for an empty one), filtered linearly
// and clamped to its edges; with mipmaps, the driver makes the smaller levels and
// minification blends them.
void SetBoundTexture(const TextureBuffer& buffer, bool mipmapped);

// Makes a texture of the picture file, any format the framework reads, and returns a
// new array of its one name. A missing file shows "Failed to load resource image: "
// with the path and ends the program with exit code 1; the result is then null. A file
// that cannot be decoded gives a 0 x 0 picture and an empty texture.
GLuint* LoadTexture(const wxString& path, int& width, int& height, int& textureWidth, int& textureHeight);

// Loads the picture into the record and sets its scales; false when the program was
// to end (the file is missing).
bool LoadTextureImage(TextureImage& image, const wxString& path);
