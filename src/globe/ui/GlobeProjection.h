// GlobeProjection: the projections of one globe frame over its viewport: the camera's perspective and the 2-D overlay drawn on top of it.
#pragma once

// Needs the view's context current.
class GlobeProjection
{
public:
    // The viewport's size in pixels, as the frame set it.
    GlobeProjection(int width, int height) : m_width(width), m_height(height) {}

    // Identity, then the perspective: 45 degrees high, the viewport's aspect, near
    // plane 0.6 and far plane 4,000,000 km. Selects the model-view.
    void LoadPerspective() const;
    // Pushes the projection and loads a 2-D one over the viewport in force (origin
    // bottom left, one unit a pixel), then selects the model-view; EndOverlay2D pops it.
    void BeginOverlay2D() const;
    // Pops the overlay's projection and selects the model-view.
    void EndOverlay2D() const;

private:
    int m_width;
    int m_height;
};
