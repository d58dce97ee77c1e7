// AircraftLayer: every aircraft of the live and network lists as a marker with its trail, leader line and the selected aircraft's distance line.
#pragma once
#include <optional>
#include <vector>

#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/GlobeAircraftSettings.h"
#include "globe/GlobeLayer.h"
#include "globe/LinePicture.h"
#include "globe/OverlayLines.h"
#include "globe/ScreenTransform.h"
#include "globe/TrailStrip.h"
#include "globe/TrailStripCache.h"
#include "globe/ui/MarkerBatch.h"
#include "globe/ui/PictureOverlay.h"

class GlobeProjection;
class LabelRenderer;
class zrAircraftRecordList;

// Drawn after the labels, with the frame's perspective loaded afresh and the camera's
// model-view; leaves texturing off, blending and line smoothing on and the
// line width at 2 window pixels. Reads the lists and the settings afresh every frame and changes
// neither. Everything of a frame is gathered first and drawn in one batch: the cube
// markers, then one picture over the view of the points of the point markers and
// every line, 2 window pixels wide, in the order of the aircraft (each aircraft's
// distance line, marker, leader line, trail and height lines). Without cubes the
// points and lines are drawn into the label texts' held picture, over the texts, and
// the two go over the view together; else the texts go over the view first.
class AircraftLayer : public GlobeLayer
{
public:
    // Reads every aircraft of the frame into its batch, with the frame's perspective
    // loaded afresh, ahead of Draw: a frame drawn over several turns of the event loop
    // can read them in one turn and draw them in the next.
    void Read(const GlobeFrameContext& frame);
    // Reads the aircraft, unless Read did for this frame, then draws them with the
    // frame's perspective loaded afresh.
    void Draw(const GlobeFrameContext& frame) override;

    // Trail points closer together on the screen than this (pixels) are merged: the
    // lines are 2 pixels wide, and a strip through points 2 pixels apart looks as one
    // through every point.
    static constexpr double kTrailPixelStep = 2.0;

    // Off: the points and lines drawn by OpenGL, smoothed, as the picture copies them
    // (for tests that compare the two).
    bool m_linesOnProcessor = true;
    // Whether the last frame's points and lines went into the label texts' picture.
    bool DrewIntoTexts() const { return m_drewIntoTexts; }

private:
    // One aircraft's values and plan, read before any is drawn.
    struct PlannedAircraft
    {
        AircraftValues values;
        std::optional<AircraftPlan> plan;
    };

    // The live list first, with the trail toggle "Trails", then the network list with
    // "m_networkTrails", into the frame's batch; with the view they are drawn in.
    void ReadAircraft(const GlobeLayerContext& context);
    // Draws the batch read.
    void DrawAircraft(const GlobeLayerContext& context);
    // Reads every aircraft of the list (at thousands of them, in runs on several
    // threads), then adds each one planned, in the list's order, to the frame's batch.
    void DrawList(const zrAircraftRecordList& list, const GlobeLayerContext& context,
                  const GlobeAircraftSettings& settings, bool listTrails);
    // Adds one aircraft to the frame's batch.
    void DrawPlanned(const PlannedAircraft& planned, const GlobeLayerContext& context,
                     const GlobeAircraftSettings& settings);
    // Puts the label texts held for this layer over the view, if any are.
    void DrawHeldLabels();

    // This frame's label queue and projection, while Draw runs.
    LabelRenderer* m_labels = nullptr;
    const GlobeProjection* m_projection = nullptr;
    bool m_drewIntoTexts = false;
    MarkerBatch m_batch;
    // The frame's points and lines, drawn on the processor and put over the view.
    LinePicture m_picture;
    OverlayLines m_lines{m_picture};
    PictureOverlay m_overlay;
    // Reused from aircraft to aircraft and frame to frame.
    TrailDrawing m_trail;
    std::vector<PlannedAircraft> m_planned;
    // The trails' strips as far as the last frame built them: a still camera works
    // out only the points added since.
    TrailStripCache m_trails;
    // What Read found for this frame's Draw.
    bool m_read = false;
    bool m_hasView = false; // a globe and a camera to draw them with
    // This frame's projection, for merging trail points and drawing the lines.
    ScreenTransform m_screen;
    GlobePoint m_eye;
    int m_viewportWidth = 0;
    int m_viewportHeight = 0;
    double m_pixelsPerKilometre = 0; // at the nearest the globe comes, in the middle of the view
    // Viewport pixels per window pixel: the point markers and the line width are sizes
    // in window pixels.
    double m_pixelScale = 1.0;
};
