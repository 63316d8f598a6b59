#pragma once

#include "Platform/CloudStore/CloudUser.h"

#include <optional>
#include <string>

namespace Platform
{
// Who is signed in to the cloud platform right now, and the id token the sign-in service gave
// them. The sign-in service writes both; the document store reads them for every request, the way
// the real service checks the caller's token. The token is held here in memory only, for the
// requests that carry it; logs show it only through Engine::SecretText. Safe from any thread.
class CloudAuthSession
{
public:
    static std::optional<CloudUser> SignedInUser();
    // Empty while no one is signed in (or the sign-in gave no token).
    static std::string IdToken();
    // A new user (or none) always replaces the token too.
    static void SetSignedInUser(std::optional<CloudUser> user, std::string idToken = {});
};
} // namespace Platform
