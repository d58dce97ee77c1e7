// AircraftPlan: how one aircraft is drawn this frame: its state and colour, its heights, marker, leader line, trail and distance line.
#pragma once
#include <cstdint>
#include <optional>

#include "globe/AircraftValues.h"
#include "globe/GlobeAircraftSettings.h"
#include "globe/GlobePoint.h"
#include "globe/SphereGeometry.h"

// Feet in a kilometre.
inline constexpr double kFeetPerKilometre = 3280.8399;
// Lines that reach into the ground (leader and height lines) end this far under the
// surface (km), where the globe hides them.
inline constexpr double kUnderGround = 100.0;

// Whether the aircraft has gone quiet and whether it is the selected one.
struct AircraftLook
{
    bool old = false;
    bool selected = false;
    // Selected wins over old, old over the normal colours.
    const AircraftColourSet* colours = nullptr;
};

// Old: more than the hide time-out since its last update (signed 64-bit
// arithmetic); an aircraft shared by another station (source 1) never is.
bool IsAircraftOld(const AircraftValues& values, int64_t now, int32_t hideTimeout);
// The settings must outlive the look.
AircraftLook LookOf(const AircraftValues& values, const GlobeAircraftSettings& settings, int64_t now);

// The lift that keeps low aircraft's labels and distance lines off the surface:
// height / 100 when the altitude (km) is at most that, else 0.
double AircraftLift(double altitudeKm, double cameraHeight);

struct AircraftPlan
{
    AircraftLook look;
    ConfigColour colour;     // the vertical colour of the look's set
    GlobePoint point;        // the marker and the end of the trail
    GlobePoint foot;         // the lower end of the leader line
    double lift = 0;         // of the distance line, km
    int32_t markerType = 2;  // 2 (a point) when the track has no text
    double track = 0;        // degrees
    bool leaderLine = false; // height lines and trails at altitude both on
    bool trail = false;      // the list's trail toggle or the selection, and a trail to draw
    // From the selected location, when this is the selected aircraft and there is one.
    std::optional<LatLon> distanceFrom;
};

// None for an aircraft without a position (both coordinates exactly 0). The radius
// is the Earth's, the height the camera's above the surface (km); now in seconds
// since 1970.
std::optional<AircraftPlan> PlanAircraft(const AircraftValues& values, const GlobeAircraftSettings& settings,
                                         bool listTrails, double radius, double cameraHeight, int64_t now);
