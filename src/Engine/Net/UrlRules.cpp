#include "Engine/Net/UrlRules.h"

#include "Platform/Web/WebAddress.h"

namespace Engine
{
std::string UrlRules::ForLog(std::string_view url)
{
    return Platform::WebAddress::ForLog(url);
}

std::string UrlRules::Host(std::string_view url)
{
    return Platform::WebAddress::Host(url);
}

bool UrlRules::IsLoopbackHost(std::string_view host)
{
    return Platform::WebAddress::IsLoopbackHost(host);
}

bool UrlRules::CheckServerUrl(std::string_view url, std::string& reason)
{
    return Platform::WebAddress::CheckWebUrl(url, reason);
}
} // namespace Engine
