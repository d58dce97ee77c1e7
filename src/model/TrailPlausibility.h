// The distance and speed test that keeps impossible jumps out of an aircraft's trail.
#pragma once
#include "model/Trail.h"

// Faster than this (metres per second) between two positions is a decoding error.
constexpr double kMaxPlausibleSpeed = 3000.0;

// Great-circle distance in kilometres by the haversine formula on a sphere of radius
// 6371 km, with the intermediate terms held in single precision. Any input gives a
// number between 0 and half the circumference: positions outside the globe's range
// or non-numbers never yield NaN.
float HaversineKilometres(double fromLat, double fromLon, double toLat, double toLon);

// The speed in metres per second from last to next; the elapsed time counts as at
// least one second.
double TrailStepSpeed(const TrailPoint& last, const TrailPoint& next);
