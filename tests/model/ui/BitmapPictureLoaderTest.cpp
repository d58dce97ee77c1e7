// Tests of the reference pictures loaded as real bitmaps through the core's lookups.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "model/ui/BitmapPictureLoader.h"
#include "model/ui/ModelWindowServices.h"
#include "model/zrAcHexInfo.h"
#include "model/zrAcStatus.h"
#include "model/zrAirlinerInfo.h"
#include "support/TempDir.h"

namespace
{

// The format comes from `type`, not from the extension in `path`, so a file's name and content can
// disagree on purpose. A failed ASSERT here ends only this helper, and the calling test runs on.
void WritePicture(const std::string& path, int width, int height, wxBitmapType type)
{
    // SaveFile makes no folders, so missing parents are created first; the full flag also accepts
    // a folder that already exists.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 10, 200, 30);
    ASSERT_TRUE(image.SaveFile(path, type)) << path;
}

class PictureTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallModelWindowServices(); }
    // Runs after the test body's locals are gone, so the lookups release their pictures while the
    // services are still installed.
    void TearDown() override { RemoveModelWindowServices(); }

    TempDir m_dir;
    // Must stay declared after m_dir, whose path it takes: members are built in this order and
    // destroyed in reverse.
    ScopedWorkingDir m_cwd{m_dir.Path()};
};

TEST_F(PictureTest, FlagsLogosAndStatusPicturesLoadAsBitmaps)
{
    // Saving the PNG below needs its handler; wxWidgets registers only the BMP one by default.
    wxInitAllImageHandlers();
    m_dir.Write("hex/Countries.csv", "3C4000,3C4FFF,Harbour,harbour.bmp\r\n400000,43FFFF,Isles,isles.bmp\r\n");
    WritePicture(m_dir.File("hex/harbour.bmp"), 20, 12, wxBITMAP_TYPE_BMP);
    WritePicture(m_dir.File("hex/isles.bmp"), 20, 12, wxBITMAP_TYPE_PNG); // a PNG under a BMP name
    m_dir.Write("airliners/Airliners.csv", "DLH,Lufthansa\nBAW,British\n");
    WritePicture(m_dir.File("airliners/DLH.bmp"), 40, 16, wxBITMAP_TYPE_BMP);
    m_dir.Write("airliners/BAW.bmp", "BM garbage that is no bitmap");
    WritePicture(m_dir.File("images/ActiveUp.bmp"), 16, 16, wxBITMAP_TYPE_BMP);

    zrAcHexInfo hex("hex/");
    const CountryRange* harbour = hex.GetCountry("3C4A21");
    ASSERT_NE(harbour, nullptr);
    ASSERT_NE(harbour->m_flag, nullptr);
    EXPECT_TRUE(harbour->m_flag->IsOk());
    EXPECT_EQ(harbour->m_flag->GetSize(), wxSize(20, 12));
    // 400001 falls in 400000 to 43FFFF, so the range is still found; only its flag is null.
    EXPECT_EQ(hex.GetCountry("400001")->m_flag, nullptr);

    zrAirlinerInfo airlines("airliners/");
    AirlinerEntry dlh = airlines.GetAirliner("DLH123");
    ASSERT_NE(dlh.m_logo, nullptr);
    EXPECT_EQ(dlh.m_logo->GetWidth(), 40);
    // The unreadable picture costs the airline its logo, not its name.
    EXPECT_EQ(airlines.GetAirliner("BAW1").m_name, "British");
    EXPECT_EQ(airlines.GetAirliner("BAW1").m_logo, nullptr);

    zrAcStatus status;
    ASSERT_NE(status.GetStatusBitmap(ActiveUp), nullptr);
    EXPECT_TRUE(status.GetStatusBitmap(ActiveUp)->IsOk());
    // No picture was written for this status, unlike ActiveUp.
    EXPECT_EQ(status.GetStatusBitmap(ActiveLevel), nullptr);

    // A picture handed to a record cell is the same object as a framework object.
    EXPECT_EQ(PictureObject(dlh.m_logo), static_cast<wxObject*>(dlh.m_logo));
}

TEST_F(PictureTest, ProgramRunsWithNoReferenceFilesAtAll)
{
    // The relative folders resolve inside the fresh temporary directory, where nothing has been
    // written.
    zrAcHexInfo hex("hex/");
    zrAirlinerInfo airlines("airliners/");
    zrAcStatus status;
    EXPECT_EQ(hex.GetCountry("3C4A21"), nullptr);
    EXPECT_EQ(hex.GetAircraftInfo("3C4A21"), nullptr);
    EXPECT_EQ(airlines.GetAirliner("DLH123").m_logo, nullptr);
    EXPECT_EQ(status.GetStatusBitmap(1), nullptr);
}

} // namespace
