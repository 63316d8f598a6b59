#include "Platform/CloudStore/CloudAuthSession.h"

#include <mutex>
#include <utility>

namespace Platform
{
namespace
{
std::mutex gMutex;
std::optional<CloudUser> gUser;
} // namespace

std::optional<CloudUser> CloudAuthSession::SignedInUser()
{
    std::lock_guard lock(gMutex);
    return gUser;
}

void CloudAuthSession::SetSignedInUser(std::optional<CloudUser> user)
{
    std::lock_guard lock(gMutex);
    gUser = std::move(user);
}
} // namespace Platform
