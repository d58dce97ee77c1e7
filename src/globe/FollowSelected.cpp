// FollowSelected: where following the selected aircraft takes the camera in one frame.
#include "globe/FollowSelected.h"

#include <cmath>

#include "model/zrAircraftList.h"

FollowStep FollowSelectedAircraft(zrAircraftList* list, const wxString& hex)
{
    FollowStep step;
    if (!list)
        return step;
    const AircraftRecord* record =
        list->GetSingleRecordByAttribute(list->GetColumnPosition(colHex), zrAircraftAttribute(hex, true));
    if (!record)
        return step;
    const zrAircraftAttribute* latitude = record->Cell(list->GetColumnPosition(colLatitude));
    const zrAircraftAttribute* longitude = record->Cell(list->GetColumnPosition(colLongitude));
    if (!latitude || !longitude)
        return step;
    step.latitude = latitude->GetAsDouble();
    step.longitude = longitude->GetAsDouble();
    // Not a number counts as no position, as 0 does.
    step.kind = std::fabs(step.latitude) > 0.00001 && std::fabs(step.longitude) > 0.00001 ? FollowStep::MoveTo
                                                                                          : FollowStep::Stop;
    return step;
}
