// The network grid's table: the shared aircraft, green on black whatever the display settings say.
#pragma once
#include "app/ui/AircraftGridTable.h"
#include "config/ConfigColour.h"

class zrNetworkList;

class NetworkGridDB : public AircraftGridTable
{
public:
    explicit NetworkGridDB(zrNetworkList* list);
    ~NetworkGridDB() override = default;

    static const ConfigColour kTextColour; // green

    ConfigColour m_backgroundColour{0, 0, 0};
    ConfigColour m_alternateColour{40, 40, 40};

protected:
    GridPalette GetPalette() const override;
    // A NetworkFlagCellRenderer.
    wxGridCellRenderer* MakePictureRenderer(const wxBitmap* picture, bool maskWhite) const override;
};
