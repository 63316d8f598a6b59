/*
 * Turns the analytics enumerations into the texts that are sent, each ToString looking its value
 * up in a table through Name. Table order must follow the enumerators' numbers, so a new member
 * needs its text at the same position.
 */
#include "GameServices/AppAnalyticsEnums.h"

#include <array>
#include <string>

namespace VornFramework
{
namespace
{
// An undefined value prints its number, as an enumeration's text form does.
template <std::size_t N> const char* Name(const std::array<const char*, N>& names, int32_t value)
{
    // The sign is checked before the cast, because -1 as std::size_t would become a huge index.
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        return names[static_cast<std::size_t>(value)];
    // The returned pointer stays good only until the next undefined value on the same thread, and
    // enumerations with tables of equal size share this buffer.
    static thread_local std::string number;
    number = std::to_string(value);
    return number.c_str();
}
} // namespace

const char* ToString(ELevelType value)
{
    return Name(std::array<const char*, 1>{"main"}, static_cast<int32_t>(value));
}

const char* ToString(ELevelResult value)
{
    return Name(std::array<const char*, 3>{"success", "fail", "exit"}, static_cast<int32_t>(value));
}

const char* ToString(EPropUseType value)
{
    return Name(std::array<const char*, 3>{"balance", "coin", "rads"}, static_cast<int32_t>(value));
}

const char* ToString(ESettingSource value)
{
    return Name(std::array<const char*, 2>{"settings", "game_pause"}, static_cast<int32_t>(value));
}

const char* ToString(EChestType value)
{
    return Name(std::array<const char*, 5>{"none", "star", "level", "level_rush", "diamond_hunt"},
                static_cast<int32_t>(value));
}

const char* ToString(EIadsCategory value)
{
    return Name(std::array<const char*, 2>{"level_new", "pause_quit"}, static_cast<int32_t>(value));
}

const char* ToString(ERadsCategory value)
{
    return Name(
        std::array<const char*, 7>{"hint", "shuffle", "refill", "star", "star_chest", "level_chest", "theme"},
        static_cast<int32_t>(value));
}
} // namespace VornFramework
