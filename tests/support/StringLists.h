// Test support: a framework string array written as a list of texts.
#pragma once
#include <wx/arrstr.h>
#include <initializer_list>

inline wxArrayString MakeStrings(std::initializer_list<const char*> texts)
{
    wxArrayString list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}
