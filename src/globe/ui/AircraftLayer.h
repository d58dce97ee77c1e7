// AircraftLayer: every aircraft of the live and network lists as a marker with its trail, leader line and the selected aircraft's distance line.
#pragma once
#include <chrono>
#include <optional>
#include <vector>

#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/GlobeAircraftSettings.h"
#include "globe/GlobeLayer.h"
#include "globe/GlobeLines.h"
#include "globe/LinePicture.h"
#include "globe/OverlayLines.h"
#include "globe/RowBlocks.h"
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
// markers, then the points of the point markers and every line, 2 window pixels wide,
// in the order of the aircraft (each aircraft's distance line, marker, leader line,
// trail and height lines). The points and lines are drawn as the frame's context
// says (GlobeLines.h): into one picture over the view on the processor, or by OpenGL,
// smoothed, over the label texts, hidden by the depth drawn before them and leaving
// the depth as it was. On the processor, without cubes, they are drawn into the label
// texts' held picture, over the texts, and the two go over the view together; else
// the texts go over the view first.
class AircraftLayer : public GlobeLayer
{
public:
    // Reads the aircraft of the frame into its batch ahead of Draw, with the frame's
    // perspective loaded afresh at the first call: a RowBlocks block of rows at a time
    // (at least one) until the time given has passed (all without a time). True once
    // every aircraft is read; the next call goes on where this one stopped. A frame
    // drawn over several turns of the event loop can read them over a few turns and
    // draw them in the next.
    bool Read(const GlobeFrameContext& frame,
              std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);
    // Reads the aircraft, unless Read did for this frame, then draws them with the
    // frame's perspective loaded afresh.
    void Draw(const GlobeFrameContext& frame) override;
    // The same over several calls: the reading and the lines into the picture go on
    // a block at a time until the time has passed.
    bool DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until) override;

    // Trail points closer together on the screen than this (pixels) are merged: the
    // lines are 2 pixels wide, and a strip through points 2 pixels apart looks as one
    // through every point.
    static constexpr double kTrailPixelStep = 2.0;

    // Whether the last frame's points and lines went into the label texts' picture.
    bool DrewIntoTexts() const { return m_drewIntoTexts; }
    // How the last frame's points and lines were drawn.
    GlobeLines LinesDrawn() const { return m_lineWay; }

private:
    // One aircraft's values and plan.
    struct PlannedAircraft
    {
        AircraftValues values;
        std::optional<AircraftPlan> plan;
    };

    // A run's batch, scratch drawing and trails new to the cache, reused from frame
    // to frame; a cache line of its own, as the runs beside it are written at once.
    struct alignas(64) RunParts
    {
        MarkerBatch batch;
        TrailDrawing trail;
        TrailStripCache::Pending newTrails;
    };

    // Takes the view the aircraft are drawn in and empties the batch.
    void BeginReading(const GlobeLayerContext& context);
    // The live list first, with the trail toggle "Trails", then the network list with
    // "m_networkTrails", into the frame's batch, from where the last call stopped.
    bool ReadOn(const GlobeLayerContext& context, std::optional<std::chrono::steady_clock::time_point> until);
    bool DrawOn(const GlobeFrameContext& frame, std::optional<std::chrono::steady_clock::time_point> until);
    // Draws the batch read: true once drawn, false when its lines go on at the next call.
    bool DrawAircraft(const GlobeLayerContext& context, std::optional<std::chrono::steady_clock::time_point> until);
    // Reads the rows [first, end) of the list and adds each one planned, in the
    // list's order, to the batch: at hundreds of aircraft in runs on several threads,
    // each run into a batch of its own that then goes after the last run's.
    void ReadRows(const zrAircraftRecordList& list, size_t first, size_t end, const GlobeLayerContext& context,
                  bool listTrails);
    // Adds one aircraft to its run's batch.
    void DrawPlanned(const PlannedAircraft& planned, const GlobeLayerContext& context,
                     const GlobeAircraftSettings& settings, RunParts& run, MarkerBatch& batch);
    // Puts the picture of the points and lines over the view, with the texts held.
    void ShowPicture(const GlobeFrameContext& frame);
    // Puts the label texts held for this layer over the view, if any are.
    void DrawHeldLabels();
    // The batch drawn by OpenGL, over the label texts.
    void DrawWithOpenGL();

    // This frame's label queue and projection, while Draw runs.
    LabelRenderer* m_labels = nullptr;
    const GlobeProjection* m_projection = nullptr;
    bool m_drewIntoTexts = false;
    // The frame's way of drawing the points and lines, taken when the reading begins.
    GlobeLines m_lineWay = GlobeLines::Processor;
    MarkerBatch m_batch;
    // The frame's points and lines, drawn on the processor and put over the view.
    LinePicture m_picture;
    OverlayLines m_lines{m_picture};
    PictureOverlay m_overlay;
    std::vector<RunParts> m_runs;
    // The trails' strips as far as the last frame built them: a still camera works
    // out only the points added since.
    TrailStripCache m_trails;
    // Where Read stands: begun, and ended for this frame's Draw.
    bool m_reading = false;
    bool m_read = false;
    RowBlocks m_rows;
    // Where the batch's lines into the picture stand: begun, and the walk through them.
    bool m_linesBegun = false;
    RowBlocks m_linesWalk;
    GlobeAircraftSettings m_settings; // the frame's, taken when the reading begins
    int64_t m_now = 0;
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
