/*
 * Holds the backend's root address and joins request paths to it. The host comes from the launch
 * options on first use unless SetApiHost has set one, and a mutex guards it.
 */
#include "Vorn.Runtime/Backend/ServerConst.h"

#include "Engine/LaunchOptions.h"
#include "Engine/Net/UrlRules.h"
#include "Vorn.Runtime/Log/Log.h"

#include <mutex>
#include <optional>

namespace Vorn
{
namespace
{
constexpr const char* TAG = "SDK";

std::mutex gMutex;
// No value means not decided yet; an empty string means decided, with no usable host.
std::optional<std::string> gHost;

std::string Checked(std::string_view host)
{
    if (host.empty())
        return {};
    std::string root(host);
    if (root.back() != '/')
        root += '/';
    std::string reason;
    if (!Engine::UrlRules::CheckServerUrl(root, reason))
    {
        Log::E(TAG, "the backend host {0} is not used: {1}", Engine::UrlRules::ForLog(root), reason);
        return {};
    }
    return root;
}
} // namespace

std::string ServerConst::API_HOST()
{
    std::lock_guard lock(gMutex);
    if (!gHost)
        gHost = Checked(Engine::LaunchOptions::Current().contentHost);
    return *gHost;
}

bool ServerConst::SetApiHost(std::string_view host)
{
    std::string checked = Checked(host);
    std::lock_guard lock(gMutex);
    // A refused host also replaces the earlier one, leaving none. Passing an empty host clears it
    // on purpose and returns true.
    gHost = checked;
    return !checked.empty() || host.empty();
}

void ServerConst::Reset()
{
    std::lock_guard lock(gMutex);
    gHost.reset();
}

std::string ServerConst::GetFullUrl(std::string_view path)
{
    // The host already ends in a slash, so one leading slash is dropped to avoid a double one.
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    return API_HOST() + std::string(path);
}
} // namespace Vorn
