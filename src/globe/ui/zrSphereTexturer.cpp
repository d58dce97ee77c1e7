// zrSphereTexturer: the grid of the globe's tile textures, loaded from a tile folder and its "config.txt".
#include "globe/ui/zrSphereTexturer.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "globe/GlExtensionList.h"
#include "globe/TileConfig.h"
#include "log/ProgramLog.h"

namespace
{

// Loads a folder of tile pictures into a grid and packs those that match into shared textures.
// LoadTextureTiles parses the config, sizes the grid, then reads each tile and either copies its
// texels into a block in memory or gives it its own texture; the blocks are uploaded after the
// last tile. Lookups go through TileAt for the bounds and TextureOf for the texture and placement.
// The side limit here is shared by all instances and is read at each load, so it has to be set
// before loading.
int g_atlasSideLimit = 0;

// The OpenGL version as major x 10 + minor (0 without a context).
int GlVersion()
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    // A major number alone is enough: "2" gives 20, and "1.4" gives 14.
    if (!text || std::sscanf(text, "%d.%d", &major, &minor) < 1)
        return 0;
    return major * 10 + minor;
}

int LargestAtlasSide()
{
    // Stays 0 if the query fails, which makes the side 0 as well.
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    int side = std::min(static_cast<int>(most), zrSphereTexturer::kLargestAtlasSide);
    if (g_atlasSideLimit > 0)
        side = std::min(side, g_atlasSideLimit);
    return side;
}

// Textures of any size are part of OpenGL 2.0 and of an older extension.
bool AnyTextureSize()
{
    return GlVersion() >= 20 ||
           HasGlExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_ARB_texture_non_power_of_two");
}

// Mipmaps made by the driver on upload are part of OpenGL 1.4.
bool DriverMipmaps()
{
    return GlVersion() >= 14;
}

// The tile's picture and texture sizes, as its own texture would have them.
std::unique_ptr<TextureImage> TileImage(const TextureBuffer& buffer, int width, int height)
{
    // The name array stays null here. It is filled only for a tile with its own texture, and
    // TextureOf and TextureCount tell the two kinds apart by it.
    auto image = std::make_unique<TextureImage>();
    image->m_width = width;
    image->m_height = height;
    image->m_textureWidth = buffer.textureWidth;
    image->m_textureHeight = buffer.textureHeight;
    image->m_uScale = buffer.textureWidth > 0 ? static_cast<float>(width) / buffer.textureWidth : 0.0f;
    image->m_vScale = buffer.textureHeight > 0 ? static_cast<float>(height) / buffer.textureHeight : 0.0f;
    image->m_loaded = true;
    return image;
}

} // namespace

zrSphereTexturer::~zrSphereTexturer()
{
    LogMessage("~zrSphereTexturer()");
    Release();
}

void zrSphereTexturer::Release()
{
    // Deletes just the shared textures; a tile's own texture goes with its TextureImage when the
    // rows are cleared.
    if (!m_atlases.empty())
        glDeleteTextures(static_cast<GLsizei>(m_atlases.size()), m_atlases.data());
    m_atlases.clear();
    m_rows.clear();
}

void zrSphereTexturer::LimitAtlasSide(int side)
{
    // A negative side counts as 0, which means no extra limit.
    g_atlasSideLimit = std::max(side, 0);
}

void zrSphereTexturer::LoadTextureTiles(const wxString& folder)
{
    const wxString configPath = folder + "/config.txt";
    if (!wxFileExists(configPath))
    {
        wxMessageBox("Could not load texture config file.", "Message", wxOK | wxCENTRE, nullptr);
        return;
    }
    // At most the first 99 bytes of the config are read, and the string is then cut to what was
    // there.
    std::string bytes(99, '\0');
    {
        wxFFile file(configPath, "rb");
        const size_t read = file.IsOpened() ? file.Read(&bytes[0], bytes.size()) : 0;
        bytes.resize(read);
    }
    const TileConfig config = ParseTileConfig(bytes);

    // Comes after the config check, so a missing config leaves the tiles loaded before in place.
    Release();
    // Highest indexes become counts: a highest column of 359 gives 360 rows, and -1 gives an empty
    // grid.
    const int rows = std::clamp(config.highestColumn + 1, 0, kColumnLimit);
    const int bands = std::clamp(config.highestBand + 1, 0, kBandLimit);
    m_rows.resize(rows);
    for (auto& row : m_rows)
        row.resize(bands);

    // The first kept tile sets the shared textures' tile size and colour channels; the
    // blocks' texels are gathered here and uploaded once every tile is read.
    std::optional<TileAtlasLayout> layout;
    int atlasBytesPerPixel = 0;
    std::vector<std::vector<unsigned char>> blocks;
    const int largestSide = LargestAtlasSide();
    const bool anySize = AnyTextureSize();

    ForEachTileFile(folder, config, [&](const TileFile& file) {
        TextureBuffer buffer;
        int width = 0;
        int height = 0;
        if (!ReadTexturePicture(file.path, buffer, width, height))
            return false;
        if (file.column >= rows || file.band >= bands)
            return true;
        // Only a picture that fills its texture looks the same in a shared one.
        const bool whole = !buffer.pixels.empty() && buffer.textureWidth == width && buffer.textureHeight == height;
        if (!layout && whole)
        {
            // The bands come first, then the longitude columns, which are called rows here because
            // each has its own row in the grid.
            layout.emplace(bands, rows, width, height, largestSide, anySize);
            atlasBytesPerPixel = buffer.bytesPerPixel;
            // Zero-filled, so cells that no tile is copied into stay 0. A block of 2048 x 1024
            // with 3 bytes per pixel takes 6,291,456 bytes.
            for (const TileAtlasBlock& block : layout->Blocks())
                blocks.emplace_back(static_cast<size_t>(block.width) * block.height * atlasBytesPerPixel, 0);
        }
        TextureTile& tile = m_rows[file.column][file.band];
        tile.m_image = TileImage(buffer, width, height);
        // CopyTile gets only texels that match the layout's tile size and the blocks' bytes per
        // pixel; any other tile takes the branch below.
        if (layout && layout->Fits() && whole && width == layout->TileWidth() && height == layout->TileHeight() &&
            buffer.bytesPerPixel == atlasBytesPerPixel)
        {
            layout->CopyTile(file.band, file.column, buffer.pixels.data(), atlasBytesPerPixel, blocks);
            tile.m_placement = layout->PlacementOf(file.band, file.column);
        }
        else
        {
            // An array even for one name, because TextureImage::Release frees it with delete[].
            tile.m_image->m_ids = new GLuint[1];
            glGenTextures(1, tile.m_image->m_ids);
            glBindTexture(GL_TEXTURE_2D, tile.m_image->m_ids[0]);
            SetBoundTexture(buffer, false);
        }
        tile.m_loaded = true;
        return true;
    });

    if (!layout)
        return;
    const bool mipmaps = DriverMipmaps();
    // Uploaded in block order, so that m_atlases[k] is the texture of block k; TextureOf indexes
    // it by the placement's block number.
    for (size_t k = 0; k < blocks.size(); ++k)
    {
        const TileAtlasBlock& block = layout->Blocks()[k];
        TextureBuffer texels;
        texels.textureWidth = block.width;
        texels.textureHeight = block.height;
        texels.bytesPerPixel = atlasBytesPerPixel;
        // Moved, not copied, so each block's memory is freed at the end of its turn.
        texels.pixels = std::move(blocks[k]);
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        SetBoundTexture(texels, mipmaps);
        m_atlases.push_back(name);
    }
}

const TextureImage* zrSphereTexturer::TileAt(int band, int column) const
{
    if (band < 0 || column < 0 || band >= kBandLimit || column >= kColumnLimit)
        return nullptr;
    // The grid can be smaller than the limits, depending on the config.
    if (column >= static_cast<int>(m_rows.size()) || band >= static_cast<int>(m_rows[column].size()))
        return nullptr;
    const TextureTile& tile = m_rows[column][band];
    return tile.m_loaded ? tile.m_image.get() : nullptr;
}

TileTexture zrSphereTexturer::TextureOf(int band, int column) const
{
    TileTexture texture;
    const TextureImage* image = TileAt(band, column);
    if (!image)
        return texture;
    const TextureTile& tile = m_rows[column][band];
    texture.placement = tile.m_placement;
    // Block -1 marks a tile outside the shared textures, whose own name is used instead.
    if (tile.m_placement.block >= 0 && tile.m_placement.block < static_cast<int>(m_atlases.size()))
        texture.name = m_atlases[tile.m_placement.block];
    else if (image->m_ids)
        texture.name = image->m_ids[0];
    return texture;
}

size_t zrSphereTexturer::TextureCount() const
{
    size_t count = m_atlases.size();
    for (const auto& row : m_rows)
        for (const TextureTile& tile : row)
            count += tile.m_loaded && tile.m_image && tile.m_image->m_ids ? 1 : 0;
    return count;
}
