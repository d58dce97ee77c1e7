// zrConnectionReader: the receiver reader interface that the session polls.
#pragma once
#include "receiver/ReceiverMessage.h"

class zrConnectionReader
{
public:
    // Readers are owned and deleted through this interface.
    virtual ~zrConnectionReader() = default;

    // The next queued message, or, with an empty queue, reads and converts the
    // waiting lines and returns an empty message.
    virtual ReceiverMessage ReadMessage() = 0;
    // Whether the last ReadMessage returned a queued message.
    virtual bool MoreMessages() = 0;
    // Reads and converts the lines waiting on the port into the queue without
    // handing any out, so that the port is emptied more often than it is polled.
    virtual void ReadWaitingLines() {}
    // Whether the receiver is still there.
    virtual bool IsReceiving() = 0;
    // Finds, reopens and re-initialises the receiver.
    virtual bool Reconnect() = 0;
};
