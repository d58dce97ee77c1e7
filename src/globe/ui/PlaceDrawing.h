// PlaceDrawing: how the airport and location layers draw a point mark and queue a name.
#pragma once
#include <wx/colour.h>

#include "globe/PlaceLabel.h"
#include "globe/ui/GlobeMarker.h"

class GlobeCamera;
class LabelRenderer;

// A round point marker of the size (pixels) in the colour at the model point.
GlobeMarker PlacePointMarker(const GlobeCamera* camera, const wxColour& colour, float size, const GlobePoint& at);
// Draws that marker now.
void DrawPlacePoint(const GlobeCamera* camera, const wxColour& colour, float size, const GlobePoint& at);
// Queues the label's text at its anchor into the frame's label queue (none: nothing),
// whose pass tests it against the globe and draws it with the label font.
void QueuePlaceLabel(LabelRenderer* labels, const PlaceLabel& label, const wxColour& colour);
