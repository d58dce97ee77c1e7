// The Python loopback servers of tests/net (HTTP and FTP), run with Debian's interpreter for one test suite.
#pragma once
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts /usr/bin/python3 with the script and its arguments; the script prints the
// port it listens on as its first line. Killed with the object.
class LoopbackScriptServer
{
public:
    LoopbackScriptServer(const std::string& script, const std::vector<std::string>& arguments)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<const char*> argv{"python3", script.c_str()};
            for (const std::string& argument : arguments)
                argv.push_back(argument.c_str());
            argv.push_back(nullptr);
            execv("/usr/bin/python3", const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        close(out[1]);
        std::string text;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n' && text.size() < 16)
            text += c;
        close(out[0]);
        m_port = static_cast<uint16_t>(std::atoi(text.c_str()));
    }
    ~LoopbackScriptServer()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    LoopbackScriptServer(const LoopbackScriptServer&) = delete;
    LoopbackScriptServer& operator=(const LoopbackScriptServer&) = delete;

    uint16_t Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    uint16_t m_port = 0;
};

// tests/net/http_test_server.py; with a folder it also serves the sharing scenarios in it.
class LoopbackHttpServer : public LoopbackScriptServer
{
public:
    explicit LoopbackHttpServer(const std::string& sharingRoot = std::string())
        : LoopbackScriptServer(SKYLOOM_SOURCE_DIR "/tests/net/http_test_server.py",
                               sharingRoot.empty() ? std::vector<std::string>{"120"}
                                                   : std::vector<std::string>{"300", sharingRoot})
    {}
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(Port()) + path; }
};

// tests/net/ftp_test_server.py serving the folder (users in the script's header).
class LoopbackFtpServer : public LoopbackScriptServer
{
public:
    explicit LoopbackFtpServer(const std::string& root)
        : LoopbackScriptServer(SKYLOOM_SOURCE_DIR "/tests/net/ftp_test_server.py", {"300", root})
    {}
    std::string Address() const { return "127.0.0.1:" + std::to_string(Port()); }
};
