// Test support: where the build put the real program, and its log file beside it.
#pragma once
#include <unistd.h>

#include <string>

// The built program: in the build folder itself or in its src/ folder.
inline std::string SkyloomProgramPath()
{
    const std::string top = SKYLOOM_BINARY_DIR "/skyloom";
    return access(top.c_str(), X_OK) == 0 ? top : std::string(SKYLOOM_BINARY_DIR "/src/skyloom");
}

// The program writes its log beside itself.
inline std::string SkyloomLogPath()
{
    const std::string program = SkyloomProgramPath();
    return program.substr(0, program.rfind('/')) + "/SkyloomLog.txt";
}
