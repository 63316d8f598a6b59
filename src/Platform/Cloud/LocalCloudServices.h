#pragma once

#include "Platform/Cloud/AnswerGate.h"
#include "Platform/Cloud/ICloudApp.h"
#include "Platform/Cloud/ICloudMessaging.h"

#include <mutex>
#include <string>

namespace Platform
{
// Desktop cloud app: every dependency is there. The double chooses the status and when (or
// whether) it answers.
class LocalCloudApp : public ICloudApp
{
public:
    void CheckAndFixDependencies(DependencyCallback callback) override;

protected:
    std::mutex _mutex;
    EDependencyStatus _status = EDependencyStatus::Available;
    int _checks = 0;
    AnswerGate _gate;
};

class ScriptedCloudApp : public LocalCloudApp
{
public:
    void SetStatus(EDependencyStatus status);
    void SetMode(EAnswerMode mode) { _gate.SetMode(mode); }
    void Release() { _gate.Release(); }
    int Checks();
};

// Desktop installation: one random id per data folder ("cloud_installation_id").
class LocalCloudInstallations : public ICloudInstallations
{
public:
    void GetAnalyticsInstanceId(IdCallback callback) override;

protected:
    std::mutex _mutex;
    // Set: this answer instead of the stored id ("" with ok false: a failed task).
    bool _scripted = false;
    bool _ok = true;
    std::string _id;
    AnswerGate _gate;
};

class ScriptedCloudInstallations : public LocalCloudInstallations
{
public:
    void SetAnswer(bool ok, std::string id);
    void SetMode(EAnswerMode mode) { _gate.SetMode(mode); }
    void Release() { _gate.Release(); }
};

// Desktop push messaging: one random token per data folder ("cloud_push_token"), handed out
// from the platform thread. The double chooses the token, an error, and when it answers.
class LocalCloudMessaging : public ICloudMessaging
{
public:
    void SetTokenReceivedListener(TextListener listener) override;
    void SetMessageReceivedListener(TextListener listener) override;
    void GetToken(TokenCallback callback) override;

protected:
    std::mutex _mutex;
    TextListener _tokenListener;
    TextListener _messageListener;
    bool _scripted = false;
    std::string _token;
    std::string _error;
    int _requests = 0;
    AnswerGate _gate;
};

class ScriptedCloudMessaging : public LocalCloudMessaging
{
public:
    // An empty error with an empty token: a task that ended with no token.
    void SetAnswer(std::string token, std::string error = {});
    void SetMode(EAnswerMode mode) { _gate.SetMode(mode); }
    void Release() { _gate.Release(); }
    // A pushed message, from the platform thread.
    void PushMessage(const std::string& message);
    int Requests();
};
} // namespace Platform
