#pragma once

#include "GameData/Reward/RewardItem.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TagType
{
    None = 0,
    Off = 1,
    MostPopular = 2,
    BestPrice = 3,
    HotSale = 4,
};

enum class TagColor
{
    None = 0,
    Purple = 1,
    Red = 2,
    Orange = 3,
};

// One store product as the game sees it: what the store screen shows and what a purchase grants.
struct IAPProduct
{
    enum class EType
    {
        Consumable = 0,
        NonConsumable = 1,
        Subscription = 2,
    };

    // The SDK's name of the product and the key of its bought flag.
    std::string Name;
    EType Type = EType::Consumable;
    std::string AndroidID;
    std::string IOSID;
    // The title term, under the category "iap".
    std::string TitleName;
    // A sprite reference ("store_icons/coin_bag").
    std::string Icon;
    ::TagType TagType = ::TagType::None;
    ::TagColor TagColor = ::TagColor::None;
    std::string TagOff;
    // A fraction: 0.2 shows as 20 %.
    double Bonus = 0.0;
    double Price = 0.0;
    bool IsOnce = false;
    std::vector<RewardItem> Rewards;

    const std::string& GetID() const { return AndroidID; }
    bool IsRemoveAD() const { return Type == EType::NonConsumable; }
    bool IsBundle() const
    {
        return AndroidID.find("qv.a.iapc.bundle") != std::string::npos ||
               AndroidID.find("qv.i.iapc.bundle") != std::string::npos;
    }
};
