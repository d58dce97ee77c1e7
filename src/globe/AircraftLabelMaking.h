// AircraftLabelMaking: the labels of a frame's two lists made a block of rows at a time, over as many turns of the event loop as the frame takes.
#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "globe/AircraftLabelRules.h"
#include "globe/GlobeAircraftSettings.h"
#include "globe/RowBlocks.h"

class AircraftLabelCache;
class zrAircraftRecordList;

// At ten thousand aircraft, making every label takes the window's thread tens of
// milliseconds, several times that on a loaded machine where the helper threads
// start late. Made a block of rows at a time, the making stops once its time has
// passed and goes on at the next call, so that the loop answers input and ticks in
// between.
//
// Each call takes the lists as they are then: a tick between two calls may have
// added or dropped rows. What was made for a row stays made from the aircraft the row
// held then, so for that one frame an aircraft whose row moved may lack its label or
// show it twice; the next frame is exact. The settings, the globe's radius, the
// camera's height and the time are the frame's, taken by Begin. So is the kept texts'
// template, so that every kept text handed out stays valid until the next making.
class AircraftLabelMaking
{
public:
    // One list of the frame, as it is at a call.
    struct List
    {
        const zrAircraftRecordList* list = nullptr; // none: nothing (more) to make
        bool labelsOn = false;                      // the list's label toggle
        AircraftLabelCache* kept = nullptr;         // the list's kept texts, if any
    };
    using Lists = std::array<List, 2>;
    using Made = std::array<std::vector<AircraftLabels>, 2>;

    // Whether a making has begun and not ended.
    bool Begun() const { return m_begun; }
    void Begin(const GlobeAircraftSettings& settings, double radius, double cameraHeight, int64_t now);
    // Makes the labels of the rows not made yet, the first list's then the second's,
    // a RowBlocks block at a time (at least one, none when none is left) until the
    // time given has passed (to the end without a time). True once both are made.
    bool MakeOn(const Lists& lists, std::optional<std::chrono::steady_clock::time_point> until);
    // Ends the making: the labels made, each list's in row order, until the next
    // Begin. Each list's kept texts forget the rows past those made.
    const Made& End(const Lists& lists);
    const GlobeAircraftSettings& Settings() const { return m_settings; }

private:
    bool m_begun = false;
    GlobeAircraftSettings m_settings;
    double m_radius = 0;
    double m_cameraHeight = 0;
    int64_t m_now = 0;
    RowBlocks m_rows;
    // Kept from frame to frame: at ten thousand aircraft, a fresh array for every
    // frame's labels, grown block by block, cost the window's thread more than
    // making the labels.
    Made m_made;
};
