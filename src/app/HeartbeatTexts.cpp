// The texts of the heartbeat timer: messages and the upload file name.
#include "app/HeartbeatTexts.h"

#include "config/FtpScreenshotSettings.h"

// Holds the fixed wording of the heartbeat's message boxes and builds the variable ones by
// wrapping a reported problem in an explanation for the user. HeartbeatSchedule picks the text and
// caption and hands both to ShowMessage. Separately, the FTP settings are turned into the request
// that the minute cycle passes to StartFtpUpload.
const char* const kLowSpecWarningText =
    "You have no textures or outlines turned on. If running without textures it is recommended you use "
    "the outlines to give an idea of where you are in the world";
const char* const kLowSpecWarningCaption = "Low Power Mode - No outlines";
const char* const kReceiverModeFailedText = "Could not change reciever mode. Check log for more information";
const char* const kMessageCaption = "Message";
const char* const kFlightLogProblemCaption = "Flight log";
const char* const kSettingsProblemCaption = "Settings";
const char* const kReferenceDataProblemCaption = "Reference data";

wxString FlightLogProblemText(const wxString& problem)
{
    // TellStorageProblems calls this only with a non-empty problem, and shows the result once per
    // schedule object.
    return "The flight log cannot be written:\n\n" + problem +
           "\n\nAircraft are still shown, but they are not recorded while this lasts; those still in view when "
           "it can be written again are recorded then. The file is left as it is.";
}

wxString SettingsProblemText(const wxString& problem)
{
    return "The settings cannot be saved:\n\n" + problem +
           "\n\nSettings changed while the program runs are lost when it ends. The file is left as it is.";
}

wxString ReferenceDataProblemText(const wxArrayString& problems)
{
    // The heading ends in a newline and each problem starts with one, so a blank line separates
    // the heading from the first problem and each problem has its own line.
    wxString text = "Some reference data could not be read as it should:\n";
    for (const wxString& problem : problems)
        text += "\n" + problem;
    return text + "\n\nAircraft are still shown and recorded, but their countries, airlines or stored data may be "
                  "missing. The files are left as they are.";
}

FtpUploadRequest MakeFtpUploadRequest(const FtpScreenshotSettings& settings)
{
    // The request holds its own copy of the values, apart from the settings object.
    FtpUploadRequest request;
    request.m_serverAddress = settings.FTPScreenshotServerAddress;
    request.m_username = settings.FTPScreenshotUsername;
    request.m_password = settings.FTPScreenshotPassword;
    request.m_directory = settings.FTPScreenshotDirectory;
    request.m_fileName = settings.FTPScreenshotFilename;
    // The extension and the image type are set together so that the file name matches the
    // picture's format: "map" with type 1 becomes "map.png" with the PNG type.
    switch (settings.FTPScreenshotFileType)
    {
    case 0:
        request.m_fileName += ".jpg";
        request.m_imageType = wxBITMAP_TYPE_JPEG;
        break;
    case 1:
        request.m_fileName += ".png";
        request.m_imageType = wxBITMAP_TYPE_PNG;
        break;
    case 2:
        request.m_fileName += ".gif";
        request.m_imageType = wxBITMAP_TYPE_GIF;
        break;
    // Any other value selects PNG and leaves the configured name as it is, with no extension
    // added.
    default: request.m_imageType = wxBITMAP_TYPE_PNG; break;
    }
    return request;
}
