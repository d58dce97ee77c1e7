// AirportLayer: the airports of the picked airport files, a point and a name each, while the camera is low enough.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/ui/MarkerBatch.h"

class AirportLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;

private:
    MarkerBatch m_points; // reused from frame to frame
};
