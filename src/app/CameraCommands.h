// The rules of the camera commands: the five saved views, the home location and their messages.
#pragma once
#include <optional>

class DisplaySettings;

// One saved camera: heading, pitch, position and distance from the globe's centre.
struct SavedView
{
    float angle = 0;
    float pitch = 0;
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
};

class CameraCommands
{
public:
    static const char* const kNoHomeText;
    static const char* const kNoHomeCaption;
    static const char* const kNoViewText;
    static const char* const kNoViewCaption;
    // A view counts as saved from this distance on; all five start at 0.
    static constexpr float kSavedViewMinimumAltitude = 1.0f;

    // View n (1 to 5) as stored in "View<n>Angle", "View<n>Pitch", "View<n>Lat",
    // "View<n>Lon" and "View<n>Alt"; none for another n.
    static std::optional<SavedView> GetView(const DisplaySettings& settings, int n);
    // Stores view n (1 to 5); another n changes nothing.
    static void StoreView(DisplaySettings& settings, int n, const SavedView& view);
    static bool IsSaved(const SavedView& view) { return view.altitude >= kSavedViewMinimumAltitude; }
};
