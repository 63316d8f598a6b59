#include "Platform/Device/LocalSystemInfo.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Platform/Device/DesktopEnvironment.h"
#include "Platform/Device/SecureRandom.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace Platform
{
namespace
{
// The lengths the phone's own identifiers have: 32 hex digits for the engine's device id, 16
// for the OS settings id.
constexpr size_t kDeviceIdBytes = 16;
constexpr size_t kAndroidIdBytes = 8;

bool IsHex(const std::string& text, size_t digits)
{
    return text.size() == digits &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
} // namespace

LocalSystemInfo::LocalSystemInfo(Options options) : _options(std::move(options)) {}

void LocalSystemInfo::EnsureIdentity()
{
    if (_loaded)
        return;
    _loaded = true;
    const auto& file = _options.identityFile;
    bool readable = false;
    if (std::ifstream in(file); in)
    {
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json document = Engine::ParseJsonInput(text.str(), "the device identity file");
        auto TextOf = [&](const char* name)
        {
            auto it = document.is_object() ? document.find(name) : document.end();
            return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        _deviceId = TextOf("deviceUniqueIdentifier");
        _androidId = TextOf("androidId");
        readable = true;
    }
    bool complete = IsHex(_deviceId, kDeviceIdBytes * 2) && IsHex(_androidId, kAndroidIdBytes * 2);
    if (complete)
        return;
    if (readable)
        Engine::Debug::LogWarning("[SystemInfo] " + file.string() + " is malformed; new device ids are made");
    if (!IsHex(_deviceId, kDeviceIdBytes * 2))
        _deviceId = SecureRandom::Hex(kDeviceIdBytes);
    if (!IsHex(_androidId, kAndroidIdBytes * 2))
        _androidId = SecureRandom::Hex(kAndroidIdBytes);
    if (file.empty())
        return;
    // Written beside and renamed into place, so a crash never leaves half a file.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"deviceUniqueIdentifier", _deviceId}, {"androidId", _androidId}}.dump();
        if (!out)
        {
            Engine::Debug::LogWarning("[SystemInfo] cannot write " + temporary.string() +
                                      "; the device ids hold for this run only");
            return;
        }
    }
    std::filesystem::permissions(
        temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    std::filesystem::rename(temporary, file, ec);
    if (ec)
        Engine::Debug::LogWarning("[SystemInfo] cannot store " + file.string() + ": " + ec.message());
}

std::string LocalSystemInfo::DeviceUniqueIdentifier()
{
    std::lock_guard lock(_mutex);
    EnsureIdentity();
    return _deviceId;
}

std::optional<std::string> LocalSystemInfo::SecureSettingsId()
{
    std::lock_guard lock(_mutex);
    EnsureIdentity();
    return _androidId;
}

std::string LocalSystemInfo::ApplicationIdentifier()
{
    return _options.applicationIdentifier;
}

std::string LocalSystemInfo::ApplicationVersion()
{
    return _options.applicationVersion;
}

std::string LocalSystemInfo::CurrentRegion()
{
    return _options.region.empty() ? DesktopEnvironment::CurrentLocale().country : _options.region;
}
} // namespace Platform
