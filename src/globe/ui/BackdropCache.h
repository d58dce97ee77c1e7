// BackdropCache: the star box and the globe as the last frame drew them, colour and depth, put back in one copy while the camera stays still.
#pragma once
#include <array>
#include <cstdint>

#include "globe/ui/GlMatrices.h"

// The star box and the textured globe cover every pixel of the view and cost a
// software renderer most of a frame (every pixel filtered from the tiles), yet they
// change only when the camera or the view's size does. Traffic moves them not at
// all. After a frame has drawn them, the cache copies the window's colour and depth
// into an off-screen buffer of its own; a later frame with the same matrices and
// viewport copies them back instead of drawing them again. The copy is exact (same
// pixels, same depths), so the layers drawn after see what they would have seen.
//
// The copy is kept, where the driver offers one, in an off-screen drawable of the
// window's own pixel format (a GLX pbuffer made from the context's configuration):
// between buffers of one format a software renderer copies the bytes as they are.
// Buffers of a framebuffer object are the fallback; their formats are the driver's
// choice, and a software renderer copies between formats that differ through a
// shader run over every pixel, colour and depth each (about 5 ms of processor time
// each for a 1000 x 800 view on Mesa's llvmpipe, against 0.25 ms for both copied
// as bytes).
//
// Needs the framebuffer-object and blit entry points (looked up at the first use);
// without them, or when a copy fails, nothing is cached and every frame draws.
// Belongs to the view's OpenGL context: Release frees it there.
class BackdropCache
{
public:
    BackdropCache() = default;
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // What the backdrop is drawn with: the matrices and the viewport. (A globe
    // compiled again is drawn, and stored, whatever the key.)
    struct Key
    {
        std::array<double, 32> matrices{};
        std::array<int, 4> viewport{};
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const GlMatrices& matrices);

    // Copies the stored backdrop into the window when it was stored with this key;
    // false (nothing done) otherwise.
    bool Restore(const Key& key);
    // Whether this frame's backdrop was put back; asked once, by the layer after the
    // first.
    bool TakeRestored()
    {
        const bool restored = m_restoredNow;
        m_restoredNow = false;
        return restored;
    }
    // Copies the window's colour and depth over the viewport into the cache, stored
    // with the key.
    void Store(const Key& key);
    // The next Restore draws nothing: the backdrop must be drawn afresh.
    void Forget() { m_valid = false; }
    // Frees the buffers (the context must be current).
    void Release();

    // Where the copy is kept.
    enum class Storage
    {
        NotKept,
        SameFormatDrawable,
        FramebufferObject,
    };
    Storage Kept() const { return m_storage; }
    // False keeps the copy in framebuffer-object buffers (for tests of that road);
    // takes effect at the next store.
    void AllowSameFormatDrawable(bool allow)
    {
        m_allowDrawable = allow;
        Release();
    }

    // Frames whose backdrop was put back rather than drawn (for tests).
    uint64_t Restores() const { return m_restores; }
    // False once the driver has shown that it cannot copy (for tests and logs).
    bool Usable() const { return m_usable; }

private:
    bool EnsureEntryPoints();
    bool EnsureBuffers(int width, int height);
    bool MakeDrawable(int width, int height);
    bool MakeFramebuffer(int width, int height);
    // Copies the viewport's backdrop out of the window (store) or back into it.
    // False when the off-screen drawable could not be made current (nothing copied).
    bool Copy(bool intoWindow, const Key& key);
    // Gives up the off-screen drawable for framebuffer objects.
    void DropDrawable();
    // The cache holds the viewport from its corner; the window holds it in place.
    void Blit(unsigned int readFramebuffer, unsigned int drawFramebuffer, bool intoWindow, const Key& key,
              unsigned int mask);

    bool m_looked = false;
    bool m_usable = true;
    bool m_valid = false;
    bool m_restoredNow = false;
    bool m_allowDrawable = true;
    Storage m_storage = Storage::NotKept;
    Storage m_loggedStorage = Storage::NotKept;
    Key m_key;
    // The off-screen drawable (an X id) and its display, when the copy is kept there.
    void* m_display = nullptr;
    unsigned long m_drawable = 0;
    unsigned int m_drawableMask = 0;
    unsigned int m_framebuffer = 0;
    unsigned int m_colour = 0;
    unsigned int m_depth = 0;
    int m_width = 0;
    int m_height = 0;
    uint64_t m_restores = 0;
};
