// The work the heartbeat timer asks of the main window: the grids, panes, dialogs, menus and status bar.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "app/FtpUploadRequest.h"

// The main window's grids, each behind a pull table.
enum class MainGrid
{
    Aircraft,
    Network,
    ModeAC
};
inline constexpr int kMainGridCount = 3;

// The main window implements these with its grids, panes and dialogs; the receiver
// session does its own share (HeartbeatSession). HeartbeatSchedule decides which
// of them run on a tick, and in which order. Tests implement them with a recorder.
class HeartbeatActions
{
public:
    virtual ~HeartbeatActions() = default;

    // The actions that show a modal dialog (the viewer, the first-run setup, a message
    // box) open it after the tick has returned and return at once, so the timer goes
    // on while the dialog is open.

    // Request flags.
    // Opens the aircraft viewer (modal) for the live-list record of the address; the
    // viewer opens without a record when the list has none.
    virtual void OpenAircraftViewer(const wxString& hex) = 0;
    // Replaces the waypoint choice's entries and selects entry 0.
    virtual void SetWaypointChoices(const wxArrayString& entries) = 0;
    virtual void ApplyListColours() = 0;
    // Ticks "Fixed Site" for mode 1 and "Mobile" for mode 0, unticking the other.
    virtual void MarkReceiverMode(int mode) = 0;
    // A message box with wxOK | wxCENTRE and no parent.
    virtual void ShowMessage(const wxString& text, const wxString& caption) = 0;

    // Grids. Resynchronising a grid tells it the change of its row count, then repaints it.
    virtual void ResyncGrid(MainGrid grid) = 0;
    virtual bool IsGridShown(MainGrid grid) = 0;
    // Repaints the aircraft grid's window.
    virtual void RefreshAircraftGrid() = 0;
    // The aircraft grid's widths from the live list's columns, after a new column order.
    virtual void RestoreColumnWidths() = 0;

    // Start-up.
    virtual void RunFirstRunSetup() = 0;
    virtual void RefreshLogPane() = 0;
    // Destroys the splash; false when it was already gone.
    virtual bool DestroySplash() = 0;

    // Network services.
    virtual void UploadSharedPositions() = 0;
    // Takes the globe's screenshot and starts the uploader with it.
    virtual void StartFtpUpload(const FtpUploadRequest& request) = 0;

    // Information pane and status bar.
    virtual wxString PhotoRegistration() = 0;
    virtual void SearchForImages(const wxString& registration) = 0;
    virtual void UpdatePicture() = 0;
    virtual void SetStatusText(const wxString& text, int field) = 0;
};
