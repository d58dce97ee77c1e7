// SharedFileList: the sharing server's reply that names the shared files, and which names the program accepts.
#pragma once
#include <string>
#include <vector>

// The names of a reply, in order: every "<br>" becomes a line feed and the text is
// cut at line feeds. A trailing separator adds no empty name; two in a row do.
std::vector<std::string> ParseSharedFileList(const std::string& reply);

// Whether a listed name may be fetched. Names go into a request path, so an empty
// name, "/", "..", a control character or a blank is refused.
bool IsAcceptableSharedFileName(const std::string& name);

// The name made fit for one log line: control characters and bytes above 126 as \xNN.
std::string PrintableSharedFileName(const std::string& name);
