// Tests of the status pictures.
#include <gtest/gtest.h>

#include "FakePictureLoader.h"
#include "model/zrAcStatus.h"
#include "support/TempDir.h"

namespace
{

// Looks up the picture of each status code in an images folder built inside a temporary working
// directory, so the relative paths resolve there. A fake loader records paths and counts living
// pictures, which lets the test check both the lookup and the release when the status object is
// destroyed.
TEST(AcStatusTest, EachCodeHasItsPictureAndOtherCodesNone)
{
    TempDir dir;
    ScopedWorkingDir cwd(dir.Path());
    for (int code = 1; code <= zrAcStatus::kPictureCount; ++code)
        if (code != NetworkUp)
            dir.Write(std::string("images/") + zrAcStatus::PictureFileName(code), "BM");
    FakePictureLoader pictures;
    {
        zrAcStatus status;
        EXPECT_EQ(FakePictureLoader::PathOf(status.GetStatusBitmap(ActiveLevel)), "images/ActiveLevel.bmp");
        EXPECT_EQ(FakePictureLoader::PathOf(status.GetStatusBitmap(NetworkGround)), "images/NetworkGround.bmp");
        EXPECT_EQ(FakePictureLoader::PathOf(status.GetStatusBitmap(InactiveDown)), "images/InactiveDown.bmp");
        EXPECT_EQ(status.GetStatusBitmap(NetworkUp), nullptr); // its file is missing
        for (int code : {0, 13, -1})
            EXPECT_EQ(status.GetStatusBitmap(code), nullptr) << code;
        // Codes 1 to 12 have pictures, less NetworkUp whose file was not written, which leaves 11.
        EXPECT_EQ(pictures.m_alive, 11);
    }
    EXPECT_EQ(pictures.m_alive, 0);
}

TEST(AcStatusTest, WithoutPicturesEveryCodeIsEmpty)
{
    TempDir dir;
    ScopedWorkingDir cwd(dir.Path());
    zrAcStatus status; // no loader installed, no folder
    for (int code = 0; code <= 13; ++code)
        EXPECT_EQ(status.GetStatusBitmap(code), nullptr);
}

} // namespace
