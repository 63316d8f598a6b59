#pragma once

#include <cstdint>
#include <string>

namespace Engine
{
class PreferenceStore;
}

namespace VornFramework
{
// The legacy record of an older release: one preference per field. Read only; its keys are never
// deleted or rewritten.
class PlayerDataV1
{
public:
    int32_t PlayerDataVersion = 0;
    std::string UUID;
    int32_t Coin = 0;
    int32_t FreeCoin = 0;
    int32_t IapCoin = 0;
    int32_t Level = 0;
    int32_t BLevel = 0;
    int32_t Star = 0;
    int32_t StarRewardTimes = 0;
    int32_t PropHint = 0;
    int32_t PropShuffle = 0;
    int32_t PropRefill = 0;
    bool NoAD = false;
    bool IsPayer = false;
    double PayMoney = 0.0;
    bool IsCheat = false;

    // Every legacy key, with its absent value.
    static PlayerDataV1 Read(const Engine::PreferenceStore& store);
    // Whether anything of the legacy record was ever stored.
    bool IsPresent() const;
    // "[Game] --- PlayerData: V2 ---\n\t Coin:100\n..." for the load log.
    std::string ToString() const;
};
} // namespace VornFramework
