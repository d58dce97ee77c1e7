// zrSphereTexturer: the grid of the globe's tile textures, loaded from a tile folder and its "config.txt".
#pragma once
#include <memory>
#include <vector>

#include <wx/string.h>

#include "globe/ui/TextureImage.h"

struct TextureTile
{
    std::unique_ptr<TextureImage> m_image;
    bool m_loaded = false;
};

// Row j holds longitude column j; position i in a row holds latitude band i (from the
// south pole). Tiles past the bands and columns the globe looks up (180 and 360) are
// loaded, so a missing one still ends the program, but not kept.
class zrSphereTexturer
{
public:
    static constexpr int kBandLimit = 180;
    static constexpr int kColumnLimit = 360;

    zrSphereTexturer() = default;
    // Logs "~zrSphereTexturer()" and deletes every tile's texture (the context must be current).
    ~zrSphereTexturer();
    zrSphereTexturer(const zrSphereTexturer&) = delete;
    zrSphereTexturer& operator=(const zrSphereTexturer&) = delete;

    // Reads "<folder>/config.txt" and loads every tile it names. A missing config.txt
    // shows "Could not load texture config file." and loads nothing; a missing tile
    // ends the program.
    void LoadTextureTiles(const wxString& folder);

    // The loaded tile of a cell, or null.
    const TextureImage* TileAt(int band, int column) const;
    size_t RowCount() const { return m_rows.size(); }

private:
    std::vector<std::vector<TextureTile>> m_rows;
};
