// Test support: a picture loader without a window library that records what it loads and frees.
#pragma once
#include <wx/filename.h>
#include <wx/object.h>
#include <wx/string.h>
#include <fstream>
#include <map>
#include <string>

#include "model/PictureLoader.h"

// A file "decodes" when it exists and begins with "BM", as a BMP file does.
class FakePictureLoader : public PictureLoader
{
public:
    struct FakePicture : public wxObject
    {
        explicit FakePicture(FakePictureLoader* owner, const wxString& path) : m_owner(owner), m_path(path)
        {
            ++m_owner->m_alive;
        }
        ~FakePicture() override { --m_owner->m_alive; }
        FakePictureLoader* m_owner;
        wxString m_path;
    };

    FakePictureLoader() { PictureLoader::Install(this); }
    ~FakePictureLoader() override { PictureLoader::Install(nullptr); }

    wxBitmap* LoadBmp(const wxString& path) override
    {
        m_requested.push_back(path);
        std::ifstream in(path.utf8_string(), std::ios::binary);
        char head[2] = {};
        if (!in.read(head, 2) || head[0] != 'B' || head[1] != 'M')
            return nullptr;
        // The core never looks inside a picture, so a stand-in object will do.
        return reinterpret_cast<wxBitmap*>(new FakePicture(this, path));
    }
    wxObject* AsObject(wxBitmap* picture) override { return reinterpret_cast<FakePicture*>(picture); }

    // The file a picture was loaded from; empty for null.
    static wxString PathOf(wxBitmap* picture)
    {
        return picture ? reinterpret_cast<FakePicture*>(picture)->m_path : wxString();
    }

    int m_alive = 0;
    std::vector<wxString> m_requested;
};
