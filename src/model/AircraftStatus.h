// The status codes of an aircraft's StatusText cell, each with its picture.
#pragma once

enum AircraftStatus
{
    ActiveLevel = 1,
    ActiveUp = 2,
    ActiveDown = 3,
    ActiveGround = 4,
    InactiveLevel = 5,
    InactiveUp = 6,
    InactiveDown = 7,
    InactiveGround = 8,
    NetworkLevel = 9,
    NetworkUp = 10,
    NetworkDown = 11,
    NetworkGround = 12
};
