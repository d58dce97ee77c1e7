// Test support: the globe's pictures made by the test: a dark star picture, an opaque compass and colour-coded tiles.
#pragma once
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/TempDir.h"

// Each tile is one flat colour that names its cell: red 40 + 5 x band (from the
// south pole), green 3 x column (from 180 degrees west), blue 128. So a pixel tells
// which tile, and so which way up, the globe shows.
struct GlobeTestTextures
{
    static constexpr unsigned char kStarBlue = 60; // the star picture: (0, 0, 60)
    static unsigned char TileRed(int band) { return static_cast<unsigned char>(40 + 5 * band); }
    static unsigned char TileGreen(int column) { return static_cast<unsigned char>(3 * column); }
    static constexpr unsigned char kTileBlue = 128;

    // Writes "<folder>/textures/": stars.jpg, compass.png, and a tile folder (tiles,
    // or blank) of the given highest band and column numbers.
    static void Write(const std::string& folder, int highestBand = 41, int highestColumn = 83)
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG) || !wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxInitAllImageHandlers();
        const wxString textures = wxString(folder) + "/textures";
        wxFileName::Mkdir(textures, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxImage stars(16, 16);
        stars.SetRGB(wxRect(0, 0, 16, 16), 0, 0, kStarBlue);
        stars.SaveFile(textures + "/stars.jpg", wxBITMAP_TYPE_JPEG);

        // An opaque magenta square with a transparent frame of 4 pixels.
        wxImage compass(64, 64);
        compass.SetRGB(wxRect(0, 0, 64, 64), 255, 0, 255);
        compass.InitAlpha();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                compass.SetAlpha(x, y, x < 4 || y < 4 || x >= 60 || y >= 60 ? 0 : 255);
        compass.SaveFile(textures + "/compass.png", wxBITMAP_TYPE_PNG);

        WriteTiles(textures + "/tiles", highestBand, highestColumn);
        WriteTiles(textures + "/blank", 10, 20);
    }

    // The label font: "<folder>/fonts/DroidSansMono.ttf", a link to the system's
    // DejaVu Sans Mono (the data set installs the same font under that name).
    static bool LinkLabelFont(const std::string& folder)
    {
        const wxString fonts = wxString(folder) + "/fonts";
        wxFileName::Mkdir(fonts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return symlink("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                       (fonts + "/DroidSansMono.ttf").utf8_str()) == 0;
    }

    // A folder holding the full set, written once per test program; link its
    // "textures" into a test's folder.
    static const std::string& SharedFolder()
    {
        static TempDir folder;
        static const bool written = [] {
            Write(folder.Path());
            return true;
        }();
        (void)written;
        return folder.Path();
    }

    static void WriteTiles(const wxString& tiles, int highestBand, int highestColumn)
    {
        wxFileName::Mkdir(tiles, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (int band = 0; band <= highestBand; ++band)
            for (int column = 0; column <= highestColumn; ++column)
            {
                wxImage tile(4, 4);
                tile.SetRGB(wxRect(0, 0, 4, 4), TileRed(band), TileGreen(column), kTileBlue);
                tile.SaveFile(wxString::Format("%s/%03d-%03d.png", tiles, highestBand - band, column),
                              wxBITMAP_TYPE_PNG);
            }
        FILE* config = std::fopen((tiles + "/config.txt").utf8_str(), "wb");
        if (config)
        {
            std::fprintf(config, "%d-%d-png", highestBand, highestColumn);
            std::fclose(config);
        }
    }
};
