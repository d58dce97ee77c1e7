// The aircraft grid's table: the live aircraft list in the display settings' colours.
#pragma once
#include "app/ui/AircraftGridTable.h"

class zrAircraftList;

class ADSBGridDB : public AircraftGridTable
{
public:
    explicit ADSBGridDB(zrAircraftList* list);
    ~ADSBGridDB() override = default;

protected:
    GridPalette GetPalette() const override;
    // A FlagCellRenderer.
    wxGridCellRenderer* MakePictureRenderer(const wxBitmap* picture, bool maskWhite) const override;
};
