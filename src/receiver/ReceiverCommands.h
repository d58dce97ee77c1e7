// The receiver's commands: the firmware check, the mode and location command, and their texts.
#pragma once
#include <functional>
#include <string>
#include <wx/string.h>

class zrUsbReader;

// The status query, with its line end inside the frame (14 characters).
constexpr const char kStatusQuery[] = "$!KVZTSTA,*00\n";
// The start of every status answer.
constexpr const char kStatusAnswerPrefix[] = "$!KVZTSTA,0,";

// Where a command's log lines go; empty: the program log.
using CommandLog = std::function<void(const wxString& line)>;

// How the receiver answered the firmware question.
enum class FirmwareAnswer
{
    NotAsked,     // no port was opened to ask on
    Passed,       // 1.2.2, any build
    WrongVersion, // "Receiver firmware version wrong" is logged
    NoAnswer,     // five attempts without an answer
    Stopped,      // the link's holder was told to stop (SerialLink::StopRequested)
};

// Asks for the firmware version (up to 5 attempts, reading the lines that arrive
// until the answer comes) and logs as the check does, but ends nothing and writes
// no setting: whoever holds the link may ask, a reconnection's own thread too.
// version receives major, minor, patch and build of a passed answer.
FirmwareAnswer AskFirmwareVersion(zrUsbReader& reader, int version[4]);
// Acts on the answer, on the window's thread: a passed version is stored in
// m_firmwareVersion (true); a wrong version ends the program (EndProgram); no answer
// ends it through the receiver hooks' m_endWithMessage, which the window puts off
// until the timer tick has returned. False means the program is ending (or a test
// replaced the exit), or the question was not asked or stopped.
bool AcceptFirmwareAnswer(FirmwareAnswer answer, const int version[4]);
// Both: asks and acts. True when the receiver runs 1.2.2 (any build).
bool CheckFirmwareVersion(zrUsbReader& reader);
// Sends the location command until the receiver confirms the mode (5 attempts).
bool SetReceiverMode(zrUsbReader& reader, bool local, float latitude, float longitude, const CommandLog& log = {});
// "$!KVZTLOC,<1|0>,<sign><6 digits>,<sign><6 digits>,0,*00" (no line end).
std::string ComposeLocationCommand(bool local, float latitude, float longitude);
// The receiver's stored location: true with its position when the stored index
// names a location; false with 0, 0 otherwise (also without a configuration).
bool GetReceiverLocation(float& latitude, float& longitude);
// The number at the start of a text (optional blanks and sign, then digits).
// False when the text does not begin with a number; a value outside 32 bits reads as 0.
bool ReadLeadingNumber(const char* text, int& value);
// Field index of a comma-separated text (no field: empty).
std::string CommaField(const std::string& line, int index);
