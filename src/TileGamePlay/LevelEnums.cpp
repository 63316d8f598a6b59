/*
 * Gives the log names of tile categories and move types by using the enumerator's number as an
 * index into a table. Each table must follow the order of its enumeration, and a new member needs
 * a new entry.
 */
#include "TileGamePlay/LevelEnums.h"

#include <array>
#include <string_view>

namespace TileGamePlay
{
std::string ToString(ETileCategory category)
{
    static constexpr std::array<std::string_view, 21> names = {
        "None",        "Butterfly", "Fruit", "Dessert",  "IceCream", "Candy",    "AfternoonTea",
        "Makeup",      "Vegetable", "Gem",   "FastFood", "Home",     "Clothing", "Casino",
        "LetterDigit", "Tool",      "Gym",   "Sports",   "Animals",  "Mahjong",  "MarineOrganism"};
    // None is -1, so values shift up by one: Butterfly, 0, sits in slot 1.
    const int32_t slot = static_cast<int32_t>(category) + 1;
    if (slot >= 0 && slot < static_cast<int32_t>(names.size()))
        return std::string(names[slot]);
    // Prints the value itself, not the shifted slot, so 25 reads "25".
    return std::to_string(static_cast<int32_t>(category));
}

std::string ToString(ELevelMove move)
{
    static constexpr std::array<std::string_view, 9> names = {
        "None", "Top", "Bottom", "Left", "Right", "Random", "Sequence1", "Sequence2", "Sequence3"};
    // These members start at 0 and need no shift.
    const int32_t slot = static_cast<int32_t>(move);
    if (slot >= 0 && slot < static_cast<int32_t>(names.size()))
        return std::string(names[slot]);
    return std::to_string(slot);
}
} // namespace TileGamePlay
