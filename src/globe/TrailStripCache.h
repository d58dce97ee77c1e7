// TrailStripCache: the trails' strips kept from frame to frame, so that a frame works out only the points added since the last.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "globe/TrailStrip.h"

struct Trail;

// A trail of thousands of points costs a frame more than everything else of its
// aircraft, yet between two frames of a still camera it only grows at its end. Each
// trail's strip is kept up to, not including, its newest drawn point (the one point
// whose treatment depends on being the newest); a frame adds the points that came
// since and finishes a copy. What it hands out is exactly what BuildTrailStrip makes.
// The strip is built afresh when the view or the style changed, or when the trail
// changed other than by growing (trimmed at its start, points sorted in).
class TrailStripCache
{
public:
    // Appends the trail's drawing to out, as BuildTrailStrip(trail, style, aircraft, out).
    void Build(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft, TrailDrawing& out);

    // What builds on one of several threads at once leave for Keep: the trails that
    // were not in the cache yet, and a count of the points worked out.
    class Pending;
    // Build on one of several threads at once, each building its own trails, with a
    // Pending of its own. The cache itself is only looked into meanwhile: no thread
    // waits for another, and none writes where another reads.
    void BuildAlongside(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft, TrailDrawing& out,
                        Pending& pending);
    // Takes in what builds alongside left, once they have all ended; empties it.
    void Keep(Pending& pending);
    // Forgets the trails not built since the last call: aircraft that went, trails
    // no longer drawn.
    void EndFrame();

    // Points worked out since the cache was made (for tests: a grown trail costs its
    // new points only).
    size_t PointsWorkedOut() const { return m_pointsWorkedOut; }

private:
    // What a trail point is compared by, to tell that it is still the same point.
    struct PointMark
    {
        double latitude = 0;
        double longitude = 0;
        int64_t time = 0;
        int32_t altitude = 0;
        int32_t vertical = 0;
        bool operator==(const PointMark&) const = default;
    };
    static PointMark MarkOf(const TrailPoint& point);

    struct StyleKey
    {
        AircraftColourSet colours;
        bool trails3d = false;
        bool heightLines = false;
        double underGround = 0;
        double radius = 0;
        double floatRadius = 0;
        bool hasScreen = false;
        ScreenTransform screen;
        double minimumStep = 0;
        double pixelsPerKilometre = 0;
        bool straightRuns = false;
        bool operator==(const StyleKey& o) const;
    };
    static StyleKey KeyOf(const TrailStripStyle& style);

    struct Entry
    {
        StyleKey style;
        size_t first = 0; // the first drawn point's index
        PointMark firstMark;
        size_t done = 0;    // points before this index are in the drawing
        PointMark lastMark; // of the point before done
        TrailStripState state;
        TrailDrawing drawing;
        bool filled = false; // built at least once
        bool used = false;   // built since the last EndFrame
    };
    // Brings the entry up to the trail's drawn points (a range of at least one), hands
    // out the drawing, and answers the points worked out.
    static size_t BuildInto(Entry& entry, const Trail& trail, const TrailRange& range, const TrailStripStyle& style,
                            const GlobePoint& aircraft, TrailDrawing& out);

    std::unordered_map<const Trail*, Entry> m_entries;
    size_t m_pointsWorkedOut = 0;
};

class TrailStripCache::Pending
{
public:
    bool IsEmpty() const { return m_entries.empty() && m_pointsWorkedOut == 0; }

private:
    friend class TrailStripCache;
    std::vector<std::pair<const Trail*, Entry>> m_entries;
    size_t m_pointsWorkedOut = 0;
};
