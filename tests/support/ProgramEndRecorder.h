// Test support: stands in for the process's exit, so an end of the program returns to the test, which sees its codes and the end steps that ran.
#pragma once
#include <string>
#include <vector>

#include "log/ProgramEnd.h"

// While it lives, EndProgram runs the end steps as ever and then records the exit
// code instead of ending the process.
class ProgramEndRecorder
{
public:
    ProgramEndRecorder()
    {
        ClearEndStepsRun();
        ReplaceProgramExit([this](int exitCode) { m_codes.push_back(exitCode); });
    }
    ~ProgramEndRecorder() { ReplaceProgramExit(nullptr); }
    ProgramEndRecorder(const ProgramEndRecorder&) = delete;
    ProgramEndRecorder& operator=(const ProgramEndRecorder&) = delete;

    // The exit codes of the ends so far.
    const std::vector<int>& Codes() const { return m_codes; }
    // The names of the end steps that ran, in order.
    std::vector<std::string> Steps() const { return EndStepsRun(); }
    void Clear()
    {
        m_codes.clear();
        ClearEndStepsRun();
    }

private:
    std::vector<int> m_codes;
};
