// The network grid's table: the shared aircraft, green on black whatever the display settings say.
#include "app/ui/NetworkGridDB.h"

#include "app/ui/NetworkFlagCellRenderer.h"
#include "model/zrNetworkList.h"

const ConfigColour NetworkGridDB::kTextColour(0, 255, 0);

NetworkGridDB::NetworkGridDB(zrNetworkList* list) : AircraftGridTable(*list) {}

GridPalette NetworkGridDB::GetPalette() const
{
    return {m_backgroundColour, m_alternateColour, kTextColour};
}

wxGridCellRenderer* NetworkGridDB::MakePictureRenderer(const wxBitmap* picture, bool maskWhite) const
{
    return new NetworkFlagCellRenderer(picture, maskWhite, wxColour(255, 255, 255));
}
