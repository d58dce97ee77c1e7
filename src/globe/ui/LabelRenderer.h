// LabelRenderer: the frame's queue of texts anchored in the model, tested for visibility, projected and drawn upright in screen space.
#pragma once
#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "globe/GlobePoint.h"

class GlobeCamera;

// One queued text.
struct QueuedLabel
{
    wxString text; // '\n' separates lines; the last line is drawn at the anchor
    GlobePoint anchor; // model coordinates, km
    wxColour colour;
    // Window position, origin bottom left; (-1, -1) when the anchor lies beyond the far plane.
    int32_t screenX = 0;
    int32_t screenY = 0;
    bool visible = true;
};

// Used within one frame: texts are queued while the 3-D part is drawn, then
// ProjectLabels (3-D projection and camera still in force) tests and projects them,
// DrawLabels (in the 2-D overlay, identity model-view) draws them with the label
// font, and ClearLabels empties the queue. A label is tested against the depth of
// everything drawn before ProjectLabels.
class LabelRenderer
{
public:
    LabelRenderer() = default;
    // Frees the occlusion queries; the view's context must be current.
    ~LabelRenderer();
    LabelRenderer(const LabelRenderer&) = delete;
    LabelRenderer& operator=(const LabelRenderer&) = delete;

    void AddLabel(const wxString& text, double x, double y, double z, const wxColour& colour);
    // Visibility: with occlusion queries, an anchor is visible when a point drawn
    // there passes the depth test; without, when the depth drawn at its window pixel
    // lies within 0.05 / camera height of the anchor's own (anchors projected outside
    // 0 .. 10000 keep their visibility). Then every visible anchor is projected.
    void ProjectLabels(const GlobeCamera& camera);
    // Draws every visible, projected label in queue order. The first call of a run
    // with a broken font ends the program (see PrepareDefaultViewFont).
    void DrawLabels();
    void ClearLabels();

    const std::vector<std::unique_ptr<QueuedLabel>>& Labels() const { return m_labels; }

private:
    void TestWithQueries();
    void TestWithDepth(const GlobeCamera& camera);

    std::vector<std::unique_ptr<QueuedLabel>> m_labels;
    std::vector<unsigned int> m_queries; // kept between frames, one per label
};
