// CommandExchange: sends a receiver command and reads the lines that arrive until one answers it.
#pragma once
#include <chrono>
#include <functional>
#include <string>

class SerialLink;

// How often a command is sent before it is given up on.
constexpr int kCommandAttempts = 5;
// How long one attempt waits for its answer before the command goes out again.
// A receiver answers within milliseconds; the rest is room for a loaded machine.
constexpr std::chrono::milliseconds kCommandAnswerWait(250);

// What a line that arrived means to the exchange.
enum class LineVerdict
{
    NotAnAnswer, // traffic or anything else: keep reading
    Answered,    // an answer that does not satisfy: the next attempt follows once no line waits
    Done         // the exchange is over
};

// Drains the input, then sends the command up to kCommandAttempts times (calling
// beforeAttempt, when given, before each) and hands every line that arrives to
// examine until it says Done (true) or the last attempt's wait is over (false).
// A receiver that streams traffic puts its answer behind the lines it was
// already sending, so lines are read as they come, for the whole of each wait,
// and nothing is drained after the first command: an answer that arrives late is
// still found during a later attempt. A closed or lost link cannot answer: its
// attempts go by without waiting; a link whose holder is told to stop
// (SerialLink::StopRequested) gives up at once.
bool AwaitCommandAnswer(SerialLink& link, const std::string& command, const std::function<void()>& beforeAttempt,
                        const std::function<LineVerdict(const char* line)>& examine);
