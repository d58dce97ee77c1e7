// The network grid: the aircraft other stations share, with sorting, tracking, alerts and copying.
#pragma once
#include "app/ui/AircraftGridCtrl.h"

class zrNetworkList;

// Green on black whatever the display settings say; no stored widths and no "Edit".
class NetworkListCtrl : public AircraftGridCtrl
{
public:
    enum
    {
        kIdTrack = 5002,
        kIdToggleAlert,
        kIdCopyAircraft,
        kIdCopySelected
    };

    NetworkListCtrl(wxWindow* parent, zrNetworkList* list);
    ~NetworkListCtrl() override = default;

protected:
    // Copies, then logs "Copy" whether or not the clipboard opened.
    void CopyByKey() override;

private:
    wxDECLARE_EVENT_TABLE();
};
