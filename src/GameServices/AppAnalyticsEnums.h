#pragma once

#include <cstdint>

namespace VornFramework
{
// The enumerations the game reports by member name: an analytics parameter built from one of
// them carries the member's name text, never its number.

enum class ELevelType : int32_t
{
    main = 0,
};

enum class ELevelResult : int32_t
{
    success = 0,
    fail = 1,
    exit = 2,
};

// How a booster was paid for.
enum class EPropUseType : int32_t
{
    balance = 0,
    coin = 1,
    rads = 2,
};

// Which screen changed a setting.
enum class ESettingSource : int32_t
{
    settings = 0,
    game_pause = 1,
};

enum class EChestType : int32_t
{
    none = 0,
    star = 1,
    level = 2,
    level_rush = 3,
    diamond_hunt = 4,
};

// Interstitial placements.
enum class EIadsCategory : int32_t
{
    level_new = 0,
    pause_quit = 1,
};

// Rewarded-ad placements.
enum class ERadsCategory : int32_t
{
    hint = 0,
    shuffle = 1,
    refill = 2,
    star = 3,
    star_chest = 4,
    level_chest = 5,
    theme = 6,
};

// The member name; the number's decimal text for a value that names no member.
const char* ToString(ELevelType value);
const char* ToString(ELevelResult value);
const char* ToString(EPropUseType value);
const char* ToString(ESettingSource value);
const char* ToString(EChestType value);
const char* ToString(EIadsCategory value);
const char* ToString(ERadsCategory value);
} // namespace VornFramework
