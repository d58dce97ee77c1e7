// TileConfig: the tile folder's "config.txt" (highest band, highest column, file extension) and the tile files it names.
#include "globe/TileConfig.h"

#include <climits>
#include <cstdlib>

namespace
{

constexpr size_t kConfigBytes = 99;

// The leading decimal integer of a field, as C's atoi reads it, held to int's range.
int LeadingInt(const std::string& field)
{
    const long value = std::strtol(field.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

TileConfig ParseTileConfig(const std::string& bytes)
{
    std::string text = bytes.substr(0, kConfigBytes);
    // A zero byte ends the text, as it ends a C string.
    text = text.substr(0, text.find('\0'));
    std::string fields[3];
    size_t start = 0;
    for (int field = 0; field < 3; ++field)
    {
        const size_t dash = text.find('-', start);
        fields[field] = text.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (dash == std::string::npos)
            break;
        start = dash + 1;
    }
    TileConfig config;
    config.highestBand = LeadingInt(fields[0]);
    config.highestColumn = LeadingInt(fields[1]);
    config.extension = wxString::FromUTF8(fields[2].c_str());
    return config;
}

void ForEachTileFile(const wxString& folder, const TileConfig& config,
                     const std::function<bool(const TileFile&)>& visit)
{
    for (int band = 0; band <= config.highestBand && band < INT_MAX; ++band)
        for (int column = 0; column <= config.highestColumn && column < INT_MAX; ++column)
        {
            const TileFile file{
                band, column,
                wxString::Format("%s/%03d-%03d.%s", folder, config.highestBand - band, column, config.extension)};
            if (!visit(file))
                return;
        }
}
