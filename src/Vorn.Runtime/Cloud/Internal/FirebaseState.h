#pragma once

#include "Platform/Cloud/ICloudApp.h"
#include "Vorn.Runtime/Cloud/FirebaseUtil.h"

#include <functional>
#include <map>
#include <vector>

namespace Vorn::Detail
{
// FirebaseUtil's state, shared by its source files. Main thread only.
struct FirebaseState
{
    bool initCalled = false;
    bool ready = false;
    bool startupRan = false;
    bool checking = false;
    Platform::EDependencyStatus status = Platform::EDependencyStatus::UnavailableOther;
    FirebaseUtil::BoolCallback onDepsCheckResult;
    FirebaseUtil::TextCallback onGetFirebaseId;
    FirebaseUtil::BoolCallback onGetVornUIDResult;
    FirebaseUtil::LoginCallback onFirebaseLoginResult;

    float retryDelay = FirebaseUtil::RetryDelayStep;
    bool autoFetchToken = true;
    bool tokenFetchStarted = false;

    RemoteDefaults defaults;
    std::map<int, FirebaseUtil::DefaultsHandler> defaultsHandlers;
    std::map<int, FirebaseUtil::FetchSuccessHandler> fetchHandlers;
    int nextHandlerId = 1;
    bool fetchSuccess = false;

    // A new backend sign-in after a refused token, and what waits for it.
    bool reauthenticating = false;
    std::vector<std::function<void()>> afterReauthentication;
};

FirebaseState& State();
// Bumped by Reset: answers and delays of an earlier run are dropped. Read on any thread (the
// platform's answers come on its own).
int Generation();

// On the main thread at the next frame; dropped after a Reset.
void PostToMain(std::function<void()> action);
// After that many seconds of scaled game time (or real time) on the SDK's routine host;
// dropped after a Reset.
void After(float seconds, std::function<void()> action);
void AfterRealtime(float seconds, std::function<void()> action);
// Runs a callback of other code inside a guard that logs what it throws.
void Guarded(const std::function<void()>& call);

// Parts of the start-up, one per source file.
void StartRemoteConfig();
void StartSignIns();
} // namespace Vorn::Detail
