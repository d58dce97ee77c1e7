// The work the heartbeat timer asks of the main window: one call for each thing a tick can do.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <optional>

#include "app/FtpUploadRequest.h"

class AircraftRecord;

// The main window implements these with its session, lists, grids and panes;
// HeartbeatSchedule decides which of them run on a tick, and in which order.
// Tests implement them with a recorder.
class HeartbeatActions
{
public:
    virtual ~HeartbeatActions() = default;

    // Request flags.
    // Opens the aircraft viewer (modal) for the live-list record of the address; the
    // viewer opens without a record when the list has none.
    virtual void OpenAircraftViewer(const wxString& hex) = 0;
    // Replaces the waypoint choice's entries and selects entry 0.
    virtual void SetWaypointChoices(const wxArrayString& entries) = 0;
    virtual void ApplyListColours() = 0;
    // Sends the receiver mode and location; false when the receiver refused or is gone.
    virtual bool SendHomePosition() = 0;
    // Ticks "Fixed Site" for mode 1 and "Mobile" for mode 0, unticking the other.
    virtual void MarkReceiverMode(int mode) = 0;
    // "COM%d" of the receiver's port.
    virtual wxString ReceiverPortName() = 0;
    // A message box with wxOK | wxCENTRE and no parent.
    virtual void ShowMessage(const wxString& text, const wxString& caption) = 0;
    // Empties the live list: closes every record's open flight, frees its trail and
    // pictures and deletes it.
    virtual void ClearAircraftList() = 0;

    // Grids. Resynchronising a grid tells it the change of its row count, then repaints it.
    virtual void ResyncAircraftGrid() = 0;
    virtual void RefreshAircraftGrid() = 0;
    virtual bool IsNetworkGridShown() = 0;
    virtual void ResyncNetworkGrid() = 0;
    virtual bool IsModeACGridShown() = 0;
    virtual void ResyncModeACGrid() = 0;
    // Reloads the live list's column order, then the aircraft grid's widths.
    virtual void ReloadColumnOrder() = 0;
    virtual void RestoreColumnWidths() = 0;

    // Start-up.
    virtual void RunFirstRunSetup() = 0;
    virtual void RefreshLogPane() = 0;
    // Destroys the splash; false when it was already gone.
    virtual bool DestroySplash() = 0;

    // Receiver session and lists.
    virtual void ReconnectReceiver() = 0;
    virtual void PollReceiver() = 0;
    virtual void ExpireModeAC() = 0;
    virtual void FillNetworkFromHexDatabase() = 0;
    // Hands one downloaded record to the network list (AddOrUpdateRecord).
    virtual void AddNetworkRecord(const AircraftRecord& record) = 0;
    virtual void UpdateNetworkTrails() = 0;
    virtual void MaintainLiveList() = 0;
    virtual void MaintainNetworkList() = 0;
    virtual void SaveAllAircraft() = 0;
    virtual int CountLiveAircraft() = 0;
    // Live-list records with a non-empty Longitude cell.
    virtual int CountPositionedAircraft() = 0;
    virtual int CountNetworkAircraft() = 0;

    // Network services.
    virtual void SendFeedLine(const wxString& line) = 0;
    virtual void UploadSharedPositions() = 0;
    // Takes the globe's screenshot and starts the uploader with it.
    virtual void StartFtpUpload(const FtpUploadRequest& request) = 0;

    // Information pane and status bar.
    // The Registration text of the aircraft with the address, first in the live list,
    // else in the network list (empty when the record has no such cell); none when
    // neither list holds it.
    virtual std::optional<wxString> FindRegistration(const wxString& hex) = 0;
    virtual wxString PhotoRegistration() = 0;
    virtual void SearchForImages(const wxString& registration) = 0;
    virtual void UpdatePicture() = 0;
    virtual void SetStatusText(const wxString& text, int field) = 0;
};
