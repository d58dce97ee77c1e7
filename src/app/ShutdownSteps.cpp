// The steps of the orderly shutdown, in order, as the "Shutting Down" progress dialog shows them.
#include "app/ShutdownSteps.h"

const std::vector<ShutdownStep>& ShutdownSteps()
{
    static const std::vector<ShutdownStep> steps = {
        {5, "Saving Configuration", ShutdownWork::SaveConfiguration},
        {15, "Saving SQL", ShutdownWork::CloseSessionRow},
        {30, "Closing threads", ShutdownWork::CloseThreads},
        {40, "Saving window positions", ShutdownWork::SaveWindowPositions},
        {50, "Cleaning up", ShutdownWork::CleanUp},
    };
    return steps;
}
