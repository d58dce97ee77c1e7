// TrailStripCache: the trails' strips kept from frame to frame, so that a frame works out only the points added since the last.
#include "globe/TrailStripCache.h"

#include <algorithm>
#include <iterator>

#include "model/Trail.h"

// Keeps each trail's finished strip so that a frame adds only the points that are new.
// BuildAlongside finds the trail's entry, or starts one in the caller's Pending, and BuildInto
// brings it up to the point before the newest, then finishes the caller's copy. Keep moves the
// Pending's entries into the map, so it must run after the builds alongside have ended and before
// EndFrame, which drops entries that no build has used since its last call.
TrailStripCache::PointMark TrailStripCache::MarkOf(const TrailPoint& point)
{
    return PointMark{point.m_lat, point.m_lon, point.m_timeSeconds, point.m_altitudeFeet, point.m_vertical};
}

// Compares the doubles exactly: the slightest camera move changes the matrix and with it where
// points merge, so the strip must be built anew. Whatever AddStripPoint reads from the style has
// to be both here and in KeyOf. The aircraft's colour is left out because only EndTrailStrip reads
// it, on the copy.
bool TrailStripCache::StyleKey::operator==(const StyleKey& o) const
{
    return colours.level == o.colours.level && colours.ascending == o.colours.ascending &&
           colours.descending == o.colours.descending && trails3d == o.trails3d && heightLines == o.heightLines &&
           underGround == o.underGround &&
           radius == o.radius && floatRadius == o.floatRadius && hasScreen == o.hasScreen &&
           std::equal(std::begin(screen.matrix), std::end(screen.matrix), std::begin(o.screen.matrix)) &&
           std::equal(std::begin(screen.viewport), std::end(screen.viewport), std::begin(o.screen.viewport)) &&
           minimumStep == o.minimumStep && pixelsPerKilometre == o.pixelsPerKilometre && straightRuns == o.straightRuns;
}

TrailStripCache::StyleKey TrailStripCache::KeyOf(const TrailStripStyle& style)
{
    StyleKey key;
    if (style.colours)
        key.colours = *style.colours;
    key.trails3d = style.trails3d;
    key.heightLines = style.heightLines;
    key.underGround = style.underGround;
    key.radius = style.radius;
    key.floatRadius = style.floatRadius;
    key.hasScreen = style.screen != nullptr;
    if (style.screen)
        key.screen = *style.screen;
    key.minimumStep = style.minimumStep;
    key.pixelsPerKilometre = style.pixelsPerKilometre;
    key.straightRuns = style.straightRuns;
    return key;
}

void TrailStripCache::Build(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft,
                            TrailDrawing& out)
{
    Pending pending;
    BuildAlongside(trail, style, aircraft, out, pending);
    Keep(pending);
}

void TrailStripCache::BuildAlongside(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft,
                                     TrailDrawing& out, Pending& pending)
{
    const TrailRange range = TrailDrawRange(trail.m_points.size(), trail.m_limit);
    if (range.first >= range.end || !style.colours)
    {
        // Nothing drawn but the end at the aircraft.
        BuildTrailStrip(trail, style, aircraft, out);
        return;
    }
    const auto found = m_entries.find(&trail);
    // A missing trail goes to the pending list, since inserting into the map could rehash it under
    // other threads. The reference holds only until the next emplace_back.
    Entry& entry = found != m_entries.end() ? found->second : pending.m_entries.emplace_back(&trail, Entry{}).second;
    pending.m_pointsWorkedOut += BuildInto(entry, trail, range, style, aircraft, out);
}

void TrailStripCache::Keep(Pending& pending)
{
    for (auto& [trail, entry] : pending.m_entries)
        m_entries.insert_or_assign(trail, std::move(entry));
    m_pointsWorkedOut += pending.m_pointsWorkedOut;
    pending.m_entries.clear();
    pending.m_pointsWorkedOut = 0;
}

size_t TrailStripCache::BuildInto(Entry& entry, const Trail& trail, const TrailRange& range,
                                  const TrailStripStyle& style, const GlobePoint& aircraft, TrailDrawing& out)
{
    const std::vector<TrailPoint>& points = trail.m_points;
    const size_t newest = range.end - 1;
    const StyleKey key = KeyOf(style);
    // The mark at done - 1 catches points trimmed or sorted in before it, which shift another
    // point to that index. With done equal to first nothing is stored yet, so there is no last
    // mark to compare.
    const bool same = entry.filled && entry.style == key && entry.first == range.first &&
                      entry.firstMark == MarkOf(points[range.first]) && entry.done <= newest &&
                      (entry.done == entry.first || entry.lastMark == MarkOf(points[entry.done - 1]));
    if (!same)
    {
        entry.style = key;
        entry.first = range.first;
        entry.firstMark = MarkOf(points[range.first]);
        entry.done = range.first;
        entry.state = TrailStripState{};
        entry.drawing.Clear();
    }
    entry.filled = true;
    entry.used = true;
    for (size_t i = entry.done; i < newest; ++i)
        AddStripPoint(points[i], i, false, style, entry.state, entry.drawing);
    // The newest point counts too, as it is worked out every frame: with done 9 and newest 12,
    // points 9, 10 and 11 join the entry and 12 the copy, which makes 4.
    const size_t workedOut = newest - entry.done + 1;
    if (newest > entry.done)
        entry.lastMark = MarkOf(points[newest - 1]);
    entry.done = newest;

    out.strip.insert(out.strip.end(), entry.drawing.strip.begin(), entry.drawing.strip.end());
    out.heightLines.insert(out.heightLines.end(), entry.drawing.heightLines.begin(), entry.drawing.heightLines.end());
    // A copy, because the newest point is exempt from merging and must not leave its mark on the
    // kept state; the next frame may add it as an ordinary point.
    TrailStripState state = entry.state;
    AddStripPoint(points[newest], newest, true, style, state, out);
    EndTrailStrip(style, state, aircraft, out);
    return workedOut;
}

void TrailStripCache::EndFrame()
{
    for (auto it = m_entries.begin(); it != m_entries.end();)
    {
        if (it->second.used)
        {
            it->second.used = false;
            ++it;
        }
        else
        {
            // erase returns the next entry, so the loop must not step on here.
            it = m_entries.erase(it);
        }
    }
}
