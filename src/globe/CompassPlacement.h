// CompassPlacement: the size and centre of the compass rose in the globe view's top right corner.
#pragma once

struct CompassPlacement
{
    float halfSize;
    float centreX; // from the left
    float centreY; // from the bottom
};

// Half size min(width, height) / 1200 x 128, centred 20 pixels plus the half size
// from the top and right edges.
CompassPlacement PlaceCompass(int viewportWidth, int viewportHeight);
