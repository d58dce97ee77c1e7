// AircraftLabelRules: which labels one aircraft gets this frame: its template text at its anchor, and the distance to the selected location.
#include "globe/AircraftLabelRules.h"

#include "globe/AircraftLabelCache.h"
#include "globe/AircraftLabelTemplate.h"
#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/SphereArcs.h"
#include "globe/SphereGeometry.h"

DistanceLabel MakeDistanceLabel(const LatLon& location, double latitude, double longitude, double lift,
                                const ConfigColour& colour, double radius)
{
    const LatLon aircraft{latitude, longitude, 0};
    const double omega = AngleBetween(location, aircraft);
    const wxString distance = wxString::FromCDouble(omega * radius * kNauticalMilesPerKilometre, 2) + "NM";
    DistanceLabel label;
    label.statusText = "Aircraft Distance: " + distance;
    label.text = "\n" + distance;
    label.anchor = SlerpPoint(omega, omega / 2, GetSpherePoint(radius, location.latitude, location.longitude),
                              GetSpherePoint(radius + lift, latitude, longitude));
    label.colour = colour;
    return label;
}

AircraftLabels MakeAircraftLabels(const AircraftRecord& record, const zrAircraftListIDManager& columns,
                                  const GlobeAircraftSettings& settings, bool listLabels, double radius,
                                  double cameraHeight, int64_t now, AircraftLabelCache* kept, size_t row)
{
    AircraftLabels labels;
    const AircraftValues values = ReadAircraftValues(record, columns);
    const AircraftLook look = LookOf(values, settings, now);
    if (!listLabels && !look.selected)
        return labels;
    if (!values.HasPosition())
        return labels;

    const double altitudeKm = values.altitudeFeet / kFeetPerKilometre;
    const double lift = AircraftLift(altitudeKm, cameraHeight);
    const double anchorRadius = settings.trails3d ? radius + altitudeKm + lift : radius + cameraHeight / 1000.0;
    AircraftLabel label;
    label.anchor = GetSpherePoint(anchorRadius, values.latitude, values.longitude);
    if (kept)
        label.kept = &kept->Text(row, settings.labelTemplate, record, columns);
    else
        label.text = FormatAircraftLabel(settings.labelTemplate, record, columns);
    label.colour =
        look.selected ? settings.selectedTextColour : (look.old ? settings.oldTextColour : settings.adsbTextColour);
    labels.label = label;

    if (look.selected && settings.selectedLocation)
        labels.distance = MakeDistanceLabel(*settings.selectedLocation, values.latitude, values.longitude, lift,
                                            settings.ringTextColour, radius);
    return labels;
}
