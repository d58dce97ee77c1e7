// AircraftLabelRules: which labels one aircraft gets this frame: its template text at its anchor, and the distance to the selected location.
#include "globe/AircraftLabelRules.h"

#include "globe/AircraftLabelCache.h"
#include "globe/AircraftLabelTemplate.h"
#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/SphereArcs.h"
#include "globe/SphereGeometry.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftAttribute.h"
#include "model/zrAircraftListIDManager.h"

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

namespace
{

// What the label reads of its aircraft, in the fields of AircraftValues that the label
// rules use (the others stay as made): a frame reads every aircraft, so nothing else
// is read and no text is copied.
struct LabelValues
{
    AircraftValues values; // position, altitude in whole feet, last update, source
    bool selected = false;
};

// Whether the Hex display text is the selected one (as LookOf compares them): the hex
// text a cell keeps is compared where it is, not copied; a missing cell shows "".
bool ShowsSelectedHex(const zrAircraftAttribute* hex, const wxString& selectedHex)
{
    if (!hex)
        return selectedHex.empty();
    if (hex->GetShowHex() && hex->m_cacheValid)
        return hex->m_cachedText == selectedHex;
    return hex->GetAsString() == selectedHex;
}

LabelValues ReadLabelValues(const AircraftRecord& record, const zrAircraftListIDManager& columns,
                            const wxString& selectedHex)
{
    auto cell = [&](AircraftColumnId id) { return record.Cell(columns.GetColumnPosition(id)); };
    LabelValues read;
    AircraftValues& v = read.values;
    if (const zrAircraftAttribute* c = cell(colLatitude))
        v.latitude = static_cast<float>(NumberByKind(*c));
    if (const zrAircraftAttribute* c = cell(colLongitude))
        v.longitude = static_cast<float>(NumberByKind(*c));
    if (const zrAircraftAttribute* c = cell(colAltitude))
        v.altitudeFeet = c->GetAsLong();
    if (const zrAircraftAttribute* c = cell(colLastUpdated))
        v.lastUpdated = c->GetAsLongLong();
    if (const zrAircraftAttribute* c = cell(colAircraftSource))
        v.source = c->GetAsLong();
    read.selected = ShowsSelectedHex(cell(colHex), selectedHex);
    return read;
}

} // namespace

AircraftLabels MakeAircraftLabels(const AircraftRecord& record, const zrAircraftListIDManager& columns,
                                  const GlobeAircraftSettings& settings, bool listLabels, double radius,
                                  double cameraHeight, int64_t now, AircraftLabelCache* kept, size_t row)
{
    AircraftLabels labels;
    const LabelValues read = ReadLabelValues(record, columns, settings.selectedHex);
    const AircraftValues& values = read.values;
    if (!listLabels && !read.selected)
        return labels;
    if (!values.HasPosition())
        return labels;

    const double altitudeKm = values.altitudeFeet / kFeetPerKilometre;
    const double lift = AircraftLift(altitudeKm, cameraHeight);
    const double anchorRadius = settings.trails3d ? radius + altitudeKm + lift : radius + cameraHeight / 1000.0;
    AircraftLabel& label = labels.label.emplace();
    label.anchor = GetSpherePoint(anchorRadius, values.latitude, values.longitude);
    if (kept)
        label.kept = &kept->Text(row, settings.labelTemplate, record, columns);
    else
        label.text = FormatAircraftLabel(settings.labelTemplate, record, columns);
    const bool old = IsAircraftOld(values, now, settings.hideTimeout);
    label.colour = read.selected ? settings.selectedTextColour
                                 : (old ? settings.oldTextColour : settings.adsbTextColour);

    if (read.selected && settings.selectedLocation)
        labels.distance = MakeDistanceLabel(*settings.selectedLocation, values.latitude, values.longitude, lift,
                                            settings.ringTextColour, radius);
    return labels;
}
