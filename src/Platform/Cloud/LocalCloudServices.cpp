#include "Platform/Cloud/LocalCloudServices.h"

#include "Engine/Storage/PersistentData.h"
#include "Platform/Device/SecureRandom.h"

#include <filesystem>
#include <fstream>

namespace Platform
{
const char* ToString(EDependencyStatus status)
{
    switch (status)
    {
    case EDependencyStatus::Available:
        return "Available";
    case EDependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case EDependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case EDependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case EDependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case EDependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case EDependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case EDependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

void LocalCloudApp::CheckAndFixDependencies(DependencyCallback callback)
{
    EDependencyStatus status;
    {
        std::lock_guard lock(_mutex);
        ++_checks;
        status = _status;
    }
    _gate.Deliver(
        [callback = std::move(callback), status]
        {
            if (callback)
                callback(status);
        });
}

void ScriptedCloudApp::SetStatus(EDependencyStatus status)
{
    std::lock_guard lock(_mutex);
    _status = status;
}

int ScriptedCloudApp::Checks()
{
    std::lock_guard lock(_mutex);
    return _checks;
}

namespace
{
// The id kept in the data folder, made on first use; "" when it cannot be kept.
std::string StoredId(const char* fileName, size_t length)
{
    std::filesystem::path file = Engine::PersistentData::Combine(fileName);
    std::string id;
    {
        std::ifstream in(file);
        std::getline(in, id);
    }
    if (id.size() == length)
        return id;
    id = SecureRandom::Hex(length / 2);
    Engine::PersistentData::EnsureDirectory(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
    return out ? id : std::string();
}
} // namespace

void LocalCloudInstallations::GetAnalyticsInstanceId(IdCallback callback)
{
    bool ok;
    std::string id;
    {
        std::lock_guard lock(_mutex);
        ok = _ok;
        id = _scripted ? _id : StoredId("cloud_installation_id", 32);
    }
    _gate.Deliver(
        [callback = std::move(callback), ok, id]
        {
            if (callback)
                callback(ok && !id.empty(), id);
        });
}

void ScriptedCloudInstallations::SetAnswer(bool ok, std::string id)
{
    std::lock_guard lock(_mutex);
    _scripted = true;
    _ok = ok;
    _id = std::move(id);
}

void LocalCloudMessaging::SetTokenReceivedListener(TextListener listener)
{
    std::lock_guard lock(_mutex);
    _tokenListener = std::move(listener);
}

void LocalCloudMessaging::SetMessageReceivedListener(TextListener listener)
{
    std::lock_guard lock(_mutex);
    _messageListener = std::move(listener);
}

void LocalCloudMessaging::GetToken(TokenCallback callback)
{
    std::string token;
    std::string error;
    TextListener listener;
    {
        std::lock_guard lock(_mutex);
        ++_requests;
        token = _scripted ? _token : StoredId("cloud_push_token", 64);
        error = _scripted ? _error : (token.empty() ? "the push token cannot be kept" : "");
        listener = _tokenListener;
    }
    _gate.Deliver(
        [callback = std::move(callback), listener, token, error]
        {
            if (error.empty() && !token.empty() && listener)
                listener(token);
            if (callback)
                callback(error.empty(), token, error);
        });
}

void ScriptedCloudMessaging::SetAnswer(std::string token, std::string error)
{
    std::lock_guard lock(_mutex);
    _scripted = true;
    _token = std::move(token);
    _error = std::move(error);
}

void ScriptedCloudMessaging::PushMessage(const std::string& message)
{
    TextListener listener;
    {
        std::lock_guard lock(_mutex);
        listener = _messageListener;
    }
    _gate.Deliver(
        [listener, message]
        {
            if (listener)
                listener(message);
        });
}

int ScriptedCloudMessaging::Requests()
{
    std::lock_guard lock(_mutex);
    return _requests;
}
} // namespace Platform
