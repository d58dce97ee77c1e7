// The twelve status pictures of the aircraft grids' "?" column.
#include "model/zrAcStatus.h"

#include <wx/string.h>

#include "model/PictureLoader.h"

namespace
{
// An entry's position is its code less one, and both lookups and the loading loop rely on this
// order: code 7 reads entry 6, "InactiveDown.bmp".
const char* const kFileNames[zrAcStatus::kPictureCount] = {
    "ActiveLevel.bmp",   "ActiveUp.bmp",   "ActiveDown.bmp",   "ActiveGround.bmp",
    "InactiveLevel.bmp", "InactiveUp.bmp", "InactiveDown.bmp", "InactiveGround.bmp",
    "NetworkLevel.bmp",  "NetworkUp.bmp",  "NetworkDown.bmp",  "NetworkGround.bmp",
};
}

zrAcStatus::zrAcStatus()
{
    for (int i = 0; i < kPictureCount; ++i)
        m_pictures[i] = LoadPictureFile("images/", kFileNames[i], wxString());
}

zrAcStatus::~zrAcStatus()
{
    // Taken by reference, so the null lands in the array itself and not in a copy.
    for (wxBitmap*& picture : m_pictures)
    {
        DeletePicture(picture);
        picture = nullptr;
    }
}

wxBitmap* zrAcStatus::GetStatusBitmap(int code) const
{
    // Codes start at 1: 0 would index -1 and 13 would index 12, both outside the array.
    if (code < 1 || code > kPictureCount)
        return nullptr;
    return m_pictures[code - 1];
}

const char* zrAcStatus::PictureFileName(int code)
{
    if (code < 1 || code > kPictureCount)
        return "";
    return kFileNames[code - 1];
}
