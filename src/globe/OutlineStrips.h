// OutlineStrips: the outlines turned into great-circle line strips at the radius they are drawn at.
#pragma once
#include <cstddef>
#include <vector>

#include "globe/GlobePoint.h"

class OutlineSet;

// One unbroken run of arcs of one outline (the index of its configured entry).
struct OutlineStrip
{
    size_t outline = 0;
    std::vector<GlobePoint> vertices;
};

// Outlines float one kilometre above the surface while the camera is higher than
// this (km above the surface), and lie on it below.
constexpr double kOutlineLiftHeight = 100.0;

// 1 when the camera's height above the surface is above 100 km, else 0: the outlines
// are drawn at the globe's radius plus this.
int OutlineLevel(double cameraHeight);

// Every pair of neighbouring points that are not markers becomes a great-circle arc
// at the radius with a vertex about every 100 km; arcs that follow each other form one
// strip. A pair more than 90 degrees apart is logged and left out.
std::vector<OutlineStrip> BuildOutlineStrips(const OutlineSet& outlines, double radius);
