// AirportLayer: the airports of the picked airport files, a point and a name each, while the camera is low enough.
#pragma once
#include "globe/GlobeLayer.h"

class GLScreen;

class AirportLayer : public GlobeLayer
{
public:
    explicit AirportLayer(GLScreen& view) : m_view(view) {}
    void Draw(const GlobeLayerContext& context) override;

private:
    GLScreen& m_view;
};
