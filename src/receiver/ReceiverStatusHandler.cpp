// ReceiverStatusHandler: watches polled status lines and puts a receiver in the wrong mode right.
#include "receiver/ReceiverStatusHandler.h"

#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "receiver/ReceiverCommands.h"
#include "receiver/zrUsbReader.h"

void ReceiverStatusHandler::ReceiverModeCheck(const ReceiverMessage& fields)
{
    if (fields.GetCount() < 8 || !IsTagNoCase(fields[0], "$!KVZTSTA") || g_globalConfig == nullptr)
        return;
    int reported = 0;
    ReadLeadingNumber(fields[4].ToStdString(wxConvISO8859_1).c_str(), reported);
    // Any mode other than 0 is sent as local (1), so that is what the receiver
    // reports back; comparing with the stored value itself would find every
    // status line wrong for a stored 2 and clear the list each time.
    const bool local = g_globalConfig->ReceiverMode != 0;
    if (reported == (local ? 1 : 0))
        return;
    LogMessage("Wrong mode, uploading correct mode.");
    float latitude, longitude;
    if (!GetReceiverLocation(latitude, longitude))
    {
        LogMessage("Error: Could not get receiver location.");
        LogMessage("Please make sure one is defined in the locations manager.");
        return;
    }
    if (m_reader != nullptr)
        SetReceiverMode(*m_reader, local, latitude, longitude);
    g_globalConfig->m_clearAircraftList = true;
}
