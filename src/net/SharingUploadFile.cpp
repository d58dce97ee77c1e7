// SharingUploadFile: the upload file "pelorix/PlanePosition.txt" that a sharing cycle posts, built and written.
#include "net/SharingUploadFile.h"

#include <cstdio>

#include "log/FolderForFile.h"
#include "log/ProgramLog.h"
#include "model/zrAircraftAttribute.h"

// Turns a station's identifier, position and aircraft lines into one byte string in memory, and
// separately puts such bytes on disk. Building touches no file; writing knows nothing of the
// layout and reports failure through its result and a log line.
const char* const kSharingUploadPath = "pelorix/PlanePosition.txt";

namespace
{

void AppendLatin1(std::string& out, const wxString& text)
{
    for (wxUniChar c : text)
    {
        const wxUint32 code = c.GetValue();
        // U+00E9 goes out as the single byte E9, while U+20AC (8364) is past 255 and becomes "?".
        out += code < 256 ? static_cast<char>(code) : '?';
    }
}

} // namespace

std::string BuildSharingUploadText(const wxString& stationId, double latitude, double longitude,
                                   const wxString& aircraftLines)
{
    std::string text;
    AppendLatin1(text, stationId);
    // "%3f" prints as "%f" does: six decimals, never narrower than three characters.
    text += "\r\n";
    AppendLatin1(text, zrAircraftAttribute::FormatDouble(latitude));
    text += ',';
    AppendLatin1(text, zrAircraftAttribute::FormatDouble(longitude));
    text += "\r\n";
    AppendLatin1(text, aircraftLines);
    return text;
}

bool WriteSharingUploadFile(const std::string& path, const std::string& bytes)
{
    if (!MakeFolderForFile(wxString::FromUTF8(path)))
    {
        LogMessage(wxString::Format("Pelorix: Cannot make the folder of %s", wxString::FromUTF8(path)));
        return false;
    }
    // Binary mode keeps the "\r\n" pairs untranslated; fopen makes no folders, hence the step
    // above.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        LogMessage(wxString::Format("Pelorix: Cannot write %s", wxString::FromUTF8(path)));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closed even after a short write, so the handle is not leaked; buffered bytes may fail only
    // here, as on a full disk.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
    {
        LogMessage(wxString::Format("Pelorix: Cannot write %s", wxString::FromUTF8(path)));
        return false;
    }
    return true;
}
