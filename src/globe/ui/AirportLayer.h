// AirportLayer: the airports of the picked airport files, a point and a name each, while the camera is low enough.
#pragma once
#include "globe/GlobeLayer.h"

class AirportLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;
};
