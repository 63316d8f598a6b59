#include "Platform/CloudStore/CloudAuthSession.h"

#include <mutex>
#include <utility>

namespace Platform
{
namespace
{
std::mutex gMutex;
std::optional<CloudUser> gUser;
std::string gIdToken;
} // namespace

std::optional<CloudUser> CloudAuthSession::SignedInUser()
{
    std::lock_guard lock(gMutex);
    return gUser;
}

std::string CloudAuthSession::IdToken()
{
    std::lock_guard lock(gMutex);
    return gIdToken;
}

void CloudAuthSession::SetSignedInUser(std::optional<CloudUser> user, std::string idToken)
{
    std::lock_guard lock(gMutex);
    gIdToken = user ? std::move(idToken) : std::string();
    gUser = std::move(user);
}
} // namespace Platform
