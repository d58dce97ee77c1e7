// idle_window.cpp: a window whose thread does nothing but answer, the control beside the program in bench/busy_receiver.py.
//
// Its answer times under the same load, measured in the same run, are the floor the
// machine's scheduler, the X server and the window manager set for any window:
// whatever the program's answers take beyond them is the program's own.
//
//   c++ -O2 -o idle_window bench/tools/idle_window.cpp $(wx-config --cxxflags --libs core,base)
//   DISPLAY=:72 ./idle_window --seconds 400
#include <wx/wx.h>

class IdleWindowApp : public wxApp
{
public:
    bool OnInit() override
    {
        long seconds = 600;
        for (int i = 1; i + 1 < argc; ++i)
            if (argv[i] == "--seconds")
                argv[i + 1].ToLong(&seconds);
        // Small, in a corner, and shown before the program: the program's window then
        // opens over it with the focus, as it has without the control.
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Skyloom idle control", wxPoint(0, 0), wxSize(160, 80));
        const wxRect screen = wxGetClientDisplayRect();
        frame->Move(screen.GetRight() - 160, screen.GetBottom() - 80);
        frame->Show();
        // Bounded: the window closes itself whatever happens to the run that started it.
        m_end.Bind(wxEVT_TIMER, [frame](wxTimerEvent&) { frame->Destroy(); });
        m_end.StartOnce(static_cast<int>(seconds * 1000));
        return true;
    }

private:
    wxTimer m_end;
};

wxIMPLEMENT_APP(IdleWindowApp);
