// A PCM wave file read and checked into its sample format and frames.
#include "model/WavFile.h"

#include <cstdio>
#include <cstring>

namespace WavFile
{

namespace
{

// Reads a wave file into memory and accepts it only when its header, format and sizes agree with
// each other. Load collects the bytes up to a size limit and hands them to Parse, which walks the
// chunks, checks the format fields as it meets them and copies the samples once the walk is over.
// Both empty the output first and leave through Fail on an error, so a failed call yields no
// samples, though format fields already read may remain set.
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by the KSDATAFORMAT_SUBTYPE GUIDs after their first two bytes.
constexpr uint8_t kSubtypeTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Lets a check set its reason and return false in one statement; the reason is optional and may be
// null.
bool Fail(wxString* reason, const char* text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

bool Parse(const uint8_t* bytes, size_t size, WavData& out, wxString* reason)
{
    out = WavData();
    if (!bytes || size < 12)
        return Fail(reason, "too short for a wave header");
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return Fail(reason, "not a RIFF WAVE file");
    // The stored size leaves out the first 8 bytes. The sum is 64-bit so that a size near 2^32
    // cannot wrap and pass the test. Bytes after riffEnd are ignored, and an end below 12 would
    // not even cover the "WAVE" tag.
    const uint64_t riffEnd = 8ull + U32(bytes + 4);
    if (riffEnd > size || riffEnd < 12)
        return Fail(reason, "RIFF size does not fit the file");

    bool haveFormat = false;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    uint64_t pos = 12;
    // Each chunk is at least 8 bytes, so the walk ends within size / 8 steps.
    while (pos + 8 <= riffEnd)
    {
        const uint8_t* chunk = bytes + pos;
        const uint32_t chunkSize = U32(chunk + 4);
        // Also 64-bit, for the same reason. Once this end is checked, the body can be read up to
        // chunkSize without leaving the buffer.
        const uint64_t bodyEnd = pos + 8 + chunkSize;
        if (bodyEnd > riffEnd)
            return Fail(reason, "a chunk runs past the end of the file");
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0)
        {
            if (haveFormat)
                return Fail(reason, "two format chunks");
            if (chunkSize < 16)
                return Fail(reason, "format chunk too short");
            uint16_t tag = U16(body);
            if (tag == kFormatExtensible)
            {
                if (chunkSize < 40 || U16(body + 16) < 22)
                    return Fail(reason, "extensible format chunk too short");
                // The extensible form keeps the real format in a 16-byte GUID at offset 24: two
                // bytes of format tag, then the fixed tail. That is why the chunk must have 40
                // bytes.
                if (U16(body + 24) != kFormatPcm || std::memcmp(body + 26, kSubtypeTail, 14) != 0)
                    return Fail(reason, "not PCM samples");
            }
            else if (tag != kFormatPcm)
            {
                return Fail(reason, "not PCM samples");
            }
            out.m_channels = U16(body + 2);
            out.m_sampleRate = U32(body + 4);
            const uint32_t byteRate = U32(body + 8);
            out.m_blockAlign = U16(body + 12);
            out.m_bitsPerSample = U16(body + 14);
            if (out.m_channels < 1 || out.m_channels > 8)
                return Fail(reason, "unsupported channel count");
            if (out.m_bitsPerSample != 8 && out.m_bitsPerSample != 16 && out.m_bitsPerSample != 24 &&
                out.m_bitsPerSample != 32)
                return Fail(reason, "unsupported sample size");
            if (out.m_sampleRate < 1000 || out.m_sampleRate > 384000)
                return Fail(reason, "unsupported sample rate");
            // The fields must agree because later code steps through the samples by block align.
            // 16-bit stereo at 44100 Hz needs a block align of 2 * 2 = 4 and a byte rate of
            // 176400.
            if (out.m_blockAlign != out.m_channels * (out.m_bitsPerSample / 8))
                return Fail(reason, "block align does not match the format");
            if (byteRate != static_cast<uint64_t>(out.m_sampleRate) * out.m_blockAlign)
                return Fail(reason, "byte rate does not match the format");
            haveFormat = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0 && !data)
        {
            // Only the position is kept here, so the data chunk may come before the format chunk.
            // A second data chunk is skipped like an unknown one.
            data = body;
            dataSize = chunkSize;
        }
        // A 5-byte body starting at 20 ends at 25, and the next chunk starts at 26. A missing pad
        // byte after the last chunk does no harm, as the loop just ends.
        pos = bodyEnd + (chunkSize & 1u); // chunks are padded to an even size
    }
    // This test must come before the remainder below: only an accepted format guarantees a block
    // align other than zero.
    if (!haveFormat)
        return Fail(reason, "no format chunk");
    if (!data)
        return Fail(reason, "no data chunk");
    // A trailing partial frame cannot be played; it is dropped.
    const size_t usable = dataSize - dataSize % out.m_blockAlign;
    if (usable == 0)
        return Fail(reason, "no samples");
    out.m_samples.assign(data, data + usable);
    return true;
}

bool Load(const wxString& path, WavData& out, wxString* reason)
{
    out = WavData();
    FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
        return Fail(reason, "cannot open the file");
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t n;
    bool tooLarge = false;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
    {
        // Checked before the insert, so the vector never holds more than the limit; a file of
        // exactly that size still passes.
        if (bytes.size() + n > kMaxFileBytes)
        {
            tooLarge = true;
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    // fread returns 0 at the end of the file and on an error alike, so the stream is asked which
    // it was before it is closed.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge)
        return Fail(reason, "file too large");
    if (readError)
        return Fail(reason, "cannot read the file");
    return Parse(bytes.data(), bytes.size(), out, reason);
}

} // namespace WavFile
