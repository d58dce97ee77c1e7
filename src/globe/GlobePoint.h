// GlobePoint: a point or direction of the globe's model space, in kilometres, with the vector arithmetic the globe needs.
#pragma once
#include <cmath>

// Model space: the globe's centre at the origin, longitude 0 on +y, longitude 90 east
// on +x, the north pole on -z.
struct GlobePoint
{
    double x = 0;
    double y = 0;
    double z = 0;

    GlobePoint operator+(const GlobePoint& o) const { return {x + o.x, y + o.y, z + o.z}; }
    GlobePoint operator-(const GlobePoint& o) const { return {x - o.x, y - o.y, z - o.z}; }
    GlobePoint operator*(double k) const { return {x * k, y * k, z * k}; }
    GlobePoint operator/(double k) const { return {x / k, y / k, z / k}; }
    double Dot(const GlobePoint& o) const { return x * o.x + y * o.y + z * o.z; }
    GlobePoint Cross(const GlobePoint& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};
