// The steps of the orderly shutdown, in order, as the "Shutting Down" progress dialog shows them.
#pragma once
#include <vector>

constexpr const char* kShutdownTitle = "Shutting Down";
constexpr const char* kShutdownFirstMessage = "Getting ready";
constexpr int kShutdownRange = 100;
constexpr int kShutdownDialogWidth = 200;
constexpr int kShutdownDialogHeight = 120;

enum class ShutdownWork
{
    SaveConfiguration,   // GlobalConfig::SaveAll
    CloseSessionRow,     // the recording session gets its end time
    CloseThreads,        // nothing to do
    SaveWindowPositions, // store the pane layout, release the docking manager, destroy the panes
    CleanUp,             // nothing to do
};

struct ShutdownStep
{
    int value;
    const char* message;
    ShutdownWork work;
};

// 5 "Saving Configuration", 15 "Saving SQL", 30 "Closing threads",
// 40 "Saving window positions", 50 "Cleaning up".
const std::vector<ShutdownStep>& ShutdownSteps();
