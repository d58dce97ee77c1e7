// GlRenderFence: whether the renderer has done the drawing commands issued so far, asked without waiting.
#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

#include <chrono>

// A software renderer draws on threads of its own once the commands reach it, and a
// read of what it drew (the depth under the labels) or the swap that shows it waits
// for all of it. On a loaded machine those threads get the processor late and that
// wait runs to a hundred milliseconds and more, in which the window answers nothing.
// A frame drawn over several turns of the event loop places a fence before such a
// read and gives the loop its turns until the renderer has passed the fence; the read
// then finds the drawing done.
class GlRenderFence
{
public:
    // Looks up the sync entry points, with the view's context current. Without them
    // every fence counts as passed at once.
    static void Load();
    static bool Available();

    // Past this the fence counts as passed and the read waits as it would without one:
    // a driver that never signals costs a slow frame, not a frame that never ends.
    static constexpr std::chrono::milliseconds kLongestWait{500};

    // Places the fence after the commands issued so far and hands those to the renderer
    // (a fence already placed is let go first). Nothing without sync support.
    void Place();
    // True once the renderer has done the commands before the fence, and also with no
    // fence placed, without sync support, after kLongestWait or when the driver fails
    // the test; the fence is let go when it answers true.
    bool Passed();
    bool Placed() const { return m_sync != nullptr; }

private:
    void Release();

    GLsync m_sync = nullptr;
    std::chrono::steady_clock::time_point m_placedAt;
};
