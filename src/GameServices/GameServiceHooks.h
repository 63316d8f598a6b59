#pragma once

#include "Platform/CloudStore/CloudUser.h"
#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"

#include <functional>
#include <optional>

namespace VornFramework
{
// What the game service needs of the game data above it, installed by App at start-up: the
// game's remote defaults, the remote-config hook, the player-record sync after a cloud sign-in
// and the player's best level. A hook that is not installed answers with nothing.
class GameServiceHooks
{
public:
    struct Hooks
    {
        std::function<Vorn::RemoteDefaults()> defaultRemoteData;
        std::function<void()> onRemoteFetchSuccess;
        std::function<void(const std::optional<Platform::CloudUser>&)> syncPlayerData;
        std::function<int()> bestLevel;
    };

    static void Install(Hooks hooks);
    static const Hooks& Get();
};
} // namespace VornFramework
