#pragma once

#include <cstdint>

// The game language; defined with the localisation layer.
enum class ILLanguage : int32_t;

// Base of every record raised through EventMgr. Records are small: at most one field.
class GameEvent
{
public:
    virtual ~GameEvent() = default;
};

// The player's coin count after a change (not the difference).
class EventCoinChange : public GameEvent
{
public:
    EventCoinChange() = default;
    explicit EventCoinChange(int32_t currentNumber) : CurrentNumber(currentNumber) {}
    int32_t CurrentNumber = 0;
};

class EventPlayerItemChange : public GameEvent
{
};

class EventPlayerLevelAdd : public GameEvent
{
};

// A booster was used: its item id (90005 hint, 90004 shuffle, 90003 change picture).
class EventPropUse : public GameEvent
{
public:
    EventPropUse() = default;
    explicit EventPropUse(int32_t prop) : Prop(prop) {}
    int32_t Prop = 0;
};

class EventTileSelect : public GameEvent
{
};

class EventTileStartMatch : public GameEvent
{
};

class EventTileMatch : public GameEvent
{
};

class EventTileMatchError : public GameEvent
{
};

class TutorialEventTileLevelEnd : public GameEvent
{
};

// While true, tiles show their mask and take no taps.
class EventTileMaskActive : public GameEvent
{
public:
    EventTileMaskActive() = default;
    explicit EventTileMaskActive(bool isMaskActive) : IsMaskActive(isMaskActive) {}
    bool IsMaskActive = false;
};

class EventShuffle : public GameEvent
{
};

class EventMove : public GameEvent
{
};

class EventChangeTileStyle : public GameEvent
{
};

class EventLanguageChange : public GameEvent
{
public:
    EventLanguageChange() = default;
    explicit EventLanguageChange(ILLanguage currentLanguage) : CurrentLanguage(currentLanguage) {}
    ILLanguage CurrentLanguage{};
};

class EventDiamondHuntRefresh : public GameEvent
{
};

class EventOnBannerRefresh : public GameEvent
{
};
