// The twelve status pictures of the aircraft grids' "?" column.
#pragma once
#include "model/AircraftStatus.h"

class wxBitmap;

class zrAcStatus
{
public:
    static constexpr int kPictureCount = 12;

    // Loads "images/<status name>.bmp" for each code.
    zrAcStatus();
    ~zrAcStatus();
    zrAcStatus(const zrAcStatus&) = delete;
    zrAcStatus& operator=(const zrAcStatus&) = delete;

    // The picture of codes 1 to 12, null for other codes and for a picture that did
    // not load. Owned here.
    wxBitmap* GetStatusBitmap(int code) const;

    // "ActiveLevel.bmp" for 1 ... "NetworkGround.bmp" for 12; empty for other codes.
    static const char* PictureFileName(int code);

private:
    wxBitmap* m_pictures[kPictureCount] = {};
};
