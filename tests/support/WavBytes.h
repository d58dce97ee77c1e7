// Test support: the bytes of a canonical PCM wave file (44-byte header, then the samples).
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

inline void PutLittle16(std::string& s, size_t at, uint16_t v)
{
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8);
}

inline void PutLittle32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// fmt at 12, data header at 36, samples at 44 (byte i of the samples is i * 7).
inline std::string MakeWav(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t frames)
{
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    const uint32_t dataBytes = frames * align;
    std::string s(44 + dataBytes, '\0');
    std::memcpy(&s[0], "RIFF", 4);
    PutLittle32(s, 4, 36 + dataBytes);
    std::memcpy(&s[8], "WAVEfmt ", 8);
    PutLittle32(s, 16, 16);
    PutLittle16(s, 20, 1);
    PutLittle16(s, 22, channels);
    PutLittle32(s, 24, rate);
    PutLittle32(s, 28, rate * align);
    PutLittle16(s, 32, align);
    PutLittle16(s, 34, bits);
    std::memcpy(&s[36], "data", 4);
    PutLittle32(s, 40, dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i)
        s[44 + i] = static_cast<char>(i * 7);
    return s;
}
