// PortQuestion: how the program asks the user for the receiver's port when no port answers.
#include "receiver/PortQuestion.h"

#include <utility>

namespace
{
PortQuestion& Question()
{
    static PortQuestion question;
    return question;
}
} // namespace

void SetPortQuestion(PortQuestion question)
{
    Question() = std::move(question);
}

const PortQuestion& ProgramPortQuestion()
{
    return Question();
}
