#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tween/Tween.h"
#include "Views/Reward/RewardViewData.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace Engine

namespace VornFramework
{
class LevelRewardConfig;
class RotateSelf;
class StarRewardConfig;
} // namespace VornFramework

// The screen after the level-end screen: the level's best combo title, the stars flying into the
// star chest, both chest bars filling, a reward popup for each chest that became full, maybe the
// rating prompt, then Home and Next. Everything runs as a queue of named steps; each starts the
// next when its animation or popup ends, and a step whose set-up fails is logged and the queue
// goes on, so the screen never stalls.
//
// A full chest is opened in one record write, flushed before its popup shows it (the popup does
// not credit again): a process killed while the popup is up finds the chest opened exactly once.
class ChestProgressView : public VornFramework::UIModule::ViewBase
{
public:
    using QueueAction = std::function<void()>;
    // The rating step's hook: true when it opened the prompt, which then runs onClosed as it
    // closes; false to go straight on. Filled by the rating feature.
    using RatePrompt = std::function<bool(std::function<void()> onClosed)>;

    static constexpr float TitleAnimTime = 1.0f;
    static constexpr float TitleEndScale = 1.2f;
    static constexpr float ChestBounceScale = 0.8f;
    static constexpr float ChestBounceTime = 0.1f;
    static constexpr float ButtonsShowTime = 0.3f;
    static constexpr float RewardStartScale = 0.1f;

    std::string ViewName() const override { return "chest_progress"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::None;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    bool DontDestroy() const override { return true; }
    // The back key is ignored here.
    void Back() override {}

    static void SetRatePrompt(RatePrompt prompt);

    void PlayQueueAction();
    void OnHomeBtnClick();
    void OnNextBtnClick();

    // Names of the steps still queued, first first, and of the one running.
    std::vector<std::string> QueuedActions() const;
    const std::string& RunningAction() const { return _runningName; }

    float _sliderAnimTime = 0.3f;
    Engine::Handle<Engine::Image> _imgMaxCombo;
    Engine::Handle<VornFramework::RotateSelf> _rotateLevelLight;
    Engine::Handle<VornFramework::RotateSelf> _rotateStarLight;
    Engine::Handle<Engine::Transform> _transStarTargetPos;
    Engine::Handle<Engine::Button> _btnHome;
    Engine::Handle<Engine::Button> _btnNext;
    Engine::Handle<Engine::Image> _imgSliderLevel;
    Engine::Handle<Engine::Text> _txtLevelSlider;
    Engine::Handle<Engine::Image> _imgSliderStar;
    Engine::Handle<Engine::Text> _txtStarSlider;
    Engine::Handle<Engine::CanvasGroup> _cgBtns;
    Engine::Handle<Engine::Transform> _transStarChest;
    Engine::Handle<Engine::Transform> _transLevelChest;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void Update() override;

private:
    struct Step
    {
        std::string name;
        QueueAction action;
    };

    void AddAction(std::string name, QueueAction action);
    // The end of the running step: the next one starts, once, whoever calls first.
    std::function<void()> StepDone();
    void ShowComboTitle();
    void ShowTitleComboSprite();
    void StarFlyToChest();
    void AddStarSliderProgress();
    // The star bar's fill to end over the bar time, its text following; the fill must exist.
    Engine::TweenPtr TweenStarBar(float end, int32_t total);
    void ReceiveStarReward();
    void RefreshMoreStarSlider(int32_t remain);
    void AddLevelSliderProgress();
    void ReceiveLevelReward();
    void CheckShowGameRate();
    void ShowButton();
    void OpenRewardPopup(ERewardCategory category, const Engine::Handle<Engine::Transform>& chest,
                         std::vector<RewardItem> rewards);
    void SetButtonsEnabled(bool enabled);
    void KillShowingTweens();

    std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> _comboMap;
    std::deque<Step> _queueEndSettlementActions;
    std::shared_ptr<const VornFramework::LevelRewardConfig> _levelRewardConfig;
    std::shared_ptr<const VornFramework::StarRewardConfig> _starRewardConfig;
    int32_t _levelSliderValue = 0;
    int32_t _levelSliderTotalValue = 1;
    int32_t _starValue = 0;
    int32_t _starTotal = 0;
    int32_t _addStarValue = 0;
    int32_t _playLevel = 0;
    bool _closeWhenShown = false;
    bool _leaving = false;
    // Counts step starts: a completion of an older step finds a newer count and does nothing.
    uint64_t _stepTicket = 0;
    std::string _runningName;
};
