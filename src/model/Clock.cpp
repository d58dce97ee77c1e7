// The model's clock: "now" in whole seconds since 1970, which tests can set.
#include "model/Clock.h"

#include <atomic>
#include <ctime>
#include <wx/datetime.h>

namespace
{
std::atomic<bool> g_clockSet{false};
std::atomic<int64_t> g_clockValue{0};
} // namespace

namespace Clock
{

int64_t Now()
{
    if (g_clockSet.load())
        return g_clockValue.load();
    return static_cast<int64_t>(std::time(nullptr));
}

void Set(int64_t seconds)
{
    g_clockValue.store(seconds);
    g_clockSet.store(true);
}

void Advance(int64_t seconds)
{
    Set(Now() + seconds);
}

void Reset()
{
    g_clockSet.store(false);
}

wxString FormatLocal(int64_t seconds, const char* format)
{
    return wxDateTime(static_cast<time_t>(seconds)).Format(format, wxDateTime::Local);
}

} // namespace Clock
