#pragma once

#include <cstdint>
#include <string>

namespace VornFramework
{
// How a currency moved; the game service classifies its currency reports by it.
enum class TransactionMethod : int32_t
{
    Cheat = -1,
    Default = 0,
    IAP = 1,
    Ads = 2,
    Level = 3,
    IGC = 4,
    IGB = 5,
    FirstOpen = 6,
    Prop = 7,
    Boost = 8,
};

// The member's name ("IAP"), or its number for a value outside the list.
std::string ToString(TransactionMethod method);
} // namespace VornFramework
