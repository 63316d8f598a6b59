#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace VornFramework
{
// The player record: coins, level, stars, boosters and purchase facts. Every setter stores the
// value and then saves the whole record through the save handler with forceSave true (written
// and flushed at once), except StarRewardTimes, whose change waits for the store's next flush.
// A record without a save handler only stores. Main thread only.
class PlayerData
{
public:
    using SaveHandler = std::function<void(const PlayerData& record, bool forceSave)>;

    PlayerData() = default;
    // Does not save.
    PlayerData(std::string uuid, int32_t coin, int32_t freeCoin, int32_t iapCoin, int32_t level,
               int32_t bLevel, int32_t star, int32_t starRewardTimes, int32_t propHint, int32_t propShuffle,
               int32_t propRefill, bool noAD, bool isPayer, double payMoney, int32_t curLevel,
               int32_t curLevelPlayCount, SaveHandler onSaveHandler);

    // The SDK user id, copied in when the record is uploaded.
    const std::string& UUID() const { return _uuid; }
    void SetUUID(std::string value);
    int32_t Coin() const { return _coin; }
    void SetCoin(int32_t value);
    // Running total of coins ever earned without a purchase.
    int32_t FreeCoin() const { return _freeCoin; }
    void SetFreeCoin(int32_t value);
    // Running total of coins ever earned through purchases.
    int32_t IapCoin() const { return _iapCoin; }
    void SetIapCoin(int32_t value);
    // The next main level to play (1-based).
    int32_t Level() const { return _level; }
    void SetLevel(int32_t value);
    // The last main level won; normally Level - 1.
    int32_t BLevel() const { return _bLevel; }
    void SetBLevel(int32_t value);
    int32_t Star() const { return _star; }
    void SetStar(int32_t value);
    // Star chests opened: the index into the star-chest table.
    int32_t StarRewardTimes() const { return _starRewardTimes; }
    void SetStarRewardTimes(int32_t value);
    int32_t PropHint() const { return _propHint; }
    void SetPropHint(int32_t value);
    int32_t PropShuffle() const { return _propShuffle; }
    void SetPropShuffle(int32_t value);
    // Change-picture boosters.
    int32_t PropRefill() const { return _propRefill; }
    void SetPropRefill(int32_t value);
    bool NoAD() const { return _noAD; }
    void SetNoAD(bool value);
    bool IsPayer() const { return _isPayer; }
    void SetIsPayer(bool value);
    double PayMoney() const { return _payMoney; }
    void SetPayMoney(double value);
    int32_t CurrentLevel() const { return _curLevel; }
    void SetCurrentLevel(int32_t value);
    int32_t CurrentLevelPlayCount() const { return _curLevelPlayCount; }
    void SetCurrentLevelPlayCount(int32_t value);

    void Save(bool forceSave) const;

    // While a batch lives the setters only store; when the last one ends the whole record is
    // saved once (flushed when any change in it asked for that). A change of several fields
    // then reaches the store as one write, never half of it.
    class SaveBatch
    {
    public:
        explicit SaveBatch(PlayerData& record);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        PlayerData& _record;
    };

private:
    template <class V> void Change(V& field, V value, bool forceSave);

    std::string _uuid;
    int32_t _coin = 0;
    int32_t _freeCoin = 0;
    int32_t _iapCoin = 0;
    int32_t _level = 0;
    int32_t _bLevel = 0;
    int32_t _star = 0;
    int32_t _starRewardTimes = 0;
    int32_t _propHint = 0;
    int32_t _propShuffle = 0;
    int32_t _propRefill = 0;
    bool _noAD = false;
    bool _isPayer = false;
    double _payMoney = 0.0;
    int32_t _curLevel = 0;
    int32_t _curLevelPlayCount = 0;
    SaveHandler _onSaveHandler;
    int _batchDepth = 0;
    mutable bool _batchChanged = false;
    mutable bool _batchForce = false;
};
} // namespace VornFramework
