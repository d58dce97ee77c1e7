// HexCodeEntry: the check of the six-digit hex code that "Add New Aircraft" asks for.
#pragma once
#include <wx/string.h>

class HexCodeEntry
{
public:
    enum class Result
    {
        Ok,
        WrongSize,
        InvalidCharacter,
    };
    static const char* const kDialogTitle;
    static const char* const kWrongSizeText;
    static const char* const kInvalidCharacterText;

    // Upper-cases the typed text into code; Ok when it is exactly six characters of
    // 0-9 and A-F. Blanks count as characters.
    static Result Check(const wxString& typed, wxString& code);
    // The message for a refused code; empty for Ok.
    static wxString MessageFor(Result result);
};
