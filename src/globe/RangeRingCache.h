// RangeRingCache: the range rings of the saved locations, built again only when what a ring is built from changes.
#pragma once
#include <cstddef>
#include <vector>

#include "globe/RangeRing.h"

// What one ring is built from.
struct RangeRingKey
{
    double rangeNm = 0;
    LatLon centre;
    double globeRadius = 0;
    double cameraHeight = 0;
    RingMarking marking;

    bool operator==(const RangeRingKey& o) const
    {
        return rangeNm == o.rangeNm && centre.latitude == o.centre.latitude &&
               centre.longitude == o.centre.longitude && centre.third == o.centre.third &&
               globeRadius == o.globeRadius && cameraHeight == o.cameraHeight &&
               marking.tickCount == o.marking.tickCount && marking.angleLabels == o.marking.angleLabels &&
               marking.rangeLabels == o.marking.rangeLabels && marking.angleUnits == o.marking.angleUnits;
    }
};

// A ring costs hundreds of destination points; a still camera asks for the same
// rings frame after frame. Each slot (the rings of the visible locations, numbered
// in drawing order) keeps the last ring built there with its lines ready to draw.
class RangeRingCache
{
public:
    struct Entry
    {
        RangeRingKey key;
        RangeRing ring;
        // The circle's segments and the ticks as pairs of vertices, three
        // single-precision numbers each, as OpenGL draws lines.
        std::vector<float> lines;
    };

    // The ring for the key at the slot, built when the slot held another.
    const Entry& Ring(size_t slot, const RangeRingKey& key);
    // Forgets the slots from the count on (fewer rings than before).
    void Keep(size_t count);
    // Rings built since the cache was made.
    size_t Builds() const { return m_builds; }

private:
    std::vector<Entry> m_entries;
    std::vector<bool> m_filled;
    size_t m_builds = 0;
};
