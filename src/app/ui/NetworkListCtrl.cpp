// The network grid: the aircraft other stations share, with sorting, tracking, alerts and copying.
#include "app/ui/NetworkListCtrl.h"

#include "app/ui/NetworkGridDB.h"
#include "log/ProgramLog.h"

// Sets up a grid whose menu commands run the base class's handlers, while the rows come from a
// NetworkGridDB that the constructor hands over. The menu labels stand in the same order as the
// ids counted up from kIdTrack.
wxBEGIN_EVENT_TABLE(NetworkListCtrl, AircraftGridCtrl)
    EVT_MENU(NetworkListCtrl::kIdTrack, AircraftGridCtrl::OnTrack)
    EVT_MENU(NetworkListCtrl::kIdToggleAlert, AircraftGridCtrl::OnToggleAlert)
    EVT_MENU(NetworkListCtrl::kIdCopyAircraft, AircraftGridCtrl::OnCopyAircraft)
    EVT_MENU(NetworkListCtrl::kIdCopySelected, AircraftGridCtrl::OnCopySelected)
wxEND_EVENT_TABLE()

NetworkListCtrl::NetworkListCtrl(wxWindow* parent, zrNetworkList* list)
    : AircraftGridCtrl(parent, std::make_unique<NetworkGridDB>(list), kIdTrack,
                       {"Track", "Toggle Alert", "Copy Aircraft", "Copy Selected"})
{
    SetGridColours(wxColour(0, 0, 0), NetworkGridDB::kTextColour.ToWx());
    // Pairs of column index and width, so column 0 gets 22.
    SetDefaultWidths({{0, 22}, {1, 40}, {2, 80}, {3, 80}, {4, 70}});
}

void NetworkListCtrl::CopyByKey()
{
    CopySelection(false);
    LogMessage("Copy");
}
