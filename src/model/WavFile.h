// A PCM wave file read and checked into its sample format and frames.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <vector>

// The sound as the audio output takes it: interleaved frames, little-endian samples.
struct WavData
{
    uint16_t m_channels = 0;
    uint32_t m_sampleRate = 0;
    uint16_t m_bitsPerSample = 0;   // 8 (unsigned), 16, 24 (packed) or 32 (signed)
    uint16_t m_blockAlign = 0;      // bytes per frame
    std::vector<uint8_t> m_samples; // whole frames only

    size_t FrameCount() const { return m_blockAlign ? m_samples.size() / m_blockAlign : 0; }
};

namespace WavFile
{

// Files above this size are refused rather than read into memory.
constexpr size_t kMaxFileBytes = 64u * 1024u * 1024u;

// Checks the RIFF/WAVE header, the "fmt " chunk (PCM, 1 to 8 channels, 8/16/24/32
// bits, consistent block align and byte rate, a sane rate) and the "data" chunk
// (inside the file, at least one frame). false, with the reason, for anything else.
bool Parse(const uint8_t* bytes, size_t size, WavData& out, wxString* reason = nullptr);
bool Load(const wxString& path, WavData& out, wxString* reason = nullptr);

} // namespace WavFile
