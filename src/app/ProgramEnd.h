// ProgramEnd: the exit-time save of the settings, and a fatal end of the program that saves them first.
#pragma once

// Deletes GlobalConfig, whose destructor writes config.ini; nothing when it is gone.
void SaveSettingsForExit();

// Saves the settings, then ends the process with the code. A fatal end from inside
// the main loop must save first: exit() destroys the framework's lazily made objects
// (text conversions among them) before the handlers registered at start-up run.
[[noreturn]] void EndProgramSavingSettings(int exitCode);
