// EndStep: one step of the program's end, in the list for as long as its owner lives.
#pragma once
#include <functional>
#include <string>

#include "log/ProgramEnd.h"

// An owner holds one for each thing it must finish when the program ends: the step
// is added when the owner is made and removed when it goes, so the list never
// reaches an owner that is gone.
class EndStep
{
public:
    EndStep(EndStepOrder order, std::string name, std::function<void()> run)
        : m_id(AddEndStep(order, std::move(name), std::move(run)))
    {}
    ~EndStep() { RemoveEndStep(m_id); }
    EndStep(const EndStep&) = delete;
    EndStep& operator=(const EndStep&) = delete;

private:
    EndStepId m_id;
};
