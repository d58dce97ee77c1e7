// FollowSelected: where following the selected aircraft takes the camera in one frame.
#pragma once
#include <wx/string.h>

class zrAircraftList;

struct FollowStep
{
    enum Kind
    {
        Wait,   // no such aircraft in the list (now): the camera stays, following goes on
        MoveTo, // the camera goes over the aircraft
        Stop,   // the aircraft sits at 0 (within 0.00001 in either coordinate): following ends
    };
    Kind kind = Wait;
    double latitude = 0;
    double longitude = 0;
};

// Looks the address up in the live list's Hex column (as a hex text key).
FollowStep FollowSelectedAircraft(zrAircraftList* list, const wxString& hex);
