// LabelRenderer: the frame's queue of texts anchored in the model, tested for visibility, projected and drawn upright in screen space.
#pragma once
#include <wx/colour.h>
#include <wx/string.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "config/ConfigColour.h"
#include "globe/GlobePoint.h"
#include "globe/LabelText.h"
#include "globe/LabelVisibility.h"
#include "globe/RowBlocks.h"
#include "globe/ui/LabelTextCanvas.h"

class GlobeCamera;

// One queued text.
struct QueuedLabel
{
    // '\n' separates lines; the last line is drawn at the anchor. Either a text kept
    // by the one who queued it or the queue's own copy.
    const LabelText* text = nullptr;
    GlobePoint anchor; // model coordinates, km
    ConfigColour colour;
    // Window position, origin bottom left; (-1, -1) when the anchor lies beyond the far plane.
    int32_t screenX = 0;
    int32_t screenY = 0;
    bool visible = true;
};

// Used within one frame: texts are queued while the 3-D part is drawn, then
// ProjectLabels (3-D projection and camera still in force) tests and projects them,
// DrawLabels (in the 2-D overlay, identity model-view) draws them with the label
// font, and ClearLabels empties the queue. A label is tested against the depth of
// everything drawn before ProjectLabels. The queue's memory is kept from frame to
// frame: a frame queues its labels without allocating anew.
class LabelRenderer
{
public:
    LabelRenderer() = default;
    LabelRenderer(const LabelRenderer&) = delete;
    LabelRenderer& operator=(const LabelRenderer&) = delete;

    // Queues a copy of the text.
    void AddLabel(const wxString& text, double x, double y, double z, const ConfigColour& colour);
    // Queues the kept text itself, not a copy: it must stay as it is, where it is,
    // until ClearLabels.
    void AddLabel(const LabelText& text, double x, double y, double z, const ConfigColour& colour);
    // Visibility, from one read of the depth drawn so far: with occlusion support, an
    // anchor is visible when a point drawn there would pass the depth test (what an
    // occlusion query of it would count, without a query per label, each of which a
    // software renderer makes costly); without, when the depth drawn at its window
    // pixel lies within 0.05 / camera height of the anchor's own (anchors projected
    // outside 0 .. 10000 keep their visibility). Then every visible anchor is
    // projected; one beyond the far plane gets the position (-1, -1).
    void ProjectLabels(const GlobeCamera& camera);
    // Draws every visible, projected label in queue order, without touching the depth
    // buffer (what is drawn later covers the texts), at the label font's size times
    // the viewport's pixels per window pixel. The first call of a run with a broken
    // font ends the program (see PrepareDefaultViewFont).
    // Held, the composed texts stay in their picture after the call instead of being
    // put over the view: what the next layer draws on the processor goes into the
    // same picture, which then costs the software renderer one upload and one quad,
    // not two. FlushHeldPicture puts it over the view.
    void DrawLabels(double pixelScale = 1.0, bool hold = false);
    // DrawLabels over several calls, for a frame drawn over several turns of the event
    // loop (the 2-D overlay in force at each): BeginDrawing (false when the font
    // cannot draw, and nothing is to be drawn), then DrawOn until it answers true (a
    // RowBlocks block of the queue at a time until the time has passed), then
    // EndDrawing.
    bool BeginDrawing(double pixelScale);
    bool DrawOn(double pixelScale, std::optional<std::chrono::steady_clock::time_point> until);
    void EndDrawing(bool hold);
    // The held picture when it is of the size (the viewport's), else none.
    OverlayPixels* HeldPicture(int width, int height);
    // Puts a held picture over the view (2-D overlay, identity model-view) and empties
    // it; nothing when none is held.
    void FlushHeldPicture();
    bool HoldsPicture() const { return m_held; }
    void ClearLabels();

    const std::vector<QueuedLabel>& Labels() const { return m_labels; }

    // Compose the texts of all labels into one picture with the font's glyphs (the
    // same pixels, one drawing call); texts with characters beyond Latin-1 are drawn
    // through the font itself. Off: every text through the font.
    bool m_composeText = true;

private:
    // Adds the text to the picture; false (nothing added) when the glyphs lack a
    // character or there are none.
    bool ComposeText(const QueuedLabel& label, double pixelScale);
    // Whether the glyphs compose the label's text.
    bool CanCompose(const QueuedLabel& label) const;
    // The text's lines within the picture's rows [rowLow, rowHigh), counted in touched,
    // with the font's line spacing.
    void ComposeLines(const QueuedLabel& label, double pixelScale, int rowLow, int rowHigh, DrawnPart& touched);
    // Composes the drawn labels of the queue's [first, end) on a few threads at once,
    // each blending every text into rows of the picture of its own, in the queue's
    // order: the picture is the one composed label by label. False, and nothing done,
    // for too few labels to share, or when one of them is drawn through the font.
    bool ComposeInBands(size_t first, size_t end, double pixelScale);

    std::vector<QueuedLabel> m_labels;
    // The copies of the texts queued as text; the first m_ownUsed belong to this frame.
    // A deque, so that queueing more does not move the copies queued before.
    std::deque<LabelText> m_ownTexts;
    size_t m_ownUsed = 0;
    // Kept between frames for their memory: the anchors' window points, and the depth.
    std::vector<WindowPoint> m_points;
    std::vector<char> m_projected;
    DepthSnapshot m_depth;
    LabelTextCanvas m_canvas;     // its glyphs made at the first drawing
    unsigned int m_glyphSize = 0; // the size its glyphs were made at; 0 before the first drawing
    bool m_held = false;          // the canvas's picture waits to be put over the view
    RowBlocks m_drawing;          // where the drawing of the queue stands
    int m_lineSpacing = 0;        // the font's, while the queue is drawn
};
