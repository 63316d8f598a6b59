#pragma once

#include "Platform/CloudStore/CloudUser.h"

#include <optional>

namespace Platform
{
// Who is signed in to the cloud platform right now. The sign-in service writes it; the document
// store reads it for every request, the way the real service checks the caller's token. Safe from
// any thread.
class CloudAuthSession
{
public:
    static std::optional<CloudUser> SignedInUser();
    static void SetSignedInUser(std::optional<CloudUser> user);
};
} // namespace Platform
