// The picture files the main window loads, relative to the working directory.
#include "app/WindowPictures.h"

#include "app/ToolbarModel.h"

wxArrayString WindowPictureFiles()
{
    wxArrayString files;
    files.Add(kSplashPicturePath);
    files.Add(kProgramIconPath);
    for (const wxString& picture : AllToolbarPictures())
        files.Add(picture);
    return files;
}
