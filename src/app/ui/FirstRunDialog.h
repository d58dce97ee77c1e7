// The first-run setup's dialog: asks for the receiver's latitude and longitude.
#pragma once
#include <wx/dialog.h>
#include <functional>

#include "app/FirstRunSetup.h"

class wxTextCtrl;

class FirstRunDialog : public wxDialog
{
public:
    explicit FirstRunDialog(wxWindow* parent);

    wxTextCtrl* m_latitude = nullptr;
    wxTextCtrl* m_longitude = nullptr;
};

// The setup with this dialog and message boxes; what the frame runs on the fourth
// tick when "FirstRun" is set. sendHomePosition sends the mode and location to the
// receiver; markReceiverMode ticks the Settings menu's radio item of the mode.
void RunFirstRunSetupDialog(wxWindow* parent, GlobalConfig& config, std::function<bool()> sendHomePosition,
                            std::function<void(int mode)> markReceiverMode);
