// ScreenTransform: where model points land in the window, with a frame's model-view, projection and viewport, as OpenGL projects them.
#pragma once
#include "globe/GlobePoint.h"

struct ScreenTransform
{
    // The matrices column by column, as OpenGL hands them out; the viewport as x, y,
    // width, height.
    static ScreenTransform FromMatrices(const double modelview[16], const double projection[16], const int viewport[4]);

    // The window position (origin bottom left); false for a point at or behind the eye.
    bool Project(const GlobePoint& point, double& x, double& y) const;

    double matrix[16] = {}; // projection x model-view, column by column
    double viewport[4] = {};
};
