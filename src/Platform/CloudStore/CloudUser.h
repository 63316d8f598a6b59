#pragma once

#include <string>

namespace Platform
{
// The user signed in to the cloud platform, as the document store's access rules see it.
struct CloudUser
{
    std::string UserId;
    bool IsAnonymous = true;
};
} // namespace Platform
