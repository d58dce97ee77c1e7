// ServiceEndpoints: the addresses of the web services the program talks to.
#pragma once
#include <string>

enum class ServiceEndpoint
{
    Update,  // the maker's update-check server
    Sharing, // the position-sharing server
    Photo,   // the aircraft photo site
};

// The base address of a service ("http://host[:port][/prefix]", no trailing
// slash), to which callers add their paths. SKYLOOM_UPDATE_URL,
// SKYLOOM_SHARING_URL and SKYLOOM_PHOTO_URL override the built-in addresses,
// which lie under the reserved ".invalid" domain and so never reach a host.
std::string GetServiceEndpoint(ServiceEndpoint which);
