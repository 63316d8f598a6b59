#pragma once

#include <string>
#include <string_view>

namespace Engine
{
// What the game accepts as a server address (downloads, remote values, collectors), and how an
// address appears in a log line.
class UrlRules
{
public:
    // Scheme, host, port and path: user information, query and fragment are left out, because a
    // query may carry an access token ("...?alt=media&token=...").
    static std::string ForLog(std::string_view url);
    // The host in lower case, without brackets or port; empty when the text is no address.
    static std::string Host(std::string_view url);
    // localhost, 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);
    // https anywhere; plain http only to a loopback host (the local content server); nothing
    // else. False with the reason otherwise.
    static bool CheckServerUrl(std::string_view url, std::string& reason);
};
} // namespace Engine
