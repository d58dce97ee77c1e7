// MsgField: the fields of an "MSG," record by their number in the port-30003 layout, and where each lies in a ReceiverMessage.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Numbered from 1, as the published layout counts them. The reader's line has one
// field more than the layout (Extra); feed clients get the 22 fields of the layout.
enum class MsgField : int
{
    MessageType = 1, // "MSG"
    TransmissionType,
    SessionId,  // "0"; left out of a ReceiverMessage
    AircraftId, // "0"; left out of a ReceiverMessage
    HexIdent,   // the 24-bit address, upper-case hex
    FlightId,   // "0"; left out of a ReceiverMessage
    DateGenerated,
    TimeGenerated,
    DateLogged,
    TimeLogged,
    Callsign,
    Altitude,
    GroundSpeed,
    Track,
    Latitude,
    Longitude,
    VerticalRate,
    Squawk,
    Alert,
    Emergency,
    Spi,
    IsOnGround,
    Extra // the receiver's own value (the estimated distance); not sent to feed clients
};

constexpr int kMsgLineFieldCount = static_cast<int>(MsgField::Extra);      // 23, the reader's line
constexpr int kMsgFeedFieldCount = static_cast<int>(MsgField::IsOnGround); // 22, the feed copy
constexpr size_t kNotInMessage = SIZE_MAX;

// The index of a field in the line split at its commas.
constexpr size_t LineIndex(MsgField field)
{
    return static_cast<size_t>(field) - 1;
}

// The three ids that the reader removes before it hands a record on.
constexpr bool IsLeftOutOfMessage(MsgField field)
{
    return field == MsgField::SessionId || field == MsgField::AircraftId || field == MsgField::FlightId;
}

// The index of a field in a ReceiverMessage: its line index less the ids in front
// of it (the callsign, field 11, lies at 7). kNotInMessage for the ids themselves.
constexpr size_t MessageIndex(MsgField field)
{
    if (IsLeftOutOfMessage(field))
        return kNotInMessage;
    size_t index = LineIndex(field);
    for (MsgField id : {MsgField::SessionId, MsgField::AircraftId, MsgField::FlightId})
        if (field > id)
            --index;
    return index;
}

// MessageIndex of every field by its number, worked out at compile time: the lists
// look up several fields of every message.
inline constexpr std::array<size_t, kMsgLineFieldCount + 1> kMessageIndexes = [] {
    std::array<size_t, kMsgLineFieldCount + 1> indexes{};
    indexes[0] = kNotInMessage;
    for (int number = 1; number <= kMsgLineFieldCount; ++number)
        indexes[static_cast<size_t>(number)] = MessageIndex(static_cast<MsgField>(number));
    return indexes;
}();

// The fields of a ReceiverMessage made from a whole line: 20.
constexpr size_t kMessageFieldCount = MessageIndex(MsgField::Extra) + 1;
