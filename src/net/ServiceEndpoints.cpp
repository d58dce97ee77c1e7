// ServiceEndpoints: the addresses of the web services the program talks to.
#include "net/ServiceEndpoints.h"

#include <cstdlib>

std::string GetServiceEndpoint(ServiceEndpoint which)
{
    const char* variable = "SKYLOOM_UPDATE_URL";
    const char* builtIn = "http://update.skyloom.invalid";
    switch (which)
    {
    case ServiceEndpoint::Update: break;
    case ServiceEndpoint::Sharing:
        variable = "SKYLOOM_SHARING_URL";
        builtIn = "http://sharing.skyloom.invalid";
        break;
    case ServiceEndpoint::Photo:
        variable = "SKYLOOM_PHOTO_URL";
        builtIn = "http://photos.skyloom.invalid";
        break;
    }
    const char* value = std::getenv(variable);
    std::string address = (value && *value) ? value : builtIn;
    // Callers add paths that begin with "/".
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}
