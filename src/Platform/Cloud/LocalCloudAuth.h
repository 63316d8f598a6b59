#pragma once

#include "Platform/Cloud/ICloudAuth.h"

#include <mutex>
#include <string>
#include <vector>

namespace Platform
{
// Desktop sign-in: the custom token is checked by the server that issued it (the local server
// at the content host, path "cloud/api/v1/accounts:signInWithCustomToken", which answers the
// user id and the id token the document store's requests carry). With no such server, or a host
// neither https nor loopback, sign-ins fail.
class LocalCloudAuth : public ICloudAuth
{
public:
    static constexpr const char* SignInPath = "cloud/api/v1/accounts:signInWithCustomToken";

    // Empty: the content host the game was started with.
    explicit LocalCloudAuth(std::string serviceRoot = {});

    std::optional<CloudUser> CurrentUser() override;
    void SignInWithCustomToken(const std::string& token, SignInCallback callback) override;
    void SignOut() override;

private:
    std::string _serviceRoot;
};

// Test double: answers each sign-in from a queue of results (the last one repeats), after the
// main thread's next frame, and records the tokens it was given. An ok result signs its user in.
class ScriptedCloudAuth : public ICloudAuth
{
public:
    void PushResult(CloudSignInResult result);
    std::vector<std::string> Tokens();

    std::optional<CloudUser> CurrentUser() override;
    void SignInWithCustomToken(const std::string& token, SignInCallback callback) override;
    void SignOut() override;

private:
    std::mutex _mutex;
    std::vector<CloudSignInResult> _results;
    std::vector<std::string> _tokens;
};
} // namespace Platform
