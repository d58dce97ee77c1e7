// SharedFileList: the sharing server's reply that names the shared files, and which names the program accepts.
#include "net/SharedFileList.h"

#include <cstdio>

// Cuts the sharing server's reply into names, judges whether a name may enter a request path, and
// renders a refused one for the log. Parsing does not filter: an empty name from doubled
// separators, or a carriage return left at a name's end, stays in the list until
// IsAcceptableSharedFileName refuses it.
std::vector<std::string> ParseSharedFileList(const std::string& reply)
{
    std::string text;
    text.reserve(reply.size());
    for (size_t i = 0; i < reply.size();)
    {
        if (reply.compare(i, 4, "<br>") == 0)
        {
            text += '\n';
            i += 4;
        }
        else
        {
            text += reply[i++];
        }
    }

    std::vector<std::string> names;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
        {
            names.push_back(text.substr(start));
            break;
        }
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool IsAcceptableSharedFileName(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return false;
    // Unsigned, so that bytes from 0x80 up pass here instead of counting as negative and so below
    // the blank; HttpClient::Escape encodes names for the request.
    for (unsigned char c : name)
        if (c <= ' ' || c == 0x7F)
            return false;
    return true;
}

std::string PrintableSharedFileName(const std::string& name)
{
    std::string out;
    for (unsigned char c : name)
    {
        if (c < ' ' || c > '~')
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
        else
        {
            out += static_cast<char>(c);
        }
    }
    return out;
}
