// The picture files the main window loads, relative to the working directory.
#pragma once
#include <wx/arrstr.h>

// Loaded before the other image formats are registered, so it must stay a BMP file.
constexpr const char* kSplashPicturePath = "images/SplashPicture.bmp";
// The program icon ("KQ3dICON"), shown at 32 x 32.
constexpr const char* kProgramIconPath = "images/KQ3dICON.png";
constexpr int kProgramIconSize = 32;

// The splash, the icon and every toolbar picture in both states.
wxArrayString WindowPictureFiles();
