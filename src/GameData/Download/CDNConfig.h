#pragma once

#include "GameData/Config/RemoteConfig.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace VornFramework
{
// The content-host rules of the download queue, fed by the remote key "cdn_config": every
// address is cut free of the known content roots and put under the main host, or the fallback
// host for the last try, and its query keeps only the protected parameters.
class CDNConfig final : public RemoteConfig<CDNConfig>
{
public:
    static constexpr std::string_view remoteKey = "cdn_config";

    std::vector<std::string> protectedParamKeys;
    // Roots: scheme, host and a closing "/".
    std::string main;
    std::string fallback;
    // Roots cut from incoming addresses, the first one found wins.
    std::vector<std::string> replace;

    CDNConfig() { InitDefaultValue(); }
    // The built-in values: the packaged settings "config/cdn_config.json", or the content host's
    // when the game was pointed at one.
    void InitDefaultValue() override;

    // The address under the main or the fallback root.
    std::string GetUrl(const std::string& url, bool useFallback) const;
    // The address with "%2F" as "/" and a query cut down to the protected parameters.
    std::string FixUrlParameter(const std::string& url) const;

    // The built-in roots serve this content host (its "fallback/" folder plays the fallback host)
    // ahead of the packaged ones; empty goes back to the packaged settings.
    static void SetContentHost(std::string root);
    static std::string ContentHost();
    // The root's host is one the built-in values name (the packaged roots, the content server's,
    // the content host the game was pointed at).
    static bool IsKnownContentHost(const std::string& root);
};

void to_json(nlohmann::ordered_json& json, const CDNConfig& config);
void from_json(const nlohmann::ordered_json& json, CDNConfig& config);
} // namespace VornFramework
