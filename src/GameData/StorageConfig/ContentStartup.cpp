/*
 * Checks a content host address and, only once it is accepted, hands it to both the cloud
 * constants and the CDN configuration, so a refused address changes neither.
 */
#include "GameData/StorageConfig/ContentStartup.h"

#include "Engine/Net/UrlRules.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Download/CDNConfig.h"
#include "Vorn.Runtime/Log/Log.h"

namespace VornFramework
{
namespace
{
constexpr const char* TAG = "Game";
}

std::optional<std::string> ContentStartup::UseContentHost(const std::string& host)
{
    std::string root = host;
    // File names are joined to the root by plain concatenation, so it must end in a slash. An
    // empty host stays empty for the check to judge.
    if (!root.empty() && root.back() != '/')
        root += '/';
    std::string reason;
    if (!Engine::UrlRules::CheckServerUrl(root, reason))
    {
        Vorn::Log::E(TAG, "the content host {0} is not used: {1}", Engine::UrlRules::ForLog(root), reason);
        return std::nullopt;
    }
    FirebaseConst::SetCDNRoot(root);
    CDNConfig::SetContentHost(root);
    Vorn::Log::I(TAG, "content and cloud documents from {0}", Engine::UrlRules::ForLog(root));
    return root;
}
} // namespace VornFramework
