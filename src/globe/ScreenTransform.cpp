// ScreenTransform: where model points land in the window, with a frame's model-view, projection and viewport, as OpenGL projects them.
#include "globe/ScreenTransform.h"

// Folds projection and model-view into one matrix up front, so Project needs one multiplication
// per point before the divide by w and the viewport mapping. A default-constructed transform is
// all zeros, so w is 0 and Project returns false.
ScreenTransform ScreenTransform::FromMatrices(const double modelview[16], const double projection[16],
                                              const int viewport[4])
{
    ScreenTransform t;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
        {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += projection[k * 4 + row] * modelview[column * 4 + k];
            t.matrix[column * 4 + row] = sum;
        }
    for (int i = 0; i < 4; ++i)
        t.viewport[i] = viewport[i];
    return t;
}

bool ScreenTransform::Project(const GlobePoint& p, double& x, double& y) const
{
    const double* m = matrix;
    const double cx = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const double cy = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const double w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // Negated so that a w that is not a number is refused too; x and y are then left untouched.
    if (!(w > 0))
        return false;
    // The divide gives -1 .. 1 across the viewport: 0.5 in one starting at 0 and 800 wide lands at
    // 600.
    x = viewport[0] + viewport[2] * (cx / w + 1) / 2;
    y = viewport[1] + viewport[3] * (cy / w + 1) / 2;
    return true;
}
