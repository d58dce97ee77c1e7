// ProgramEnd: the one ordered list of steps that run when the program ends, and the one way to end it.
#include "log/ProgramEnd.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "log/ProgramLog.h"

namespace
{

struct Step
{
    EndStepId id;
    EndStepOrder order;
    std::string name;
    std::function<void()> run;
};

// Steps are added and removed on the GUI thread, but an exit() may come from any
// thread; no step runs under the lock, so a step may add or remove steps itself.
struct EndStepList
{
    std::mutex mutex;
    std::vector<Step> steps; // kept sorted by order, then by id
    EndStepId lastId = 0;
    std::vector<std::string> ran; // the names of the steps taken out to run
    std::function<void(int)> exit;

    // Takes the first step out of the list; none when the list is empty.
    std::optional<Step> TakeFirst()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (steps.empty())
            return std::nullopt;
        Step first = std::move(steps.front());
        steps.erase(steps.begin());
        ran.push_back(first.name);
        return first;
    }
};

EndStepList& List()
{
    static EndStepList list;
    return list;
}

void RunEndStepsHandler()
{
    RunEndSteps();
}

} // namespace

EndStepId AddEndStep(EndStepOrder order, std::string name, std::function<void()> run)
{
    EndStepList& list = List();
    std::lock_guard<std::mutex> lock(list.mutex);
    const EndStepId id = ++list.lastId;
    const auto after = std::upper_bound(list.steps.begin(), list.steps.end(), order,
                                        [](EndStepOrder o, const Step& step) { return o < step.order; });
    list.steps.insert(after, Step{id, order, std::move(name), std::move(run)});
    return id;
}

void RemoveEndStep(EndStepId id)
{
    EndStepList& list = List();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.steps.erase(
        std::remove_if(list.steps.begin(), list.steps.end(), [id](const Step& step) { return step.id == id; }),
        list.steps.end());
}

void RunEndSteps()
{
    EndStepList& list = List();
    while (std::optional<Step> step = list.TakeFirst())
    {
        if (step->run)
            step->run();
    }
}

void EndProgram(int exitCode)
{
    LogMessage(wxString::Format("Ending the program, exit code %d", exitCode));
    RunEndSteps();
    std::function<void(int)> exit;
    {
        EndStepList& list = List();
        std::lock_guard<std::mutex> lock(list.mutex);
        exit = list.exit;
    }
    if (exit)
        exit(exitCode);
    else
        std::exit(exitCode);
}

void RunEndStepsAtExit()
{
    // The list is made before the handler is registered, so it outlives the handler.
    List();
    static const bool registered = std::atexit(RunEndStepsHandler) == 0;
    (void)registered;
}

void ReplaceProgramExit(std::function<void(int exitCode)> exit)
{
    EndStepList& list = List();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.exit = std::move(exit);
}

std::vector<std::string> EndStepsRun()
{
    EndStepList& list = List();
    std::lock_guard<std::mutex> lock(list.mutex);
    return list.ran;
}

void ClearEndStepsRun()
{
    EndStepList& list = List();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.ran.clear();
}
