// ReceiverLineQueue: the converted receiver lines waiting to be handed out, oldest first, as the receiver's bytes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Taking the oldest must not move the rest: at a busy site one poll drains thousands
// of lines, and a queue that shifts on every take falls behind the receiver for good.
// The lines stay bytes until they are split into a message, and their slots keep
// their buffers, so a steady stream of lines allocates nothing.
class ReceiverLineQueue
{
public:
    void Add(std::string_view line);
    bool IsEmpty() const { return m_count == 0; }
    size_t GetCount() const { return m_count; }
    void Clear();
    // The oldest line; the queue must not be empty. Valid until the next change.
    const std::string& Front() const { return m_slots[m_head]; }
    // Removes the oldest line; the queue must not be empty.
    void Pop();

private:
    // A queue that has held more lines than this gives their memory back when it
    // empties: a burst must not keep it for the rest of the run.
    static constexpr size_t kSlotsKept = 4096;

    // A ring: m_count lines from m_head on, wrapping at the end.
    std::vector<std::string> m_slots;
    size_t m_head = 0;
    size_t m_count = 0;
};
