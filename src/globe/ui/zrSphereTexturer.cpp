// zrSphereTexturer: the grid of the globe's tile textures, loaded from a tile folder and its "config.txt".
#include "globe/ui/zrSphereTexturer.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include <algorithm>

#include "globe/TileConfig.h"
#include "log/ProgramLog.h"

zrSphereTexturer::~zrSphereTexturer()
{
    LogMessage("~zrSphereTexturer()");
    m_rows.clear();
}

void zrSphereTexturer::LoadTextureTiles(const wxString& folder)
{
    const wxString configPath = folder + "/config.txt";
    if (!wxFileExists(configPath))
    {
        wxMessageBox("Could not load texture config file.", "Message", wxOK | wxCENTRE, nullptr);
        return;
    }
    std::string bytes(99, '\0');
    {
        wxFFile file(configPath, "rb");
        const size_t read = file.IsOpened() ? file.Read(&bytes[0], bytes.size()) : 0;
        bytes.resize(read);
    }
    const TileConfig config = ParseTileConfig(bytes);

    m_rows.clear();
    const int rows = std::clamp(config.highestColumn + 1, 0, kColumnLimit);
    const int bands = std::clamp(config.highestBand + 1, 0, kBandLimit);
    m_rows.resize(rows);
    for (auto& row : m_rows)
        row.resize(bands);

    ForEachTileFile(folder, config, [this](const TileFile& file) {
        auto image = std::make_unique<TextureImage>();
        if (!LoadTextureImage(*image, file.path))
            return false;
        if (file.column < static_cast<int>(m_rows.size()) && file.band < static_cast<int>(m_rows[file.column].size()))
        {
            TextureTile& tile = m_rows[file.column][file.band];
            tile.m_image = std::move(image);
            tile.m_loaded = true;
        }
        return true;
    });
}

const TextureImage* zrSphereTexturer::TileAt(int band, int column) const
{
    if (band < 0 || column < 0 || band >= kBandLimit || column >= kColumnLimit)
        return nullptr;
    if (column >= static_cast<int>(m_rows.size()) || band >= static_cast<int>(m_rows[column].size()))
        return nullptr;
    const TextureTile& tile = m_rows[column][band];
    return tile.m_loaded ? tile.m_image.get() : nullptr;
}
