// ReceiverLineQueue: the converted receiver lines waiting to be handed out, oldest first, as the receiver's bytes.
#include "receiver/ReceiverLineQueue.h"

#include <algorithm>

void ReceiverLineQueue::Add(std::string_view line)
{
    if (m_count == m_slots.size())
    {
        // Full: the oldest line moves to the front, and the ring doubles behind it.
        std::rotate(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_head), m_slots.end());
        m_head = 0;
        m_slots.resize(std::max<size_t>(64, m_slots.size() * 2));
    }
    m_slots[(m_head + m_count) % m_slots.size()].assign(line);
    ++m_count;
}

void ReceiverLineQueue::Clear()
{
    m_head = 0;
    m_count = 0;
    if (m_slots.size() > kSlotsKept)
        std::vector<std::string>().swap(m_slots);
}

void ReceiverLineQueue::Pop()
{
    m_head = (m_head + 1) % m_slots.size();
    if (--m_count == 0)
        Clear();
}
