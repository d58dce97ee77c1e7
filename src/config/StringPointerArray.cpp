// Arrays of owned string pointers and of owned airport pointers, with their clean-up helpers.
#include "config/StringPointerArray.h"

void DeleteStringPointers(StringPointerArray& strings)
{
    for (auto*& s : strings)
    {
        delete s;
        s = nullptr;
    }
}

void RemoveStringPointerAt(StringPointerArray& strings, size_t index)
{
    if (index >= strings.size())
        return;
    delete strings[index];
    strings.erase(strings.begin() + static_cast<std::ptrdiff_t>(index));
}

void DeleteAirportRecords(AirportRecordArray& airports)
{
    for (auto*& airport : airports)
    {
        delete airport;
        airport = nullptr;
    }
}
