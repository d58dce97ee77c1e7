// ProgramEnd: the one ordered list of steps that run when the program ends, and the one way to end it.
#pragma once
#include <functional>
#include <string>
#include <vector>

// When a step runs: lowest first; steps of one order run in the order they were added.
enum class EndStepOrder
{
    StopFlightLogReaders = 5, // searches on threads of their own close their connections to the flight log
    CloseFlightLog = 10,      // the session row and every open flight get their end
    JoinWorkers = 20,         // the network workers write into GlobalConfig, so they end before it goes
    SaveSettings = 30,        // GlobalConfig's destructor writes config.ini
    FreeLabelFont = 40,       // the globe's label font
};

using EndStepId = unsigned long;

// Each owner adds the steps of what it holds while it lives and removes them when
// it goes (EndStep does both). However the program ends (a fatal end from deep
// inside, the normal end after the main loop, an exit() it does not make itself),
// the steps still in the list run in order, each once.
EndStepId AddEndStep(EndStepOrder order, std::string name, std::function<void()> run);
// Nothing when the step has run already or was removed.
void RemoveEndStep(EndStepId id);

// Runs the steps still in the list. A step leaves the list before it runs, so an
// end of the program from inside a step does not run that step again.
void RunEndSteps();

// The fatal end: logs "Ending the program, exit code <n>", runs the steps, then ends
// the process with the code. The steps run before exit(), which destroys the
// framework's lazily made objects (text conversions among them) before any handler
// registered at start-up could use them. Returns only where a test replaced the
// exit; the caller then reports failure instead of going on.
void EndProgram(int exitCode);

// Runs the steps at exit() too, for ends the program does not make itself. Once per
// process, after everything that a step uses has been made: a handler registered
// before an object's construction runs after that object is destroyed.
void RunEndStepsAtExit();

// Tests: what ends the process after the steps (std::exit unless replaced); an
// empty function puts std::exit back.
void ReplaceProgramExit(std::function<void(int exitCode)> exit);
// The names of the steps that ran, in the order they ran, since the last clear (tests).
std::vector<std::string> EndStepsRun();
void ClearEndStepsRun();
