/*
 * Cuts an address into scheme, authority and path by plain text search and builds on that split a
 * shortened form for log lines, the bare host, and a verdict on server addresses. The verdict
 * passes its host through Host before the loopback test, because that test compares lower-case
 * text without brackets or port. No state is kept between calls.
 */
#include "Engine/Net/UrlRules.h"

#include "Engine/EscapeForLog.h"

#include <algorithm>
#include <cctype>

namespace Engine
{
namespace
{
struct UrlParts
{
    std::string scheme;
    // host[:port], user information removed.
    std::string authority;
    std::string path;
};

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool Split(std::string_view url, UrlParts& parts)
{
    size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0)
        return false;
    parts.scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 3);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    parts.authority = std::string(authority);
    if (end != std::string_view::npos && rest[end] == '/')
    {
        std::string_view path = rest.substr(end);
        parts.path = std::string(path.substr(0, path.find_first_of("?#")));
    }
    return !parts.authority.empty();
}
} // namespace

std::string UrlRules::ForLog(std::string_view url)
{
    UrlParts parts;
    if (!Split(url, parts))
        return Engine::EscapeForLog(url.substr(0, url.find_first_of("?#")));
    return Engine::EscapeForLog(parts.scheme + "://" + parts.authority + parts.path);
}

std::string UrlRules::Host(std::string_view url)
{
    UrlParts parts;
    if (!Split(url, parts))
        return {};
    std::string_view authority = parts.authority;
    // Split has refused an empty authority, so front() is valid. Brackets are handled first
    // because an IPv6 host has colons of its own: "[::1]:8080" gives "::1", where a cut at the
    // first colon would leave "[".
    if (authority.front() == '[')
    {
        size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string() : Lower(authority.substr(1, close - 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

bool UrlRules::IsLoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "::1")
        return true;
    // 127.0.0.0/8 written as four decimal parts.
    if (host.substr(0, 4) != "127.")
        return false;
    int parts = 0;
    size_t at = 0;
    // With <= a trailing dot yields an empty last part, so "127.0.0.1." is refused; with < it
    // would pass as four parts.
    while (at <= host.size())
    {
        size_t dot = host.find('.', at);
        std::string_view part =
            host.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
        // std::stoi throws on text without digits and on numbers too large, so the length and
        // digit tests must come before it.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            break;
        at = dot + 1;
    }
    return parts == 4;
}

bool UrlRules::CheckServerUrl(std::string_view url, std::string& reason)
{
    UrlParts parts;
    if (!Split(url, parts))
    {
        reason = "not an address";
        return false;
    }
    if (parts.scheme == "https")
        return true;
    if (parts.scheme != "http")
    {
        reason = "only http and https addresses are allowed";
        return false;
    }
    if (IsLoopbackHost(Host(url)))
        return true;
    reason = "plain http is allowed only to a loopback host";
    return false;
}
} // namespace Engine
