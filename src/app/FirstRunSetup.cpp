// The first-run setup's rules: which positions are accepted, and the Home location it makes.
#include "app/FirstRunSetup.h"

#include <cmath>

#include "config/GlobalConfig.h"
#include "config/Location.h"

// Asks the host for a position until a valid one is given or the dialog is closed, then turns it
// into the receiver's location and tries fixed-site mode. Dialogs, receiver and menu are reached
// only through FirstRunHost, so the rules here need no window.
const char* const FirstRunSetup::kNoPositionText =
    "You didnt enter a position.\n\nThe receiver will work in Mobile mode. It may have slightly reduced number of "
    "aircraft tracked while doing so.\n\nTo enter Fixed Site mode please create a location in the location manager "
    "and tick the 'reciever location' checkbox. Then select the option from the settings menu, under 'Reciever "
    "Mode'.";
const char* const FirstRunSetup::kInvalidValuesText =
    "You gave invalid values. Please enter your latitude and longitude.";

// The outputs are written only when every check has passed; on false they keep their old values.
bool FirstRunSetup::ParsePosition(const wxString& latitudeText, const wxString& longitudeText, double* latitude,
                                  double* longitude)
{
    double lat = 0;
    double lon = 0;
    if (!latitudeText.ToCDouble(&lat) || !longitudeText.ToCDouble(&lon))
        return false;
    // Both must be near zero to be refused, which catches the untouched "0.0" fields; latitude 0
    // with longitude 30 passes.
    if (std::fabs(lat) < 0.0001 && std::fabs(lon) < 0.0001)
        return false;
    // Written so that NaN fails too.
    if (!(std::fabs(lat) <= 90) || !(std::fabs(lon) <= 180))
        return false;
    *latitude = lat;
    *longitude = lon;
    return true;
}

void FirstRunSetup::Run(GlobalConfig& config, FirstRunHost& host)
{
    for (;;)
    {
        const FirstRunAnswer answer = host.AskPosition();
        if (!answer.m_ok)
        {
            host.ShowMessage(kNoPositionText);
            return;
        }
        double latitude = 0;
        double longitude = 0;
        if (!ParsePosition(answer.m_latitude, answer.m_longitude, &latitude, &longitude))
        {
            host.ShowMessage(kInvalidValuesText);
            continue;
        }
        auto* home = new Location("Home", latitude, longitude, 0, "", true);
        config.m_locations.push_back(home);
        home->AddRing(50, 0, 1000000);
        home->AddRing(100, 0, 1000000);
        home->AddRing(200, 0, 1000000);
        // The id is the index of the entry just appended: with two locations before, the size is
        // now 3 and the id 2.
        config.m_receiverLocationId = static_cast<int32_t>(config.m_locations.size()) - 1;
        // Mode and location are set before the host sends the position, so the configuration
        // already describes the new state during that call.
        config.ReceiverMode = 1;
        if (host.SendHomePosition())
        {
            host.MarkReceiverMode(1);
        }
        else
        {
            // Only the mode is taken back; the Home location and its id stay in the configuration.
            config.ReceiverMode = 0;
            host.MarkReceiverMode(0);
        }
        return;
    }
}
