/*
 * Runs one booster button: it picks how the next click is paid for, shows the matching badge and
 * carries the click through to the booster's action. InitPropButton must come first, as it stores
 * the callbacks and the price that the rest reads. RefreshStatus then derives the state from owned
 * items and coins, and runs again on each player item change. A click acts on that stored state:
 * the tutorial is free, an owned item or coins are taken at once, and an ad pays later through a
 * reward callback. The paid routes end in Use.
 */
#include "Views/Level/PropButton.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameServices/VornSDKService.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/AD/ADLoadingView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

namespace
{
using VornFramework::GameGlobalData;
using VornFramework::TransactionMethod;
using VornFramework::VornSDKService;

constexpr int32_t CoinItemID = 90001;
constexpr int32_t HintItemID = 90005;

std::function<void(PropButton::Category, std::function<void()>)>& RewardAdAction()
{
    // Built on the first call, so the setter and the click handler share one object whatever the
    // order of static initialisation.
    static std::function<void(PropButton::Category, std::function<void()>)> action;
    return action;
}

void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* found = object.Get())
        found->SetActive(shown);
}
} // namespace

void PropButton::SetRewardAdAction(std::function<void(Category, std::function<void()> reward)> action)
{
    RewardAdAction() = std::move(action);
}

// May be called again on the same button: callbacks and price are replaced, while the click and
// event subscriptions stay single.
void PropButton::InitPropButton(Category category, std::function<void()> clickAction,
                                std::function<void(UseType)> analyticsAction,
                                std::function<int32_t()> getPropNum, std::function<bool()> costProp,
                                int32_t costCoinNum, std::function<bool()> canUse)
{
    _category = category;
    SetButtonGuideActive(false);
    if (Engine::Button* button = _button.Get())
    {
        // Without this, a second call would leave two listeners and one click would pay twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(
            [self = GetHandle<PropButton>()]
            {
                if (PropButton* prop = self.Get())
                    prop->OnPropButtonClick();
            });
    }
    _clickAction = std::move(clickAction);
    _analyticsAction = std::move(analyticsAction);
    _getPropNum = std::move(getPropNum);
    _costProp = std::move(costProp);
    _canUse = std::move(canUse);
    _costCoinNum = costCoinNum;
    if (Engine::Text* price = _txtCoinCostNum.Get())
        price->SetText(std::to_string(costCoinNum));
    // Needs _getPropNum and _costCoinNum, so it has to follow the assignments above.
    RefreshStatus();
    if (!_listening)
    {
        VornFramework::EventMgr::Instance().AddListener(this, &PropButton::OnPlayerItemChangeEvent);
        _listening = true;
    }
}

void PropButton::OnDestroy()
{
    if (_listening)
        VornFramework::EventMgr::Instance().RemoveListener(this, &PropButton::OnPlayerItemChangeEvent);
    // Cleared so that a later InitPropButton would subscribe again.
    _listening = false;
}

void PropButton::OnPlayerItemChangeEvent(const EventPlayerItemChange&)
{
    RefreshStatus();
}

// Owned items go first, then coins, then the ad. With none owned and a price of 100, 100 coins
// give the coin state and 99 give the ad state. A missing getter or player counts as zero.
void PropButton::RefreshStatus()
{
    const int32_t owned = _getPropNum ? _getPropNum() : 0;
    if (owned > 0)
    {
        if (Engine::Text* count = _txtPropNum.Get())
            count->SetText(std::to_string(owned));
        _propButtonState = PropButtonState::prop;
    }
    else
    {
        const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
        const int32_t coins = player ? player->Coin() : 0;
        _propButtonState = coins >= _costCoinNum ? PropButtonState::coin : PropButtonState::ad;
    }
    UpdateBadges();
}

// Also reactivates the object and its button, so each refresh undoes an earlier hiding. In the
// tutorial state no badge matches and all three are hidden.
void PropButton::UpdateBadges()
{
    GetGameObject()->SetActive(true);
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(true);
    SetShown(_transProp, _propButtonState == PropButtonState::prop);
    SetShown(_transAD, _propButtonState == PropButtonState::ad);
    SetShown(_transCoin, _propButtonState == PropButtonState::coin);
}

void PropButton::SetButtonGuideActive(bool active)
{
    SetShown(_objGuide, active);
}

// The state holds until the next RefreshStatus, which computes it afresh. The guide object is
// separate and stays on until SetButtonGuideActive(false).
void PropButton::SetTutorialStatus()
{
    SetButtonGuideActive(true);
    _propButtonState = PropButtonState::tutorial;
    UpdateBadges();
}

void PropButton::OnPropButtonClick()
{
    if (_category == Category::hint && TileGamePlay::TileMatchHelper::IsTiping)
        return;
    // Asked before any payment, so a refused click costs nothing and opens no ad.
    if (_canUse && !_canUse())
        return;
    switch (_propButtonState)
    {
    case PropButtonState::tutorial:
        if (_clickAction)
            _clickAction();
        RaiseEventPropUse();
        return;
    case PropButtonState::prop:
        // _costProp does the taking itself; Use must run only after it returns true.
        if (!_costProp || !_costProp())
        {
            RefreshStatus();
            return;
        }
        Use(UseType::balance);
        return;
    case PropButtonState::coin:
    {
        const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
        // The state dates from the last refresh, so the coins are checked again before spending.
        if (player == nullptr || player->Coin() < _costCoinNum)
        {
            RefreshStatus();
            return;
        }
        BuyAndUsePropImmediately(_category, "buy_prop", BUY_SOURCE_COIN, _costCoinNum);
        Use(UseType::coin);
        return;
    }
    case PropButtonState::ad:
    {
        // Runs after the click has returned, hence the handle: if the button is gone by then,
        // nothing is bought or used.
        auto reward = [self = GetHandle<PropButton>(), category = _category]
        {
            PropButton* button = self.Get();
            if (button == nullptr)
                return;
            BuyAndUsePropImmediately(category, "ads_buy_prop", BUY_SOURCE_ADS, 0);
            button->Use(UseType::rads);
        };
        // An installed action replaces the ad view. With neither an action nor a view manager the
        // click has no effect.
        if (auto& action = RewardAdAction())
            action(_category, std::move(reward));
        else if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
            mgr->ShowView<VornFramework::AD::ADLoadingView>(
                std::function<void(VornFramework::AD::ADLoadingView*)>(
                    [category = _category, reward = std::move(reward)](VornFramework::AD::ADLoadingView* view)
                    { view->SetADAction(category, reward); }));
        return;
    }
    }
}

// Expects payment to be done already. The refresh comes last so that the badge reflects what the
// action and the event changed.
void PropButton::Use(UseType useType)
{
    if (_clickAction)
        _clickAction();
    RaiseEventPropUse();
    if (_analyticsAction)
        _analyticsAction(useType);
    RefreshStatus();
}

void PropButton::RaiseEventPropUse() const
{
    const auto category = static_cast<int32_t>(_category);
    // Item ids count down from HintItemID: category 0 raises 90005 and category 2 raises 90003.
    // Other categories raise no event.
    if (category >= 0 && category <= 2)
        VornFramework::EventMgr::Instance().Raise(EventPropUse(HintItemID - category));
}

std::string PropButton::PropName(Category category)
{
    switch (category)
    {
    case Category::hint:
        return "hint";
    case Category::shuffle:
        return "shuffle";
    case Category::refill:
        return "refill";
    default:
        return VornFramework::ToString(category);
    }
}

// The prop is reported as one earned and then one spent, since it is used on the spot. costCount
// matters only for the coin source.
void PropButton::BuyAndUsePropImmediately(Category category, const std::string& scene,
                                          const std::string& source, int32_t costCount)
{
    const std::string name = PropName(category);
    if (source == BUY_SOURCE_COIN)
    {
        if (!GameGlobalData::Instance().CostItem(scene, CoinItemID, costCount, false, true, name))
            Vorn::Log::E("Level", "the coins for a " + name + " could not be spent");
        VornSDKService::EarnCurrency(name, 1, 1, scene, "coin", TransactionMethod::IGC);
    }
    else if (source == BUY_SOURCE_ADS)
    {
        VornSDKService::EarnCurrency(name, 1, 1, scene, "ads", TransactionMethod::Ads);
    }
    VornSDKService::SpendCurrency(name, 1, 0, "level", name, TransactionMethod::Boost);
}

// The keys are plain strings that the layout data must match, so renaming a member does not rename
// its key.
void PropButton::ReadFields(PropButton& button, const nlohmann::json& json,
                            const Engine::TemplateContext& context)
{
    using VornFramework::Detail::ReadRef;
    ReadRef(json, "_button", context, button._button);
    ReadRef(json, "_objGuide", context, button._objGuide);
    ReadRef(json, "_transProp", context, button._transProp);
    ReadRef(json, "_transAD", context, button._transAD);
    ReadRef(json, "_transCoin", context, button._transCoin);
    ReadRef(json, "_txtPropNum", context, button._txtPropNum);
    ReadRef(json, "_txtCoinCostNum", context, button._txtCoinCostNum);
}

void PropButton::Register()
{
    Engine::ComponentRegistry::Register<PropButton>("PropButton", &PropButton::ReadFields);
}
