// ReceiverStatusHandler: watches polled status lines and puts a receiver in the wrong mode right.
#pragma once
#include "receiver/ReceiverMessage.h"

class zrUsbReader;

class ReceiverStatusHandler
{
public:
    explicit ReceiverStatusHandler(zrUsbReader* reader) : m_reader(reader) {}

    // For every polled message: a status line of 8 fields or more whose mode is
    // not the configured one makes it send the mode and location again and ask
    // for the live list to be cleared.
    void ReceiverModeCheck(const ReceiverMessage& fields);

    zrUsbReader* m_reader;
};
