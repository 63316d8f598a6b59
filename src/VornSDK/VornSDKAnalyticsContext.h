#pragma once

#include <string>

namespace Vorn
{
// What the facade's analytics family reads from the rest of the facade: its start flags, the
// persisted SDK model's best level, play count and payer flag, and the identifier store.
class VornSDKAnalyticsContext
{
public:
    static bool IsInitialSuccess();
    static bool IsFirebaseReady();

    static int ModelBLevel();
    // The model never lowers its best level.
    static void SetModelBLevel(int bLevel);
    static int ModelBPlay();
    // Saves the model (not forced).
    static void SetModelBPlay(int bPlay);
    static bool ModelIsPayer();

    static std::string Uid();
    static std::string DeviceId();
    static std::string FirstOpenTime();
    static std::string UserCreatedTimestamp();
    static std::string Idfa();
    static std::string Idfv();
    static std::string AndroidId();
};
} // namespace Vorn
