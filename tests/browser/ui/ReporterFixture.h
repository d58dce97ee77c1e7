// The browser's window-test fixture: a Reporter in a frame over a small flight-log file, and ways to
// click, type and read back what the grids show.
#pragma once
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <functional>

#include "browser/FlightLogFixture.h"
#include "browser/ui/ReporterCtrl.h"
#include "browser/ui/ReporterGrid.h"
#include "support/ScreenPixels.h"
#include "support/ConfigFixture.h"

// Answers every modal dialog with OK and keeps the messages it showed.
class CollectMessages : public wxModalDialogHook
{
public:
    CollectMessages() { Register(); }
    ~CollectMessages() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        m_captions.push_back(dialog->GetTitle());
        auto* message = dynamic_cast<wxMessageDialog*>(dialog);
        m_messages.push_back(message ? message->GetMessage() : wxString());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
    std::vector<wxString> m_captions;
    std::vector<wxString> m_messages;
};

// A picture of one colour, for the sort arrows.
inline void WriteArrow(const char* file, const wxColour& colour)
{
    wxImage arrow(9, 9);
    arrow.SetRGB(wxRect(0, 0, 9, 9), colour.Red(), colour.Green(), colour.Blue());
    wxFileName::Mkdir("images", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    arrow.SaveFile(file, wxBITMAP_TYPE_BMP);
}

inline const wxColour kDownArrow(250, 0, 0);
inline const wxColour kUpArrow(0, 0, 250);

class ReporterFixture : public ::testing::Test
{
protected:
    // prepare changes the flight log before the Reporter is made.
    explicit ReporterFixture(const std::string& configIni = "",
                             const std::function<void(SQLiteDatabase&)>& prepare = nullptr)
        : m_config(configIni.empty() ? std::nullopt : std::optional<std::string>(configIni))
    {
        wxInitAllImageHandlers();
        WriteArrow("images/downarrow.bmp", kDownArrow);
        WriteArrow("images/uparrow.bmp", kUpArrow);
        m_path = m_config.Dir().File("Qelx.sqb");
        g_database = new SQLiteDatabase();
        g_database->ConnectToFile("Qelx.sqb");
        g_database->CreateTables();
        FillFlightLog(*g_database);
        if (prepare)
            prepare(*g_database);
        m_frame = new wxFrame(nullptr, wxID_ANY, "Reporter", wxPoint(0, 0), wxSize(1100, 700));
        m_reporter = new ReporterCtrl(m_frame, nullptr, wxSize(1080, 660));
        m_frame->Show();
        ProcessEventsFor(200);
    }
    ~ReporterFixture() override
    {
        delete m_frame;
        ProcessEventsFor(50);
        delete g_database;
        g_database = nullptr;
    }

    const ReporterCtrl::Page& Page(ReporterTable table) { return m_reporter->GetPage(table); }
    ReporterGrid* Grid(ReporterTable table) { return Page(table).m_grid; }
    void ShowPage(ReporterTable table)
    {
        m_reporter->GetNotebook()->SetSelection(static_cast<size_t>(table));
        ProcessEventsFor(100);
    }
    static std::vector<std::string> Ids(ReporterGrid* grid)
    {
        std::vector<std::string> ids;
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            ids.push_back(grid->GetRows().GetRecordId(r).ToStdString());
        return ids;
    }
    static int Column(ReporterGrid* grid, const char* name)
    {
        return grid->GetRows().GetColumns().GetSqlNames().Index(name, false);
    }
    static void Send(wxWindow* window, wxEvent& event) { window->GetEventHandler()->ProcessEvent(event); }
    void ChooseOperator(ReporterTable table, const char* op)
    {
        Page(table).m_operator->SetStringSelection(op);
        wxCommandEvent chosen(wxEVT_CHOICE, Page(table).m_operator->GetId());
        chosen.SetEventObject(Page(table).m_operator);
        chosen.SetString(op);
        Send(Page(table).m_operator, chosen);
    }
    // The grid asked to move its cursor to a cell, as a click does: its handlers are
    // asked first, and the cursor moves unless one of them vetoes it.
    void Select(ReporterGrid* grid, int row, int col) { grid->SetGridCursor(row, col); }
    // Types a text into a cell through the grid's own editor.
    void Edit(ReporterGrid* grid, int row, int col, const wxString& text)
    {
        grid->SetGridCursor(row, col);
        grid->EnableCellEditControl();
        EXPECT_TRUE(grid->IsCellEditControlEnabled());
        wxGridCellEditor* editor = grid->GetCellEditor(row, col);
        if (auto* control = wxDynamicCast(editor->GetControl(), wxTextCtrl))
            control->SetValue(text);
        else
            ADD_FAILURE() << "no text editor";
        editor->DecRef();
        grid->SaveEditControlValue();
        grid->HideCellEditControl();
    }
    // The screen under one cell of a grid.
    wxImage CellPixels(ReporterGrid* grid, int row, int col)
    {
        grid->MakeCellVisible(row, col);
        const wxRect cell = grid->CellToRect(row, col);
        const wxPoint at = grid->CalcScrolledPosition(cell.GetPosition());
        return ScreenPixels(grid->GetGridWindow(), wxRect(at.x + 2, at.y + 2, cell.width - 4, cell.height - 4));
    }
    wxImage LabelPixels(ReporterGrid* grid, int col)
    {
        int x = 0;
        for (int c = 0; c < col; ++c)
            x += grid->GetColSize(c);
        return ScreenPixels(grid->GetGridColLabelWindow(), wxRect(x, 0, grid->GetColSize(col), 32));
    }

    ScopedGlobalConfig m_config;
    std::string m_path;
    wxFrame* m_frame = nullptr;
    ReporterCtrl* m_reporter = nullptr;
};
