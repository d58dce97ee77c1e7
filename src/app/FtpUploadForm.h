// FtpUploadForm: the values of the "FTP Image Upload" dialog, their check and how they are stored.
#pragma once
#include <wx/string.h>
#include <cstdint>

class FtpScreenshotSettings;

struct FtpUploadForm
{
    static const char* const kTitle;
    static const char* const kLoginLabel;
    // The spin control's range of the upload interval, in minutes.
    static constexpr int kMinimumRate = 1;
    static constexpr int kMaximumRate = 1200;

    wxString fileName;
    int32_t fileType = 1; // 0 JPEG, 1 PNG, 2 GIF
    wxString username;
    wxString password;
    wxString serverAddress;
    wxString directory;
    bool automaticUpload = false;
    int32_t timeRate = 5;

    // The dialog's start values: the settings as they are.
    static FtpUploadForm From(const FtpScreenshotSettings& settings);

    // The field holding a carriage return, a line feed or a NUL, which an FTP command
    // cannot carry (it would end the command and start another): its name; empty when
    // every field is one line.
    wxString FieldWithLineBreak() const;
    // What the user is told about that field; the values are then neither stored nor used.
    static wxString LineBreakText(const wxString& field);

    // Stores the values in the order of the dialog, the folder with a "/" appended
    // when it does not end in one (an empty folder becomes "/").
    void StoreInto(FtpScreenshotSettings& settings) const;

    // The choice's entry of a file type: 0 "JPEG", 1 "PNG"; none (-1) for another type.
    static int ChoiceOf(int32_t fileType);
    // The file type stored for the choice's entry: the entry when one is chosen, else
    // the type stored before (a GIF type set in config.ini stays GIF).
    static int32_t FileTypeOf(int choice, int32_t storedType);
};
