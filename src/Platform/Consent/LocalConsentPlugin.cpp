#include "Platform/Consent/LocalConsentPlugin.h"

#include "Engine/EngineBootstrap.h"
#include "Platform/Consent/ConsentWindow.h"
#include "Platform/Consent/EeaRegions.h"
#include "Platform/Device/DesktopEnvironment.h"
#include "Platform/Settings/NativeMessages.h"
#include "Platform/Settings/PlatformSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Platform
{
bool EeaRegions::Contains(std::string_view region)
{
    std::string lower(region);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::find(Codes.begin(), Codes.end(), lower) != Codes.end();
}

void LocalConsentPlugin::InitSDK(const std::string& objectName, const std::string& callbackName)
{
    std::lock_guard lock(_mutex);
    _objectName = objectName;
    _callbackName = callbackName;
}

bool LocalConsentPlugin::IsInsideEea(const std::string& deviceId, int debugGeography)
{
    auto testDevices = PlatformSettings::Texts("consent_test_devices");
    bool testDevice =
        !deviceId.empty() && std::find(testDevices.begin(), testDevices.end(), deviceId) != testDevices.end();
    if (testDevice && debugGeography == 1)
        return true;
    if (testDevice && debugGeography == 2)
        return false;
    std::string region =
        PlatformSettings::Text("consent_region", DesktopEnvironment::CurrentLocale().country);
    return EeaRegions::Contains(region);
}

void LocalConsentPlugin::RequestGDPR(const std::string& deviceId, int debugGeography)
{
    if (!IsInsideEea(deviceId, debugGeography))
    {
        {
            std::lock_guard lock(_mutex);
            _purposes.clear();
        }
        Answer(GdprMessage(StatusNotRequired, "consent not required"));
        return;
    }
    if (Engine::EngineBootstrap::HasWindow())
    {
        std::weak_ptr<int> alive = _alive;
        ConsentWindow::Show(
            [this, alive](bool accepted)
            {
                if (alive.lock())
                    AnswerObtained(accepted);
            });
        return;
    }
    AnswerObtained(PlatformSettings::Text("consent_answer", "accept") != "reject");
}

void LocalConsentPlugin::AnswerObtained(bool accepted)
{
    {
        std::lock_guard lock(_mutex);
        _purposes = std::string(PurposeCount, accepted ? '1' : '0');
    }
    Answer(GdprMessage(StatusObtained, accepted ? "accepted" : "rejected"));
}

std::string LocalConsentPlugin::GetDMAValue()
{
    std::lock_guard lock(_mutex);
    return _purposes;
}

void LocalConsentPlugin::Answer(std::string message)
{
    std::string objectName;
    std::string callbackName;
    {
        std::lock_guard lock(_mutex);
        objectName = _objectName;
        callbackName = _callbackName;
    }
    if (!_answerFromWorker)
        return NativeMessages::Send(objectName, callbackName, message);
    _worker.Post([objectName, callbackName, message = std::move(message)]
                 { NativeMessages::Send(objectName, callbackName, message); });
}

std::string LocalConsentPlugin::GdprMessage(int status, const std::string& msg)
{
    return nlohmann::json{{"action", "gdpr"}, {"data", {{"status", status}, {"msg", msg}}}}.dump();
}

void ScriptedConsentPlugin::SetAnswer(int status, std::string msg, std::string purposes)
{
    std::lock_guard lock(_mutex);
    _status = status;
    _msg = std::move(msg);
    _answerPurposes = std::move(purposes);
    _raw.reset();
}

void ScriptedConsentPlugin::SetRawAnswer(std::string message)
{
    std::lock_guard lock(_mutex);
    _raw = std::move(message);
}

void ScriptedConsentPlugin::SetSilent(bool silent)
{
    std::lock_guard lock(_mutex);
    _silent = silent;
}

void ScriptedConsentPlugin::SetInitFails(bool fails)
{
    std::lock_guard lock(_mutex);
    _initFails = fails;
}

void ScriptedConsentPlugin::InitSDK(const std::string& objectName, const std::string& callbackName)
{
    {
        std::lock_guard lock(_mutex);
        if (_initFails)
            throw std::runtime_error("the consent plugin class is not available");
    }
    LocalConsentPlugin::InitSDK(objectName, callbackName);
}

void ScriptedConsentPlugin::RequestGDPR(const std::string&, int)
{
    std::string message;
    {
        std::lock_guard lock(_mutex);
        ++_requests;
        if (_silent)
            return;
        _purposes = _answerPurposes;
        message = _raw ? *_raw : GdprMessage(_status, _msg);
    }
    Answer(std::move(message));
}

int ScriptedConsentPlugin::Requests()
{
    std::lock_guard lock(_mutex);
    return _requests;
}
} // namespace Platform
