// ReceiverReconnection: one reconnection of the receiver on a thread of its own, while the window goes on.
#include "session/ReceiverReconnection.h"

#include <utility>

#include "receiver/zrUsbReader.h"

ReceiverReconnection::ReceiverReconnection(zrUsbReader& reader, ReconnectSettings settings)
    : m_reader(reader), m_settings(std::move(settings))
{
    m_reader.LendLink();
    m_reader.m_link.SetStopFlag(&StopFlag());
    m_running = true;
    Start([this] { m_outcome = m_reader.RunReconnection(m_settings); }, m_running);
}

ReceiverReconnection::~ReceiverReconnection()
{
    Stop();
    m_reader.m_link.SetStopFlag(nullptr);
}
