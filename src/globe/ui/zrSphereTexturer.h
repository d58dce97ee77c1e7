// zrSphereTexturer: the grid of the globe's tile textures, loaded from a tile folder and its "config.txt".
#pragma once
#include <memory>
#include <vector>

#include <wx/string.h>

#include "globe/TileAtlasLayout.h"
#include "globe/ui/TextureImage.h"

struct TextureTile
{
    // The tile's picture: its sizes always; its own texture only when it could not
    // share a large one.
    std::unique_ptr<TextureImage> m_image;
    bool m_loaded = false;
    // Where the tile lies in its shared texture (block -1: in its own texture).
    TilePlacement m_placement;
};

// The texture that shows a tile, and where its texture coordinates land in it.
struct TileTexture
{
    GLuint name = 0;
    TilePlacement placement;
};

// Row j holds longitude column j; position i in a row holds latitude band i (from the
// south pole). Tiles past the bands and columns the globe looks up (180 and 360) are
// read, so a missing one still ends the program, but not kept.
//
// The tiles share a few large textures (TileAtlasLayout), laid side by side as on the
// globe: thousands of small textures cost a driver far more memory than their pixels,
// and filtering across the tiles' edges inside one texture shows no seam. A tile whose
// size or colour channels differ from the first tile's, or a picture that is not a
// power of two on both sides, keeps a texture of its own, as each tile once had.
class zrSphereTexturer
{
public:
    static constexpr int kBandLimit = 180;
    static constexpr int kColumnLimit = 360;
    // The largest side of a shared texture; the driver may allow less.
    static constexpr int kLargestAtlasSide = 4096;

    zrSphereTexturer() = default;
    // Logs "~zrSphereTexturer()" and deletes every texture (the context must be current).
    ~zrSphereTexturer();
    zrSphereTexturer(const zrSphereTexturer&) = delete;
    zrSphereTexturer& operator=(const zrSphereTexturer&) = delete;

    // Reads "<folder>/config.txt" and loads every tile it names. A missing config.txt
    // shows "Could not load texture config file." and loads nothing; a missing tile
    // ends the program.
    void LoadTextureTiles(const wxString& folder);

    // The loaded tile of a cell, or null.
    const TextureImage* TileAt(int band, int column) const;
    // The texture of a cell's tile; name 0 when the cell has none.
    TileTexture TextureOf(int band, int column) const;
    size_t RowCount() const { return m_rows.size(); }
    // How many textures the tiles use.
    size_t TextureCount() const;

    // Holds shared textures to a smaller side than the driver allows, as a driver with
    // small textures would (tests); 0 goes back to the driver's limit.
    static void LimitAtlasSide(int side);

private:
    void Release();

    std::vector<std::vector<TextureTile>> m_rows;
    std::vector<GLuint> m_atlases; // the shared textures, by block
};
