#pragma once

#include <cstdint>
#include <string>

namespace TileGamePlay
{
// Background theme of a level.
enum class EThemeName : int32_t
{
    Rainforest = 1,
    Beach = 2,
    CleanLake = 3,
    MapleLeaf = 4,
    WinterSnow = 5,
    FreshMoss = 6,
    ZenHeart = 7,
    StunningSeabed = 8,
    RomanticSakura = 9,
    MagnificentNordic = 10,
    MorandiColors = 11,
    EveningTwilight = 12,
};

// Picture category (tile style) of a level.
enum class ETileCategory : int32_t
{
    None = -1,
    Butterfly = 0,
    Fruit = 1,
    Dessert = 2,
    IceCream = 3,
    Candy = 4,
    AfternoonTea = 5,
    Makeup = 6,
    Vegetable = 7,
    Gem = 8,
    FastFood = 9,
    Home = 10,
    Clothing = 11,
    Casino = 12,
    LetterDigit = 13,
    Tool = 14,
    Gym = 15,
    Sports = 16,
    Animals = 17,
    Mahjong = 18,
    MarineOrganism = 19,
};

// Gravity rule applied after each removal.
enum class ELevelMove : int32_t
{
    None = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
    Random = 5,
    Sequence1 = 6,
    Sequence2 = 7,
    Sequence3 = 8,
};

// Member names as the log prints them; a value without a member prints as its number.
std::string ToString(ETileCategory category);
std::string ToString(ELevelMove move);
} // namespace TileGamePlay
