// OutlineLayer: the coastline outlines, read at start and on request, compiled into a display list at the height they need.
#pragma once
#include <memory>

#include "globe/GlobeLayer.h"
#include "globe/OutlineSet.h"

class wxProgressDialog;

// The outlines are read when the view is built (without a progress dialog) and again
// whenever the configuration's reload flag is set (the R key, the settings dialog),
// with a progress dialog that closes at the end of that frame's outline pass. Frames
// only call the compiled list; it is compiled again when the camera crosses 100 km
// above the surface or after a reload.
class OutlineLayer : public GlobeLayer
{
public:
    OutlineLayer();
    ~OutlineLayer() override;

    void SetUp(const GlobeFrameContext& frame) override;
    // Reloads the files when asked to.
    void Update(const GlobeFrameContext& frame) override;
    void Draw(const GlobeFrameContext& frame) override;

    OutlineSet m_outlineSet;
    unsigned int m_outlineList = 0;
    // The level the list was compiled at (-1: never).
    int m_outlineLevel = -1;
    // The list no longer shows the outlines read last.
    bool m_listStale = true;

private:
    void Reload();
    void Compile(double radius);

    std::unique_ptr<wxProgressDialog> m_progress;
};
