// SharedRecordCell: the 12 cells of an aircraft record received from the position-sharing service.
#pragma once

// The cells of a record made from one shared line, in the order the network list reads them.
enum SharedRecordCell
{
    srAddress = 0,      // tAcLong shown as hex, from field 0
    srCallsign = 1,     // field 3
    srAltitude = 2,     // tAcLong, field 4
    srGroundSpeed = 3,  // tAcInt, field 5
    srLatitude = 4,     // tAcDouble, field 6
    srLongitude = 5,    // tAcDouble, field 7
    srTimeText = 6,     // fields 1 and 2 joined by one blank
    srVerticalRate = 7, // field 8
    srSquawk = 8,       // field 9
    srUnused = 9,       // always empty
    srTrack = 10,       // field 11 (field 10 is ignored)
    srTime = 11,        // tAcTime, seconds since 1970 of the time text
    srCellCount = 12
};
