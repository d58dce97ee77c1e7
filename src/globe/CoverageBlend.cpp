// CoverageBlend: blending a glyph's coverage of one colour into premultiplied pixels, as source over.
#include "globe/CoverageBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SKYLOOM_BLEND_AVX2 1
#endif

namespace
{

#if defined(__SSE2__)
// Each 16-bit lane: lane x factor / 255, rounded to nearest (every step fits 16 bits:
// 255 x 255 + 128 + 254 < 65536).
inline __m128i ScaleLanes(__m128i lanes, __m128i factor)
{
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(lanes, factor), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

} // namespace

#if defined(__SSE2__)
namespace
{

// Four pixels at p with the coverage at c.
inline void BlendFour(uint32_t* p, const unsigned char* c, __m128i source)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    uint32_t four = 0;
    std::memcpy(&four, c, 4);
    // Each pixel's coverage in all four of its channels' lanes.
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);
    const __m128i aLow = _mm_unpacklo_epi8(a, zero);
    const __m128i aHigh = _mm_unpackhi_epi8(a, zero);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i low =
        _mm_add_epi16(ScaleLanes(source, aLow), ScaleLanes(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow)));
    const __m128i high = _mm_add_epi16(ScaleLanes(source, aHigh),
                                       ScaleLanes(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHigh)));
    // Every lane is at most 255: the packing saturates nothing.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
}

// The colour's four channels for two pixels, one per 16-bit lane.
inline __m128i SourceLanes(uint32_t colour)
{
    return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
}

} // namespace
#endif

void BlendCoverageRun(uint32_t* pixels, const unsigned char* coverage, int count, uint32_t colour)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i source = SourceLanes(colour);
    for (; i + 4 <= count; i += 4)
        BlendFour(pixels + i, coverage + i, source);
#endif
    for (; i < count; ++i)
        if (coverage[i] != 0)
            pixels[i] = BlendCoveragePixel(pixels[i], coverage[i], colour);
}

#if defined(SKYLOOM_BLEND_AVX2)
namespace
{

__attribute__((target("avx2"))) inline __m256i ScaleLanes256(__m256i lanes, __m256i factor)
{
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(lanes, factor), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Eight pixels at a time, on processors with 256-bit integer arithmetic (checked at
// run time): the same lane arithmetic as BlendFour.
__attribute__((target("avx2"))) void BlendEights(uint32_t* pixels, std::ptrdiff_t pixelStep,
                                                 const unsigned char* coverage, std::ptrdiff_t coverageStep, int rows,
                                                 int eights, uint32_t colour)
{
    const __m256i source = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(colour)));
    const __m256i full = _mm256_set1_epi16(255);
    // Each pixel's coverage spread over its four channels.
    const __m128i spreadLow = _mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
    const __m128i spreadHigh = _mm_setr_epi8(4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
    for (int r = 0; r < rows; ++r, pixels += pixelStep, coverage += coverageStep)
        for (int e = 0; e < eights; ++e)
        {
            uint32_t* p = pixels + 8 * e;
            const __m128i c = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage + 8 * e));
            const __m256i aLow = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(c, spreadLow));
            const __m256i aHigh = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(c, spreadHigh));
            const __m256i dLow = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            const __m256i dHigh = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4)));
            const __m256i low =
                _mm256_add_epi16(ScaleLanes256(source, aLow), ScaleLanes256(dLow, _mm256_sub_epi16(full, aLow)));
            const __m256i high =
                _mm256_add_epi16(ScaleLanes256(source, aHigh), ScaleLanes256(dHigh, _mm256_sub_epi16(full, aHigh)));
            // Packing works within each 128-bit half: put the pixels back in order.
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), packed);
        }
}

bool HasAvx2()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return has;
}

} // namespace
#endif

void BlendCoverageBlock(uint32_t* pixels, std::ptrdiff_t pixelStep, const unsigned char* coverage,
                        std::ptrdiff_t coverageStep, int rows, int eights, uint32_t colour)
{
#if defined(SKYLOOM_BLEND_AVX2)
    if (HasAvx2())
    {
        BlendEights(pixels, pixelStep, coverage, coverageStep, rows, eights, colour);
        return;
    }
#endif
    for (int r = 0; r < rows; ++r, pixels += pixelStep, coverage += coverageStep)
        BlendCoverageRun(pixels, coverage, 8 * eights, colour);
}
