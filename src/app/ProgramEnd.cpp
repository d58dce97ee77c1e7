// ProgramEnd: the exit-time save of the settings, and a fatal end of the program that saves them first.
#include "app/ProgramEnd.h"

#include <cstdlib>

#include "config/GlobalConfig.h"

void SaveSettingsForExit()
{
    GlobalConfig* config = g_globalConfig;
    g_globalConfig = nullptr;
    delete config;
}

void EndProgramSavingSettings(int exitCode)
{
    SaveSettingsForExit();
    std::exit(exitCode);
}
