#pragma once

#include "Platform/CloudStore/CloudUser.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform
{
struct CloudSignInResult
{
    bool ok = false;
    bool cancelled = false;
    // The sign-in service refused the token itself (unknown, expired, not for this app): the
    // same token will never be accepted.
    bool tokenRejected = false;
    std::string error;
    std::optional<CloudUser> user;
    // The signed-in user's id token, which the document store's requests carry; never logged.
    std::string idToken;
};

// The cloud platform's sign-in service. A successful sign-in becomes CloudAuthSession's user.
class ICloudAuth
{
public:
    using SignInCallback = std::function<void(const CloudSignInResult&)>;

    virtual ~ICloudAuth() = default;

    virtual std::optional<CloudUser> CurrentUser() = 0;
    // The result arrives on the main thread, on a later frame.
    virtual void SignInWithCustomToken(const std::string& token, SignInCallback callback) = 0;
    virtual void SignOut() = 0;
};
} // namespace Platform
