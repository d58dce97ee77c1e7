// PortNumberText: reads the COM port number that the user types into the port dialog.
#include "receiver/PortNumberText.h"

int ReadPortNumberText(const wxString& text)
{
    size_t i = 0;
    const size_t length = text.length();
    while (i < length && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == length)
        return 0;
    long long value = 0;
    for (; i < length; ++i)
    {
        const wxUniChar c = text[i];
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (static_cast<int>(c.GetValue()) - '0');
        // Stop before the number can overflow: anything past 32 bits reads as 0.
        if (value > 2147483648LL)
            return 0;
    }
    if (negative)
        value = -value;
    if (value < -2147483648LL || value > 2147483647LL)
        return 0;
    return static_cast<int>(value);
}
