// The receiver's commands: the firmware check, the mode and location command, and their texts.
#include "receiver/ReceiverCommands.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include "log/ProgramEnd.h"
#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "receiver/CommandExchange.h"
#include "receiver/ReceiverHooks.h"
#include "receiver/zrUsbReader.h"

namespace
{
bool BeginsWith(const char* text, const char* prefix)
{
    // A text shorter than the prefix differs at its terminating zero, so the comparison ends there
    // and nothing past the text is read.
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Sign character and thousandths of a degree of one coordinate.
void CoordinateParts(float value, char& sign, int& thousandths)
{
    // The sign travels apart from the digits because truncation can leave 0: -0.0004 degrees gives
    // '-' with 0 thousandths.
    sign = value < 0 ? '-' : ' ';
    // The product passes through single precision before it is truncated.
    float magnitude = std::fabs(value) * 1000.0f;
    // A damaged stored position must not make the conversion undefined.
    if (!std::isfinite(magnitude))
        magnitude = 0;
    // 2147483520 is the largest float below 2^31. The next one, 2147483648, no longer fits an int,
    // and converting it would be undefined.
    if (magnitude > 2147483520.0f)
        magnitude = 2147483520.0f;
    // The cast cuts toward zero and does not round: 51.4778 degrees becomes 51477.8 and then
    // 51477.
    thousandths = static_cast<int>(magnitude);
}

int NumberOrZero(const std::string& text)
{
    int value = 0;
    // The result can be ignored because a text without a leading number leaves value at 0.
    ReadLeadingNumber(text.c_str(), value);
    return value;
}

// Major and minor before the first and second ".", then patch and build around the
// first "-" of the rest (no "-": build 0); each part's leading digits, else 0.
void ReadFirmwareVersion(const std::string& version, int v[4])
{
    // "1.2.2-14" is cut into "1", "2", "2" and "14", giving 1, 2, 2, 14. With "1.2" the patch and
    // build texts stay empty and read as 0.
    std::string major, minor, patch, build;
    size_t dot1 = version.find('.');
    // Without a "." dot1 is npos, and substr then takes the whole text as the major part.
    major = version.substr(0, dot1);
    if (dot1 != std::string::npos)
    {
        std::string rest = version.substr(dot1 + 1);
        size_t dot2 = rest.find('.');
        minor = rest.substr(0, dot2);
        if (dot2 != std::string::npos)
        {
            std::string tail = rest.substr(dot2 + 1);
            size_t dash = tail.find('-');
            patch = tail.substr(0, dash);
            if (dash != std::string::npos)
                build = tail.substr(dash + 1);
        }
    }
    v[0] = NumberOrZero(major);
    v[1] = NumberOrZero(minor);
    v[2] = NumberOrZero(patch);
    v[3] = NumberOrZero(build);
}
} // namespace

bool ReadLeadingNumber(const char* text, int& value)
{
    // Set before any test, so a caller that ignores the result still gets 0.
    value = 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    // One sign at most is consumed: in "+-5" the '-' then fails the digit test and the text counts
    // as no number.
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (*p < '0' || *p > '9')
        return false;
    long long n = 0;
    bool outside = false;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        // Growth stops once n has passed 2147483648, so n stays below 2147483648 * 10 + 10 and
        // cannot overflow 64 bits, however many digits follow. The loop still runs over the
        // remaining digits.
        if (n <= 2147483648LL)
            n = n * 10 + (*p - '0');
        // The negative range reaches one further: "-2147483648" is accepted, while "2147483648" is
        // outside.
        if (n > 2147483648LL || (!negative && n > 2147483647LL))
            outside = true;
    }
    // A number outside the range still returns true, so the result alone does not tell it from a
    // real 0.
    value = outside ? 0 : static_cast<int>(negative ? -n : n);
    return true;
}

// Fields count from 0: index 1 of "a,b,c" skips one comma and yields "b". The last field runs to
// the end of the text, and an empty result can mean an empty field as well as a missing one.
std::string CommaField(const std::string& line, int index)
{
    size_t start = 0;
    for (int i = 0; i < index; ++i)
    {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos)
            return std::string();
        start = comma + 1;
    }
    size_t end = line.find(',', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string ComposeLocationCommand(bool local, float latitude, float longitude)
{
    char latSign, lonSign;
    int lat, lon;
    CoordinateParts(latitude, latSign, lat);
    CoordinateParts(longitude, lonSign, lon);
    char text[96];
    // For local mode at 51.5, -0.125 this gives "$!KVZTLOC,1, 051500,-000125,0,*00". The blank
    // sign of a positive value keeps the width, and 180 degrees (180000) still fits the six
    // digits.
    std::snprintf(text, sizeof text, "$!KVZTLOC,%d,%c%06d,%c%06d,0,*00", local ? 1 : 0, latSign, lat, lonSign, lon);
    return text;
}

bool GetReceiverLocation(float& latitude, float& longitude)
{
    // Both outputs are zeroed first, so every early return leaves 0, 0, the position that
    // SetReceiverMode refuses for local mode.
    latitude = 0;
    longitude = 0;
    if (g_globalConfig == nullptr)
        return false;
    int index = g_globalConfig->m_receiverLocationId;
    if (index < 0 || index >= static_cast<int>(g_globalConfig->m_locations.size()))
        return false;
    const Location* location = g_globalConfig->m_locations[index];
    if (location == nullptr)
        return false;
    latitude = static_cast<float>(location->m_latitude);
    longitude = static_cast<float>(location->m_longitude);
    return true;
}

FirmwareAnswer AskFirmwareVersion(zrUsbReader& reader, int version[4])
{
    SerialLink& link = reader.m_link;
    FirmwareAnswer answer = FirmwareAnswer::NoAnswer;
    // The verdict leaves the callback through the captured answer, which stays NoAnswer if no
    // status line is met.
    AwaitCommandAnswer(
        link, kStatusQuery, [] { LogMessage("Looking for a reviecer"); },
        [&](const char* line) {
            if (!BeginsWith(line, kStatusAnswerPrefix))
                return LineVerdict::NotAnAnswer;
            int v[4];
            // The prefix covers fields 0 and 1, so the version is the second field behind it, in
            // "$!KVZTSTA,0,x,1.2.2-7,1" the text "1.2.2-7". The build, here 7, is not compared.
            ReadFirmwareVersion(CommaField(line, 3), v);
            if (v[0] == 1 && v[1] == 2 && v[2] == 2)
            {
                // The size comes from v because version is only a pointer here. A wrong version
                // leaves the caller's array untouched.
                std::memcpy(version, v, sizeof v);
                answer = FirmwareAnswer::Passed;
            }
            else
                answer = FirmwareAnswer::WrongVersion;
            return LineVerdict::Done;
        });
    switch (answer)
    {
    case FirmwareAnswer::Passed:
        link.ReadLine(); // one more waiting line is read and discarded
        LogMessage("End Checking Firmware Version Number");
        break;
    case FirmwareAnswer::WrongVersion: LogMessage("Receiver firmware version wrong"); break;
    default:
        // Silence because of a stop must be told from a receiver that did not answer, since
        // AcceptFirmwareAnswer ends the program only for the latter.
        if (link.StopRequested())
            answer = FirmwareAnswer::Stopped;
        break;
    }
    return answer;
}

bool AcceptFirmwareAnswer(FirmwareAnswer answer, const int version[4])
{
    switch (answer)
    {
    case FirmwareAnswer::Passed:
        // Without a configuration the version is not stored, but the answer still counts as
        // passed.
        if (g_globalConfig != nullptr)
            std::memcpy(g_globalConfig->m_firmwareVersion, version, sizeof g_globalConfig->m_firmwareVersion);
        return true;
    case FirmwareAnswer::WrongVersion:
        // A wrong firmware is a failure and must not end like a success.
        EndProgram(1);
        return false;
    case FirmwareAnswer::NoAnswer:
        GetReceiverHooks().m_endWithMessage(
            "Message",
            "The reciever is running an incompatable version of the firmware.\n\nRequires: 1.2.2\nCurrent: "
            "Receiver didnt respond",
            1);
        // The hook may return before the program has ended, so the caller must still see a
        // failure.
        return false;
    case FirmwareAnswer::NotAsked:
    // Neither case says anything about the firmware, so nothing is stored or ended and the caller
    // just gets false.
    case FirmwareAnswer::Stopped: break;
    }
    return false;
}

bool CheckFirmwareVersion(zrUsbReader& reader)
{
    // The zeros are overwritten only by a passed answer, the one case in which
    // AcceptFirmwareAnswer reads the array.
    int version[4] = {0, 0, 0, 0};
    const FirmwareAnswer answer = AskFirmwareVersion(reader, version);
    return AcceptFirmwareAnswer(answer, version);
}

bool SetReceiverMode(zrUsbReader& reader, bool local, float latitude, float longitude, const CommandLog& log)
{
    auto say = [&log](const char* line) {
        // Calling an empty std::function would throw, so the program log takes over.
        if (log)
            log(line);
        else
            LogMessage(line);
    };
    // Local mode needs a real position. Both values must be within 0.00001 degrees of zero to be
    // refused, so a place on the equator at longitude 10 passes. Global mode skips the test, and a
    // refusal sends nothing.
    if (local && std::fabs(latitude) < 1e-5f && std::fabs(longitude) < 1e-5f)
    {
        say("Changing reciever mode problem. Position of lat:0, long:0.");
        return false;
    }
    const std::string command = ComposeLocationCommand(local, latitude, longitude);
    const int wanted = local ? 1 : 0;
    const bool confirmed = AwaitCommandAnswer(reader.m_link, command, {}, [&](const char* line) {
        if (!BeginsWith(line, kStatusAnswerPrefix))
            return LineVerdict::NotAnAnswer;
        // The mode: after the next two commas, up to the following one.
        std::string rest(line + std::strlen(kStatusAnswerPrefix));
        // Counted in the whole line this is field 4, right behind the version that
        // AskFirmwareVersion reads from field 3.
        std::string mode = CommaField(rest, 2);
        // This names the requested mode; whether the receiver took it is decided below.
        say(local ? "Local Mode" : "Global Mode");
        int number = 0;
        // Only the leading digits count, so characters behind the mode number do no harm.
        if (!ReadLeadingNumber(mode.c_str(), number))
        {
            say("Changing reciever mode problem. Invalid responce.");
            return LineVerdict::Answered;
        }
        if (number == wanted)
        {
            say(local ? "Changing reciever mode. Switched to Local Mode."
                      : "Changing reciever mode. Switched to Global Mode.");
            return LineVerdict::Done;
        }
        say("Changing reciever mode problem. Responded with wrong mode.");
        // A readable answer with the other mode is no confirmation, so it is reported as Answered,
        // not Done.
        return LineVerdict::Answered;
    });
    // A holder told to stop (the program is ending) leaves without a verdict.
    if (!confirmed && !reader.m_link.StopRequested())
        say("Changing reciever problem. Could not change modes.");
    return confirmed;
}
