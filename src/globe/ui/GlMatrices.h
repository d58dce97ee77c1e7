// GlMatrices: the model-view, projection and viewport in force, read from OpenGL, and points projected with them.
#pragma once
#include <GL/gl.h>

#include "globe/GlobePoint.h"
#include "globe/LabelVisibility.h"
#include "globe/ScreenTransform.h"

struct GlMatrices
{
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];

    // Needs the view's context current.
    static GlMatrices Current();

    // Window position (origin bottom left) and depth of a model point; false when
    // OpenGL's projection cannot place it.
    bool Project(const GlobePoint& point, WindowPoint& window) const;
    // The model point at a window position and depth; false when there is none.
    bool Unproject(double x, double y, double depth, GlobePoint& point) const;
    ScreenTransform Screen() const { return ScreenTransform::FromMatrices(modelview, projection, viewport); }
};
