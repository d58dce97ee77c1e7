// GrowingArray: one contiguous array of plain values that grows by moving its pages, never by copying what it holds.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include <sys/mman.h>

// A frame's lines and vertices are kept from frame to frame and grow with the trails
// over a session, to hundreds of thousands. A std::vector that outgrows its room
// copies everything into fresh memory and touches all of it at once: on a loaded
// machine that held the window's thread for a tenth of a second. Here the memory is
// the system's own mapping, which grows in place or is moved page by page without a
// copy; the new pages are touched only as they are filled. What was read through
// data() stays valid until the array next grows.
template <class T>
class GrowingArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    GrowingArray() = default;
    ~GrowingArray() { Release(); }
    GrowingArray(GrowingArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)),
          m_size(std::exchange(other.m_size, 0)),
          m_bytes(std::exchange(other.m_bytes, 0))
    {}
    GrowingArray& operator=(GrowingArray&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_bytes = std::exchange(other.m_bytes, 0);
        }
        return *this;
    }
    GrowingArray(const GrowingArray& other) { append(std::span<const T>(other.data(), other.size())); }
    GrowingArray& operator=(const GrowingArray& other)
    {
        if (this != &other)
        {
            clear();
            append(std::span<const T>(other.data(), other.size()));
        }
        return *this;
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }

    // Empties the array and keeps its room.
    void clear() { m_size = 0; }
    void reserve(size_t count)
    {
        if (count * sizeof(T) > m_bytes)
            Grow(count);
    }
    void push_back(const T& value)
    {
        if ((m_size + 1) * sizeof(T) > m_bytes)
            Grow(m_size + 1);
        m_data[m_size++] = value;
    }
    // The values may not lie in this array: growing may move it.
    void append(std::span<const T> values)
    {
        if (values.empty())
            return;
        reserve(m_size + values.size());
        std::memcpy(static_cast<void*>(m_data + m_size), values.data(), values.size() * sizeof(T));
        m_size += values.size();
    }
    // New values are T{}.
    void resize(size_t count)
    {
        reserve(count);
        for (size_t i = m_size; i < count; ++i)
            m_data[i] = T{};
        m_size = count;
    }

private:
    static constexpr size_t kLeastBytes = 64 * 1024;

    void Grow(size_t count)
    {
        const size_t page = 4096;
        size_t bytes = std::max({(count * sizeof(T) + page - 1) / page * page, 2 * m_bytes, kLeastBytes});
        void* memory = m_data ? mremap(m_data, m_bytes, bytes, MREMAP_MAYMOVE)
                              : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        m_data = static_cast<T*>(memory);
        m_bytes = bytes;
    }
    void Release()
    {
        if (m_data)
            munmap(m_data, m_bytes);
        m_data = nullptr;
        m_size = 0;
        m_bytes = 0;
    }

    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_bytes = 0;
};
