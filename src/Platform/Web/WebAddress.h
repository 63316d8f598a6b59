#pragma once

#include <string>
#include <string_view>

namespace Platform
{
// How the game reads a web address: which ones it accepts, and how one appears in a log line.
class WebAddress
{
public:
    // Scheme, host, port and path: user information, query and fragment are left out, because a
    // query may carry an access token ("...?alt=media&token=...").
    static std::string ForLog(std::string_view url);
    // The scheme in lower case ("https"); empty when the text is no address.
    static std::string Scheme(std::string_view url);
    // The host in lower case, without brackets or port; empty when the text is no address.
    static std::string Host(std::string_view url);
    // localhost, 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);
    // https anywhere; plain http only to a loopback host (the local servers); nothing else.
    // False with the reason otherwise.
    static bool CheckWebUrl(std::string_view url, std::string& reason);
};
} // namespace Platform
