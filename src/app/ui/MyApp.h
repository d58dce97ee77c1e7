// MyApp: the application object; parses the command line, logs the version and opens the main window.
#pragma once
#include <wx/app.h>

class Frame;
class wxCmdLineParser;

class MyApp : public wxApp
{
public:
    ~MyApp() override;
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    Frame* m_frame = nullptr; // belongs to the framework's window tree
};
