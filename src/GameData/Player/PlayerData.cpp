/*
 * Holds the player's values in memory and turns each change into a call of the save handler. The
 * setters go through Change, which stores the value and calls Save; Save either calls the handler
 * at once or, while a SaveBatch lives, only notes that a save is due. The batches share a depth
 * counter and two flags in the record, and the end of the outermost batch makes the one deferred
 * call. The handler gets the whole record, not the changed field.
 */
#include "GameData/Player/PlayerData.h"

#include <utility>

namespace VornFramework
{
PlayerData::PlayerData(std::string uuid, int32_t coin, int32_t freeCoin, int32_t iapCoin, int32_t level,
                       int32_t bLevel, int32_t star, int32_t starRewardTimes, int32_t propHint,
                       int32_t propShuffle, int32_t propRefill, bool noAD, bool isPayer, double payMoney,
                       int32_t curLevel, int32_t curLevelPlayCount, SaveHandler onSaveHandler)
    : _uuid(std::move(uuid)), _coin(coin), _freeCoin(freeCoin), _iapCoin(iapCoin), _level(level),
      _bLevel(bLevel), _star(star), _starRewardTimes(starRewardTimes), _propHint(propHint),
      _propShuffle(propShuffle), _propRefill(propRefill), _noAD(noAD), _isPayer(isPayer), _payMoney(payMoney),
      _curLevel(curLevel), _curLevelPlayCount(curLevelPlayCount), _onSaveHandler(std::move(onSaveHandler))
{
}

// Stores before saving, because the handler reads the new value back from the record. The old
// value is not compared, so setting an equal value saves too.
template <class V> void PlayerData::Change(V& field, V value, bool forceSave)
{
    field = std::move(value);
    Save(forceSave);
}

PlayerData::SaveBatch::SaveBatch(PlayerData& record) : _record(record)
{
    ++_record._batchDepth;
}

// Batches may nest: with two alive, the inner end takes the depth from 2 to 1 and returns, and the
// outer end reaches 0 and saves. A batch without a change calls no handler.
PlayerData::SaveBatch::~SaveBatch()
{
    if (--_record._batchDepth > 0 || !_record._batchChanged)
        return;
    // Copied out and cleared before the call, so the next batch starts with no leftover change or
    // force.
    const bool force = _record._batchForce;
    _record._batchChanged = false;
    _record._batchForce = false;
    if (_record._onSaveHandler)
        _record._onSaveHandler(_record, force);
}

void PlayerData::Save(bool forceSave) const
{
    if (_batchDepth > 0)
    {
        _batchChanged = true;
        // One forced change is enough, in whatever order: SetStarRewardTimes (false) followed by
        // SetCoin (true) ends in a forced save.
        _batchForce = _batchForce || forceSave;
        return;
    }
    if (_onSaveHandler)
        _onSaveHandler(*this, forceSave);
}

void PlayerData::SetUUID(std::string value)
{
    Change(_uuid, std::move(value), true);
}

// Changes the balance only; the running totals FreeCoin and IapCoin have to be set by the caller.
void PlayerData::SetCoin(int32_t value)
{
    Change(_coin, value, true);
}

void PlayerData::SetFreeCoin(int32_t value)
{
    Change(_freeCoin, value, true);
}

void PlayerData::SetIapCoin(int32_t value)
{
    Change(_iapCoin, value, true);
}

void PlayerData::SetLevel(int32_t value)
{
    Change(_level, value, true);
}

void PlayerData::SetBLevel(int32_t value)
{
    Change(_bLevel, value, true);
}

void PlayerData::SetStar(int32_t value)
{
    Change(_star, value, true);
}

void PlayerData::SetStarRewardTimes(int32_t value)
{
    // The one change that waits for the next flush (a level end flushes anyway).
    Change(_starRewardTimes, value, false);
}

void PlayerData::SetPropHint(int32_t value)
{
    Change(_propHint, value, true);
}

void PlayerData::SetPropShuffle(int32_t value)
{
    Change(_propShuffle, value, true);
}

void PlayerData::SetPropRefill(int32_t value)
{
    Change(_propRefill, value, true);
}

void PlayerData::SetNoAD(bool value)
{
    Change(_noAD, value, true);
}

void PlayerData::SetIsPayer(bool value)
{
    Change(_isPayer, value, true);
}

void PlayerData::SetPayMoney(double value)
{
    Change(_payMoney, value, true);
}

void PlayerData::SetCurrentLevel(int32_t value)
{
    Change(_curLevel, value, true);
}

void PlayerData::SetCurrentLevelPlayCount(int32_t value)
{
    Change(_curLevelPlayCount, value, true);
}
} // namespace VornFramework
