// AircraftPlan: how one aircraft is drawn this frame: its state and colour, its heights, marker, leader line, trail and distance line.
#include "globe/AircraftPlan.h"

#include "model/AircraftStatus.h"

namespace
{

bool IsOnGround(int32_t status)
{
    return status == ActiveGround || status == InactiveGround || status == NetworkGround;
}

} // namespace

bool IsAircraftOld(const AircraftValues& values, int64_t now, int32_t hideTimeout)
{
    if (values.source == 1)
        return false;
    return now - static_cast<int64_t>(values.lastUpdated) > static_cast<int64_t>(hideTimeout);
}

AircraftLook LookOf(const AircraftValues& values, const GlobeAircraftSettings& settings, int64_t now)
{
    AircraftLook look;
    look.old = IsAircraftOld(values, now, settings.hideTimeout);
    look.selected = values.hexText == settings.selectedHex;
    look.colours =
        look.selected ? &settings.selectedColours : (look.old ? &settings.oldColours : &settings.adsbColours);
    return look;
}

double AircraftLift(double altitudeKm, double cameraHeight)
{
    return altitudeKm <= cameraHeight / 100.0 ? cameraHeight / 100.0 : 0.0;
}

std::optional<AircraftPlan> PlanAircraft(const AircraftValues& values, const GlobeAircraftSettings& settings,
                                         bool listTrails, double radius, double cameraHeight, int64_t now)
{
    if (!values.HasPosition())
        return std::nullopt;
    AircraftPlan plan;
    plan.look = LookOf(values, settings, now);
    plan.colour = plan.look.colours->ForVerticalRate(values.verticalRate);

    const double altitudeKm = values.altitude / kFeetPerKilometre;
    // Without altitudes every aircraft floats just above the surface, higher as the camera climbs.
    const double pointRadius = settings.trails3d ? radius + altitudeKm : radius + cameraHeight / 1000.0;
    // Leader lines of flying aircraft reach under the surface, where the globe hides their end.
    const double footRadius = IsOnGround(values.status) ? radius + altitudeKm : radius - kUnderGround;
    plan.point = GetSpherePoint(pointRadius, values.latitude, values.longitude);
    plan.foot = GetSpherePoint(footRadius, values.latitude, values.longitude);
    plan.lift = AircraftLift(altitudeKm, cameraHeight);

    plan.markerType = values.hasTrackText ? settings.markerType : 2;
    plan.track = values.track;
    plan.leaderLine = settings.trailsHeight && settings.trails3d;
    plan.trail = (listTrails || plan.look.selected) && values.trail != nullptr;
    if (plan.look.selected && settings.selectedLocation)
        plan.distanceFrom = settings.selectedLocation;
    return plan;
}
