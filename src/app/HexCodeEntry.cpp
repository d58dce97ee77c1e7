// HexCodeEntry: the check of the six-digit hex code that "Add New Aircraft" asks for.
#include "app/HexCodeEntry.h"

// Judges a typed aircraft code and supplies the words for a refusal: the result of the check is
// what selects the message.
const char* const HexCodeEntry::kDialogTitle = "Enter hex code to add";
const char* const HexCodeEntry::kWrongSizeText =
    "Wrong size.\n\n This needs to be a 6 letters long hex code (0-9 A-F) e.g. 2F35E9.";
const char* const HexCodeEntry::kInvalidCharacterText =
    "Invalid character.\n\n This needs to be a 6 letters long hex code (0-9 A-F) e.g. 2F35E9.";

HexCodeEntry::Result HexCodeEntry::Check(const wxString& typed, wxString& code)
{
    // Written before any test, so the caller receives the upper-cased text even when it is
    // refused.
    code = typed.Upper();
    // Length is tested first, so "2G" is reported as a wrong size, while "2G35E9" reaches the
    // character test.
    if (code.length() != 6)
        return Result::WrongSize;
    for (wxUniChar c : code)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return Result::InvalidCharacter;
    return Result::Ok;
}

wxString HexCodeEntry::MessageFor(Result result)
{
    switch (result)
    {
    case Result::WrongSize: return kWrongSizeText;
    case Result::InvalidCharacter: return kInvalidCharacterText;
    case Result::Ok: break;
    }
    return wxString();
}
