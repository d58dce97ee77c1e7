// The model's clock: "now" in whole seconds since 1970, which tests can set.
#pragma once
#include <wx/string.h>
#include <cstdint>

namespace Clock
{

// Seconds since 1970-01-01 UTC; the set time while one is set, else the system time.
int64_t Now();
// Makes Now() return this value until Reset().
void Set(int64_t seconds);
// Moves a set clock on; on the system clock it sets now plus the step.
void Advance(int64_t seconds);
// Back to the system clock.
void Reset();
// Seconds since 1970 as local time text, "%Y-%m-%d %H:%M:%S" unless told otherwise.
wxString FormatLocal(int64_t seconds, const char* format = "%Y-%m-%d %H:%M:%S");

} // namespace Clock
