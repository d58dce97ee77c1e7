// Tests of the aircraft grids' core rules: cell texts, colours and pictures, clipboard texts,
// sort clicks, column widths and the Mode-A/C rows.
#include <gtest/gtest.h>

#include <map>

#include "app/AircraftRowSource.h"
#include "app/GridCellRules.h"
#include "app/GridClipboardText.h"
#include "app/GridColumnRules.h"
#include "app/ModeACRowSource.h"
#include "model/zrAircraftList.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"
#include "../model/FakePictureLoader.h"

namespace
{

// Three different colours, none of them the white or blue of an alert row, so a mix-up between any
// two shows in the comparisons.
const GridPalette kPalette{ConfigColour(10, 20, 30), ConfigColour(40, 50, 60), ConfigColour(200, 210, 220)};

class GridCellRulesTest : public ConfigFixture
{
protected:
    // The record needs its full set of cells before one can be indexed. Cells are reached through
    // GetColumnPosition because a custom column order moves them. With SetShowHex the address
    // 0x4ca3f0 reads as "4CA3F0".
    AircraftRecord* AddAircraft(zrAircraftList& list, int32_t address, const wxString& callsign)
    {
        AircraftRecord* r = list.NewRecord();
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        (*r)[list.GetColumnPosition(colHex)].SetLong(address);
        (*r)[list.GetColumnPosition(colHex)].SetShowHex(true);
        (*r)[list.GetColumnPosition(colCallsign)].SetString(callsign);
        return r;
    }
};

TEST_F(GridCellRulesTest, CellTextsOfTheLiveListAndItsOutOfRangeAnswers)
{
    zrAircraftList list(nullptr);
    AircraftRowSource rows(list, {});
    for (int i = 0; i < 10; ++i)
        AddAircraft(list, 0x4ca3f0 + i, wxString::Format("RYR%d", i));
    // The first argument is the row count the grid was last told, which may differ from the length
    // of the list.
    EXPECT_EQ(rows.ShownCellText(10, 0, list.GetColumnPosition(colHex)), "4CA3F0");
    EXPECT_EQ(rows.ShownCellText(10, 9, list.GetColumnPosition(colCallsign)), "RYR9");
    // The list shrinks to 7 before the grid is told.
    list.RemoveAt(9);
    // Removing from the end keeps the indexes of the remaining rows as they were.
    list.RemoveAt(8);
    list.RemoveAt(7);
    for (int row : {7, 8, 9, 10, -1})
        EXPECT_EQ(rows.ShownCellText(10, row, 2), "Unknown #2") << row;
    // Row 11 lies beyond the 10 rows the grid knows and gives #1. Row 10 above still gives #2,
    // because the first check lets a row equal to the count through and the list's own length then
    // refuses it. A bad column in a good row gives #3.
    EXPECT_EQ(rows.ShownCellText(10, 11, 2), "Unknown #1");
    EXPECT_EQ(rows.ShownCellText(10, 0, kAircraftColumnCount), "Unknown #3");
    EXPECT_EQ(rows.ShownCellText(10, 0, -1), "Unknown #3");
}

TEST_F(GridCellRulesTest, CustomColumnOrderMovesTextsLabelsAndPictures)
{
    // Only five columns are named here, yet 21 are still counted below: the order moves columns
    // and does not drop the unnamed ones.
    Config().AircraftListColumnOrder = "Callsign:50,Flag:40,Hex:60,Registration:80,?:22";
    zrAircraftList list(nullptr);
    AircraftRowSource rows(list, {});
    AddAircraft(list, 0x4ca3f1, "EIN123");
    EXPECT_EQ(rows.GetColumnLabel(0), "Callsign");
    EXPECT_EQ(rows.GetColumnLabel(4), "?");
    EXPECT_EQ(rows.GetColumnCount(), 21);
    EXPECT_EQ(rows.ShownCellText(1, 0, 0), "EIN123");
    EXPECT_EQ(rows.ShownCellText(1, 0, 2), "4CA3F1");
    EXPECT_EQ(&rows.GetList(), &list);
    // The lower-case key finds the row that shows "4CA3F1"; an address that is not in the list
    // gives a null pointer.
    EXPECT_EQ(list.FindByHex("4ca3f1"), &list[0]);
    EXPECT_EQ(list.FindByHex("4CA3F2"), nullptr);
}

// A live list over reference files with pictures: a country block with its flag, an
// airline with its logo and the twelve status pictures.
class GridCellStyleTest : public GridCellRulesTest
{
protected:
    // The tests compare the paths that FakePictureLoader reports, not pixels, so two bytes are
    // enough for each picture file.
    void SetUp() override
    {
        const TempDir& dir = m_scopedConfig.Dir();
        dir.Write("hex/Countries.csv", "4CA000,4CAFFF,Ireland,ie.bmp\n");
        dir.Write("hex/ie.bmp", "BM");
        dir.Write("airliners/Airliners.csv", "EIN,Aer Lingus\n");
        dir.Write("airliners/EIN.bmp", "BM");
        for (int code = 1; code <= zrAcStatus::kPictureCount; ++code)
            dir.Write(std::string("images/") + zrAcStatus::PictureFileName(code), "BM");
        m_list = std::make_unique<zrAircraftList>(nullptr);
    }
    // The list goes here, while the picture loader and the scoped configuration of the fixture are
    // still alive.
    void TearDown() override { m_list.reset(); }

    // Records with their Hex cells only (the "?" and Callsign cells empty).
    void AddRows(std::initializer_list<int32_t> addresses)
    {
        for (int32_t address : addresses)
            AddAircraft(*m_list, address, "");
    }
    zrAircraftAttribute& Cell(size_t row, AircraftColumnId id) { return (*m_list)[row][m_list->GetColumnPosition(id)]; }
    // A null keys pointer means that there is no alert list. The row count is passed separately so
    // that a test can let the grid and the list disagree.
    GridCellStyle Style(const wxArrayString* keys, const wxString& selected, int rowCount, int row, int col)
    {
        return GridCellRules::CellStyle(*m_list, kPalette, keys, selected, rowCount, row, col);
    }
    static wxString PictureFile(wxBitmap* picture) { return FakePictureLoader::PathOf(picture); }

    FakePictureLoader m_pictures; // outlives the list, which frees its pictures
    std::unique_ptr<zrAircraftList> m_list;
};

TEST_F(GridCellStyleTest, StylesFollowThePaletteAskedForAtEachCell)
{
    AddRows({0x400001, 0x400002});
    GridPalette palette = kPalette;
    // The source is given a function, and the lambda captures by reference, so the assignment to
    // palette further down reaches it.
    AircraftRowSource rows(*m_list, [&palette] { return palette; });
    ASSERT_TRUE(rows.GetCellStyle(2, 1, 8).has_value());
    EXPECT_EQ(rows.GetCellStyle(2, 1, 8)->m_background, kPalette.m_alternate);
    // A colour change shows at the next repaint without a new table.
    palette.m_alternate = ConfigColour(1, 2, 3);
    EXPECT_EQ(rows.GetCellStyle(2, 1, 8)->m_background, ConfigColour(1, 2, 3));
    EXPECT_EQ(rows.GetCellStyle(2, 0, 8)->m_textColour, kPalette.m_text);
    // The aircraft lists are read-only in their grids.
    wxString refusal;
    // A refused edit must also leave the cell as it was, which the next check confirms.
    EXPECT_FALSE(rows.SetCellText(0, 8, "FL350", refusal));
    EXPECT_EQ(rows.ShownCellText(2, 0, colHex), "400001");
}

TEST_F(GridCellStyleTest, RowColoursAlertRowsAndTheSelectedAircraft)
{
    AddRows({0x400001, 0x4CA3F1, 0x400003, 0x400004});
    wxArrayString keys;
    // A key is a column position, an underscore and the cell text to match; position 2 holds the
    // Hex text here.
    keys.Add("2_4ca3f1"); // differs from row 1's Hex text only in letter case: no match
    keys.Add("2_400003");
    // The style is read at column 8 although the keys name position 2: an alert colours cells
    // across the row, not just the one that matched.
    auto style = [&](int row, const wxString& selected, const wxArrayString* k) {
        return Style(k, selected, 4, row, 8);
    };
    EXPECT_EQ(style(0, "", &keys).m_background, kPalette.m_background);
    EXPECT_EQ(style(1, "", &keys).m_background, kPalette.m_alternate);
    EXPECT_EQ(style(0, "", &keys).m_textColour, kPalette.m_text);
    // Row 2 is on the alert list: blue on white instead of its row colour.
    EXPECT_EQ(style(2, "", &keys).m_background, ConfigColour(255, 255, 255));
    EXPECT_EQ(style(2, "", &keys).m_textColour, ConfigColour(0, 0, 255));
    EXPECT_EQ(style(2, "", nullptr).m_background, kPalette.m_background);
    // The selected aircraft swaps text and background, alert or not.
    for (int row : {1, 2})
    {
        // Row 1 is an ordinary row and row 2 an alert row, so the same result for both shows that
        // the selection wins over the alert colours.
        const GridCellStyle selected = style(row, Cell(row, colHex).GetAsString(), &keys);
        EXPECT_EQ(selected.m_background, kPalette.m_text);
        EXPECT_EQ(selected.m_textColour, kPalette.m_background);
    }
    // Rows the grid has not been told of get only the plain background.
    const GridCellStyle past = Style(&keys, "", 2, 3, 8);
    // The list does hold row 3, but the grid was told of 2 rows, and its count decides. Even the
    // selection and alert rules are left out, hence no text colour.
    EXPECT_EQ(past.m_background, kPalette.m_background);
    EXPECT_FALSE(past.m_hasTextColour);
    EXPECT_FALSE(past.HasPicture());
    // A row the list no longer has reads as empty cells: no alert, no picture.
    m_list->RemoveAt(3);
    // Now the grid still counts 4 rows and the list has 3. The row colour comes from the row
    // number alone, so odd row 3 keeps the alternate background.
    const GridCellStyle gone = Style(&keys, "400001", 4, 3, 8);
    EXPECT_EQ(gone.m_background, kPalette.m_alternate);
    EXPECT_EQ(gone.m_textColour, kPalette.m_text);
    EXPECT_FALSE(Style(&keys, "400001", 4, 3, colStatus).HasPicture());
}

TEST_F(GridCellStyleTest, EmptyOrOutOfRangeAlertKeysMarkNoRow)
{
    AddRows({0x400001, 0x400002, 0x400003, 0x400004}); // "?" and Callsign cells empty
    wxArrayString keys;
    // A key without text would match the empty cells of each row if it were not skipped, and 99
    // and -1 are no column positions. The one good key stands last, so the bad ones must not end
    // the search either.
    for (const char* key : {"", "2_", "99_ABC", "99_", "4_", "-1_", "2_400003"})
        keys.Add(key);
    for (int row = 0; row < 4; ++row)
    {
        SCOPED_TRACE(row);
        const GridCellStyle style = Style(&keys, "", 4, row, 8);
        if (row == 2)
        {
            EXPECT_EQ(style.m_background, ConfigColour(255, 255, 255));
            EXPECT_EQ(style.m_textColour, ConfigColour(0, 0, 255));
        }
        else
        {
            EXPECT_EQ(style.m_background, row % 2 == 0 ? kPalette.m_background : kPalette.m_alternate);
            EXPECT_EQ(style.m_textColour, kPalette.m_text);
        }
    }
}

TEST_F(GridCellStyleTest, PicturesByColumn)
{
    AddRows({0x4CA3F1});
    // One record, no alert list and no selection, so only the column and the cell contents can
    // change the picture.
    auto style = [&](int col) { return Style(nullptr, "", 1, 0, col); };
    struct Case
    {
        int code;
        const char* picture;
    };
    for (const Case& c :
         {Case{0, ""}, Case{1, "images/ActiveLevel.bmp"}, Case{12, "images/NetworkGround.bmp"}, Case{13, ""}})
    {
        // Codes 1 to 12 have pictures; 0 and 13 are the nearest values on either side and must
        // give none.
        Cell(0, colStatusText).SetInt(c.code);
        EXPECT_EQ(PictureFile(style(colStatus).m_picture), c.picture) << c.code;
        // White is masked just when a status picture is there: the expected path is compared by
        // its first character, which is zero for an empty text.
        EXPECT_EQ(style(colStatus).m_maskWhite, *c.picture != 0);
    }
    // Address 4CA3F1 falls in the block 4CA000 to 4CAFFF from the country file, which names
    // ie.bmp.
    EXPECT_EQ(PictureFile(style(colFlag).m_picture), "hex/ie.bmp");
    EXPECT_FALSE(style(colFlag).m_maskWhite);
    EXPECT_EQ(style(colOperator).m_picture, nullptr); // no callsign, no logo
    Cell(0, colCallsign).SetString("EIN123");
    // The logo is found by the airline code at the start of the callsign: "EIN123" leads to
    // EIN.bmp.
    EXPECT_EQ(PictureFile(style(colOperator).m_picture), "airliners/EIN.bmp");
    EXPECT_FALSE(style(colTypeImage).HasPicture());
    wxObject* typePicture = new wxObject(); // the list owns it
    Cell(0, colTypeImage).SetObject(typePicture);
    // The type picture comes back in a field of its own, as the same object that the cell holds,
    // and not as a bitmap in m_picture.
    EXPECT_EQ(style(colTypeImage).m_pictureObject, typePicture);
    EXPECT_FALSE(style(colTypeImage).m_maskWhite);
    EXPECT_FALSE(style(colAltitude).HasPicture());
    Cell(0, colHex).SetLong(0xFFFFFF); // in no country range
    EXPECT_FALSE(style(colFlag).HasPicture());
}

TEST(GridCellRules, AlertKeysAreReadLikeTheAlertList)
{
    struct Case
    {
        const char* key;
        int position;
        const char* text;
    };
    // The position is the number at the front, with leading spaces skipped and reading stopped at
    // the first other character: "12abc_Z" gives 12 and "x_ABC" gives 0. The text is all that
    // follows the first underscore, so "RYR_1" keeps its own. Without an underscore the text is
    // empty.
    for (const Case& c : {Case{"2_4CA3F1", 2, "4CA3F1"}, Case{" 4_RYR_1", 4, "RYR_1"}, Case{"x_ABC", 0, "ABC"},
                          Case{"7", 7, ""}, Case{"-3_A", -3, "A"}, Case{"12abc_Z", 12, "Z"}})
    {
        const GridAlertKey parsed = GridCellRules::ParseAlertKey(c.key);
        EXPECT_EQ(parsed.m_position, c.position) << c.key;
        EXPECT_EQ(parsed.m_text, c.text) << c.key;
    }
}

TEST(GridClipboardText, SingleCellsBoxesAndRecords)
{
    // Each text names its row and column, so the results show which cells were asked for and in
    // what order.
    auto cellText = [](int row, int col) { return wxString::Format("r%dc%d", row, col); };
    GridSelection none;
    EXPECT_EQ(GridClipboardText::Selection(none, cellText), "");
    GridSelection single;
    single.m_cells = {{0, 1}, {4, 2}};
    // Separately selected cells each get a tab after them, the last one included.
    EXPECT_EQ(GridClipboardText::Selection(single, cellText), "r0c1\tr4c2\t");
    GridSelection box;
    // The box includes its edges: rows 2 and 3 with columns 1 and 2 give four cells. Tabs stand
    // only between the cells of a row, and each row ends with a line break.
    box.m_top = 2;
    box.m_bottom = 3;
    box.m_left = 1;
    box.m_right = 2;
    box.m_cells = {{9, 9}}; // ignored in the box case
    EXPECT_EQ(GridClipboardText::Selection(box, cellText), "r2c1\tr2c2\r\nr3c1\tr3c2\r\n");
    EXPECT_EQ(GridClipboardText::CornersLogLine(box), "2 3 | 1 2");

    AircraftRecord record;
    for (int i = 0; i < kAircraftColumnCount; ++i)
    {
        zrAircraftAttribute cell;
        cell.SetString(wxString::Format("v%d", i));
        record.Add(cell);
    }
    const wxString row = GridClipboardText::Record(&record, 21);
    // The record has cells beyond the 21 asked for. Those 21 need 20 tabs and end with "v20", with
    // no tab after it, unlike separate cells.
    EXPECT_EQ(row.Freq('\t'), 20u);
    EXPECT_TRUE(row.StartsWith("v0\tv1\t"));
    EXPECT_TRUE(row.EndsWith("\tv20"));
    EXPECT_EQ(GridClipboardText::Record(nullptr, 21), "");
    // Asking for 30 columns gives an empty text, not a shortened row.
    EXPECT_EQ(GridClipboardText::Record(&record, 30), "");
}

TEST_F(GridCellRulesTest, SortClicksReverseOrChangeTheSortColumn)
{
    Config().m_sortColumn = 2;
    Config().m_sortDirection = false;
    // A click on the current sort column turns the direction round: false becomes true, and the
    // next click makes it false again.
    EXPECT_TRUE(GridColumnRules::ApplySortClick(Config(), 2));
    EXPECT_TRUE(Config().m_sortDirection);
    EXPECT_TRUE(GridColumnRules::ApplySortClick(Config(), 2));
    EXPECT_FALSE(Config().m_sortDirection);
    // Another column takes over the sort and leaves the direction true. The last call shows that
    // -1, which is no column, is refused.
    EXPECT_TRUE(GridColumnRules::ApplySortClick(Config(), 8));
    EXPECT_EQ(Config().m_sortColumn, 8);
    EXPECT_TRUE(Config().m_sortDirection);
    EXPECT_FALSE(GridColumnRules::ApplySortClick(Config(), -1));
}

TEST_F(GridCellRulesTest, ColumnWidthsLiveInTheDescriptors)
{
    Config().AircraftListColumnOrder = "?:22,Flag:38,Hex:61";
    zrAircraftList list(nullptr);
    std::map<int, int> set;
    LogCapture log;
    // Only the first three columns have a width to restore, so the callback is expected for
    // positions 0 to 2 and no others.
    GridColumnRules::RestoreWidths(list.GetColumns(), 21, [&](int col, int width) { set[col] = width; });
    EXPECT_EQ(set, (std::map<int, int>{{0, 22}, {1, 38}, {2, 61}}));
    const std::vector<std::string> lines = log.Lines();
    // The 21 columns and the closing message account for the 22 lines; index 3 is the first column
    // without a stored width.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "OK");
    EXPECT_EQ(lines[3], "No column width information");
    EXPECT_EQ(lines[21], "Loading more columns than exist, stopping.");

    std::vector<int> widths(21, 50);
    // Widths arrive by position on the screen, while the descriptors are indexed by column id.
    // Position 3 belongs to the registration column under this order, so its descriptor must
    // receive the 99.
    widths[3] = 99;
    GridColumnRules::SaveWidths(list.GetColumns(), widths);
    ASSERT_EQ(list.GetColumnPosition(colRegistration), 3);
    EXPECT_EQ(list.GetColumns().m_descriptors[colRegistration].m_width, 99);
    EXPECT_EQ(list.GetColumns().m_descriptors[colTrail].m_width, -1); // hidden columns keep theirs
}

TEST(ModeACRowSource, LabelsAndCellTexts)
{
    // Row 0 has six cells though three columns are shown, and row 1 has a single one, so its
    // column 1 has nothing to read and gives #3.
    std::vector<wxArrayString> rows(3);
    for (const char* t : {"7000*", "12.5", "10:11:12", "1700000000", "", ""})
        rows[0].Add(t);
    rows[1].Add("1200");
    // The source keeps a pointer to the array, so rows removed below are missed at once while the
    // grid still counts 3.
    ModeACArraySource<std::vector<wxArrayString>> source(&rows);
    EXPECT_EQ(source.GetColumnCount(), 3);
    EXPECT_EQ(source.GetColumnLabel(0), "Squawk");
    EXPECT_EQ(source.GetColumnLabel(1), "Distance (Est)");
    EXPECT_EQ(source.GetColumnLabel(2), "Last Seen");
    EXPECT_EQ(source.GetColumnLabel(3), "Unknown");
    EXPECT_EQ(source.ShownCellText(3, 0, 0), "7000*");
    EXPECT_EQ(source.ShownCellText(3, 0, 2), "10:11:12");
    EXPECT_EQ(source.ShownCellText(3, 1, 1), "Unknown #3");
    EXPECT_EQ(source.ShownCellText(3, 5, 0), "Unknown #1");
    rows.pop_back();
    // Row 2 is within the grid's count but gone from the array, which gives #2, as does a negative
    // row; row 5 above was beyond the count and gave #1.
    EXPECT_EQ(source.ShownCellText(3, 2, 0), "Unknown #2");
    EXPECT_EQ(source.ShownCellText(3, -1, 0), "Unknown #2");
    // The cells keep the grid's own look.
    EXPECT_FALSE(source.GetCellStyle(3, 0, 0).has_value());
    // Arrays of row pointers read the same.
    std::vector<std::unique_ptr<wxArrayString>> owned;
    owned.push_back(std::make_unique<wxArrayString>(rows[0]));
    ModeACArraySource<std::vector<std::unique_ptr<wxArrayString>>> pointers(&owned);
    EXPECT_EQ(pointers.ShownCellText(1, 0, 1), "12.5");
}

} // namespace
