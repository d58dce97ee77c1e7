// CompassPlacement: the size and centre of the compass rose in the globe view's top right corner.
#include "globe/CompassPlacement.h"

#include <algorithm>

CompassPlacement PlaceCompass(int viewportWidth, int viewportHeight)
{
    const float size = std::min(viewportWidth, viewportHeight) / 1200.0f * 128.0f;
    return CompassPlacement{size, viewportWidth - size - 20, viewportHeight - size - 20};
}
