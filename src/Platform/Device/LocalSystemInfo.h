#pragma once

#include "Platform/Device/ISystemInfo.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace Platform
{
// The engine's device and app facts on the desktop. The device identifiers are random values
// made on first use and kept in a small file in the data folder, so they stay the same across
// runs (and across a wipe of the preference store) and tell nothing about the machine.
class LocalSystemInfo : public ISystemInfo
{
public:
    struct Options
    {
        std::filesystem::path identityFile;
        std::string applicationIdentifier = "com.vorn.quorvelantix";
        std::string applicationVersion = "1.0.0";
        // Empty: from the locale environment.
        std::string region;
    };

    explicit LocalSystemInfo(Options options);

    std::string DeviceUniqueIdentifier() override;
    std::optional<std::string> SecureSettingsId() override;
    std::string ApplicationIdentifier() override;
    std::string ApplicationVersion() override;
    std::string CurrentRegion() override;

private:
    // Reads the identity file once; makes and stores what is missing or malformed.
    void EnsureIdentity();

    Options _options;
    std::mutex _mutex;
    bool _loaded = false;
    std::string _deviceId;
    std::string _androidId;
};
} // namespace Platform
