#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "GameServices/AppAnalyticsEnums.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

class EventPlayerItemChange;

namespace Engine
{
class Button;
class GameObject;
class TemplateContext;
class Text;
} // namespace Engine

// The button of one booster at the bottom of the level screen. It shows how the next use is paid
// for (an owned booster with its count, a coin price, or an ad badge) and, when tapped, pays that
// way and runs the booster. A booster is paid for only when it can act now; a bought one is used
// at once and never enters the stock.
class PropButton : public Engine::Behaviour
{
public:
    static constexpr const char* BUY_SOURCE_COIN = "coin";
    static constexpr const char* BUY_SOURCE_ADS = "ads";

    enum class PropButtonState : int32_t
    {
        tutorial = 0,
        prop = 1,
        coin = 2,
        ad = 3,
    };

    using Category = VornFramework::ERadsCategory;
    using UseType = VornFramework::EPropUseType;

    // What opens the rewarded ad for a booster; reward runs only when the player is rewarded.
    // By default the ad-loading view opens, armed with the reward.
    static void SetRewardAdAction(std::function<void(Category, std::function<void()> reward)> action);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::GameObject> _objGuide;
    Engine::Handle<Engine::GameObject> _transProp;
    Engine::Handle<Engine::GameObject> _transAD;
    Engine::Handle<Engine::GameObject> _transCoin;
    Engine::Handle<Engine::Text> _txtPropNum;
    Engine::Handle<Engine::Text> _txtCoinCostNum;

    // canUse answers whether the booster can act now (and tells the player why not); nothing is
    // charged when it cannot.
    void InitPropButton(Category category, std::function<void()> clickAction,
                        std::function<void(UseType)> analyticsAction, std::function<int32_t()> getPropNum,
                        std::function<bool()> costProp, int32_t costCoinNum, std::function<bool()> canUse);
    void RefreshStatus();
    void OnPropButtonClick();
    void SetButtonGuideActive(bool active);
    void SetTutorialStatus();

    PropButtonState State() const { return _propButtonState; }
    int32_t CostCoinNum() const { return _costCoinNum; }

    // The booster's name in reports ("hint", "shuffle", "refill").
    static std::string PropName(Category category);
    static void BuyAndUsePropImmediately(Category category, const std::string& scene,
                                         const std::string& source, int32_t costCount);

    static void Register();

protected:
    void OnDestroy() override;

private:
    static void ReadFields(PropButton& button, const nlohmann::json& json,
                           const Engine::TemplateContext& context);
    void OnPlayerItemChangeEvent(const EventPlayerItemChange&);
    void RaiseEventPropUse() const;
    void Use(UseType useType);
    void UpdateBadges();

    PropButtonState _propButtonState = PropButtonState::ad;
    Category _category = Category::hint;
    std::function<void()> _clickAction;
    std::function<void(UseType)> _analyticsAction;
    std::function<int32_t()> _getPropNum;
    std::function<bool()> _costProp;
    std::function<bool()> _canUse;
    int32_t _costCoinNum = 0;
    bool _listening = false;
};
