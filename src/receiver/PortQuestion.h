// PortQuestion: how the program asks the user for the receiver's port when no port answers.
#pragma once
#include <functional>

class wxWindow;
class zrUsbReader;

// Returns the number of the port on which the receiver was found (0 when none).
// The window code installs the port dialog here; the core has none, so sessions
// made without it (tests, tools) ask nobody.
using PortQuestion = std::function<int(wxWindow* parent, zrUsbReader& reader)>;

// The program-wide question that new sessions start with.
void SetPortQuestion(PortQuestion question);
const PortQuestion& ProgramPortQuestion();
