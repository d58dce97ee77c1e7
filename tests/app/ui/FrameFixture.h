// Test support for the main window's tests: the pictures it needs, helper programs and pixel comparison.
#pragma once
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramIdentity.h"
#include "app/ui/Frame.h"
#include "support/SimProcess.h"
#include "support/ConfigFixture.h"
#include "support/ExecArgs.h"
#include "support/GlobeTestTextures.h"
#include "support/GuiEvents.h"
#include "support/TempDir.h"

// Starts a program (no shell) and returns its process id, or -1. Leak checking is off
// in the child: the toolkit's libraries keep memory to the end on purpose, and the
// program's own code is checked in this process. With errorFile, the program's
// standard error goes to that file.
inline pid_t StartProgram(const std::vector<std::string>& argv, const std::string& workingDir = "",
                          const std::string& errorFile = "")
{
    pid_t pid = fork();
    if (pid == 0)
    {
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0)
            _exit(127);
        if (!errorFile.empty())
        {
            const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0)
                _exit(127);
            close(fd);
        }
        ExecOrExit(argv);
    }
    return pid;
}

// Runs a program and returns its exit status, or -1.
inline int RunProgram(const std::vector<std::string>& argv, const std::string& workingDir = "")
{
    const pid_t pid = StartProgram(argv, workingDir);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The window's pictures, drawn once per test run by the project's data tool.
inline const std::string& PictureFolder()
{
    static TempDir folder;
    static const bool made =
        RunProgram({"/usr/bin/python3", SKYLOOM_SOURCE_DIR "/data/make_data.py", folder.Path()}) == 0;
    EXPECT_TRUE(made) << "data/make_data.py failed";
    return folder.Path();
}

// The globe's pictures: small colour-coded ones made by the test.
inline const std::string& GlobeTextureFolder()
{
    static TempDir folder;
    static const bool made = [] {
        GlobeTestTextures::Write(folder.Path(), 1, 2);
        return true;
    }();
    (void)made;
    return folder.Path();
}

inline void LinkPictures()
{
    const std::string images = PictureFolder() + "/images";
    ASSERT_EQ(symlink(images.c_str(), "images"), 0);
    const std::string textures = GlobeTextureFolder() + "/textures";
    ASSERT_EQ(symlink(textures.c_str(), "textures"), 0);
    // The program ends at its first frame without its label font.
    ASSERT_TRUE(GlobeTestTextures::LinkLabelFont("."));
}

// The button shows the picture of the file.
inline bool SamePixels(const wxBitmap& shown, const wxString& file)
{
    return SameImages(shown.ConvertToImage(), wxImage(file, wxBITMAP_TYPE_BMP));
}

// The main window in a working folder of its own (the pictures linked in), built over a
// simulated receiver on COM1 that it connects while it is built.
class FrameHarness
{
public:
    // prepareFolder, when given, changes the working folder before the settings are read.
    void Start(const std::optional<std::string>& configIni = std::nullopt,
               const std::function<void(const TempDir& folder)>& prepareFolder = {})
    {
        m_config.emplace(configIni);
        if (prepareFolder)
        {
            m_config->Destroy();
            prepareFolder(m_config->Dir());
            m_config->Build();
        }
        // The first-run setup is a modal dialog of its own tests.
        g_globalConfig->FirstRun = false;
        LinkPictures();
        m_sim.emplace(m_simDir.File("ttyQELX1"), m_simDir.File("sim.log"),
                      std::vector<std::string>{"--aircraft", "5", "--rate", "40", "--duration", "120"});
        m_comPattern.emplace("SKYLOOM_COM_PATTERN", m_simDir.File("ttyQELX%d"));
        m_frame = new Frame(kProgramTitle, wxSize(800, 600));
    }
    // Closes the window (its whole shutdown), then the settings and the receiver.
    void Stop()
    {
        delete m_frame.get();
        m_config.reset();
        m_comPattern.reset();
        m_sim.reset();
    }
    wxAuiPaneInfo& Pane(const char* name) { return m_frame->m_mgr.GetPane(name); }

    ScopedEnvironmentVariable m_updateUrl{"SKYLOOM_UPDATE_URL", "http://127.0.0.1:9"};
    TempDir m_simDir;
    std::optional<SimProcess> m_sim;
    std::optional<ScopedEnvironmentVariable> m_comPattern;
    std::optional<ScopedGlobalConfig> m_config;
    wxWeakRef<Frame> m_frame;
};
