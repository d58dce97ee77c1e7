// The aircraft grid's table: the live aircraft list in the display settings' colours.
#include "app/ui/ADSBGridDB.h"

#include "app/ui/FlagCellRenderer.h"
#include "config/GlobalConfig.h"
#include "model/zrAircraftList.h"

ADSBGridDB::ADSBGridDB(zrAircraftList* list) : AircraftGridTable(*list) {}

GridPalette ADSBGridDB::GetPalette() const
{
    if (!g_globalConfig)
        return {};
    return {g_globalConfig->AircraftListBackgroundColour, g_globalConfig->AircraftListBackgroundAlternateColour,
            g_globalConfig->AircraftListTextColour};
}

wxGridCellRenderer* ADSBGridDB::MakePictureRenderer(const wxBitmap* picture, bool maskWhite) const
{
    return new FlagCellRenderer(picture, maskWhite, wxColour(255, 255, 255));
}
