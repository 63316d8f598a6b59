/*
 * Carries a purchase from the game service over into the game's own data. Install hands the hooks
 * over; afterwards the service calls in with the product, and the money, rewards and flags are
 * written to the player record and the preference store. The product table supplies the rewards,
 * so it is loaded early and asked for again once the configs are in.
 */
#include "GameData/IAP/GamePurchases.h"

#include "Engine/Debug.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/IAP/IAPConfig.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerRecordWriter.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/AppAnalytics.h"
#include "GameServices/GameServiceHooks.h"
#include "Vorn.Runtime/IAP/IAPServiceBase.h"
#include "Vorn.Runtime/IAP/ProductInfo.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"

namespace VornFramework
{
namespace
{
constexpr const char* kStoreScene = "store";
} // namespace

// The hooks are given by position, so their order here has to match the one InstallPurchases
// expects.
void GamePurchases::Install()
{
    GameServiceHooks::InstallPurchases(
        {&GamePurchases::TakeProductTable, &GamePurchases::CreditPurchase, &GamePurchases::ApplyAdFree,
         [] { MainLevelHooks::ShowTip(ILUtil::Translate(ILConsts::Buy_Fail())); }});
    // The player record is written by its own thread: it must have handed the grant to the
    // preference store before the one flush that commits the purchase.
    Vorn::IAPServiceCore::SetBeforeGrantCommit([] { PlayerRecordWriter::WaitIdle(); });
}

void GamePurchases::TakeProductTable()
{
    // Instance loads the table on first use and gives null when that fails, without remembering
    // the failure, so the later call is a real second attempt.
    if (IAPConfig::Instance() != nullptr)
        return;
    // Asked again once the game's configs are in, in case the asset came late.
    GameConfig::Instance().AddConfigLoadComplete([] { IAPConfig::Instance(); });
}

void GamePurchases::CreditPurchase(const Vorn::ProductInfo& product)
{
    ::VornFramework::PlayerData* player = GameGlobalData::PlayerData();
    if (player == nullptr)
    {
        Engine::Debug::LogError("[Game] --- A purchase ended before the player record was read: " +
                                product.Name());
        return;
    }
    player->SetPayMoney(player->PayMoney() + product.Price());
    switch (product.Setting().Type)
    {
    case 0:
        // The reward comes from the packaged row, not from the store's product. GetProduct accepts
        // either platform's id, so the Google Play id finds the row by its AndroidID.
        if (const IAPConfig* table = IAPConfig::Instance())
            if (const IAPProduct* row = table->GetProduct(product.Setting().GooglePlayProductId))
                GameGlobalData::Instance().GetReward(kStoreScene, row->Rewards, row->AndroidID, false);
        break;
    case 1:
        ApplyAdFree();
        break;
    default:
        break;
    }
    // Written only on the first purchase, as the flag never goes back here.
    if (!player->IsPayer())
        player->SetIsPayer(true);
    IAPConfig::SetBuyedProduct(product.Name());
}

void GamePurchases::ApplyAdFree()
{
    // Also installed as a hook of its own, so it may run without CreditPurchase and checks for the
    // record itself. The banner space and the SDK switch do not depend on the record.
    if (::VornFramework::PlayerData* player = GameGlobalData::PlayerData())
        player->SetNoAD(true);
    CheckBannerSafeArea::BannerHeight = 0.0f;
    AppAnalytics::SetBuyNoAds(true);
}
} // namespace VornFramework
