// OutlineLayer: the coastline outlines, read at start and on request, laid out once in a vertex array at the height they need, drawn where they can show.
#pragma once
#include <memory>
#include <vector>

#include "config/ConfigColour.h"
#include "globe/GlobeLayer.h"
#include "globe/OutlineGeometry.h"
#include "globe/OutlineSet.h"

class wxProgressDialog;

// The outlines are read when the view is built (without a progress dialog) and again
// whenever the configuration's reload flag is set (the R key, the settings dialog),
// with a progress dialog that closes at the end of that frame's outline pass. The
// arcs are worked out once into one vertex array, cut into pieces; it is laid out
// again when the camera crosses 100 km above the surface or after a reload. Frames
// draw the pieces that can show (in the view, not behind the globe), in the
// outlines' colours and widths as they were when the array was laid out.
class OutlineLayer : public GlobeLayer
{
public:
    OutlineLayer();
    ~OutlineLayer() override;

    // Reloads the files when asked to.
    void Update(const GlobeFrameContext& frame) override;
    void Draw(const GlobeFrameContext& frame) override;

    OutlineSet m_outlineSet;
    // The level the array was laid out at (-1: never).
    int m_outlineLevel = -1;
    // The array no longer holds the outlines read last.
    bool m_listStale = true;
    // Vertices drawn in the last frame (for tests of what a view leaves out).
    size_t m_verticesDrawn = 0;

private:
    void Reload();
    void Compile(double radius);

    struct OutlineStyle
    {
        ConfigColour colour;
        float width = 1;
    };
    OutlineGeometry m_geometry;
    std::vector<OutlineStyle> m_styles; // per outline, as configured when laid out
    std::vector<OutlineRun> m_runs;     // reused from frame to frame

    std::unique_ptr<wxProgressDialog> m_progress;
};
