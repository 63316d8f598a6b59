#pragma once

#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Consent/IConsentPlugin.h"

#include <memory>
#include <mutex>
#include <optional>

namespace Platform
{
// Desktop consent. Outside the EEA (the "consent_region" platform setting, else the desktop
// locale's country) no consent is required; inside, a window asks the player, or without one
// the "consent_answer" setting answers ("accept", the default, grants every purpose; "reject"
// none). A debug
// geography counts only for device ids listed in "consent_test_devices". The answer message
// leaves from the plugin's own thread.
class LocalConsentPlugin : public IConsentPlugin
{
public:
    static constexpr int StatusNotRequired = 1;
    static constexpr int StatusObtained = 3;
    static constexpr int PurposeCount = 11;

    void InitSDK(const std::string& objectName, const std::string& callbackName) override;
    void RequestGDPR(const std::string& deviceId, int debugGeography) override;
    std::string GetDMAValue() override;

    // Whether the request places the player inside the EEA.
    static bool IsInsideEea(const std::string& deviceId, int debugGeography);

protected:
    // Sends the message to the names given at InitSDK (from the plugin thread when asked to).
    void Answer(std::string message);
    static std::string GdprMessage(int status, const std::string& msg);
    void AnswerObtained(bool accepted);

    std::mutex _mutex;
    std::string _objectName;
    std::string _callbackName;
    std::string _purposes;
    bool _answerFromWorker = false;

private:
    // The window's answer reaches only a plugin that still stands.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    CallbackWorker _worker;
};

// Test double: a chosen answer (status, message, purposes), a raw message instead, no answer
// at all, or a failing InitSDK; counts the requests. It answers from its own thread.
class ScriptedConsentPlugin : public LocalConsentPlugin
{
public:
    ScriptedConsentPlugin() { _answerFromWorker = true; }
    void SetAnswer(int status, std::string msg, std::string purposes);
    void SetRawAnswer(std::string message);
    void SetSilent(bool silent);
    void SetInitFails(bool fails);

    void InitSDK(const std::string& objectName, const std::string& callbackName) override;
    void RequestGDPR(const std::string& deviceId, int debugGeography) override;

    int Requests();
    // Sends a message as the plugin would, for messages that are not answers.
    void Send(std::string message) { Answer(std::move(message)); }

private:
    int _status = StatusObtained;
    std::string _msg = "obtained";
    std::string _answerPurposes = "11111111111";
    std::optional<std::string> _raw;
    bool _silent = false;
    bool _initFails = false;
    int _requests = 0;
};
} // namespace Platform
