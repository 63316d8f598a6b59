/*
 * Plays the end-of-level screen as a queue of named steps that OnShow builds from the level, the
 * star counts and the reward tables. A step runs alone and must hand on once, either by calling
 * PlayQueueAction directly or by passing StepDone to a tween or popup that ends later. _stepTicket
 * numbers the running step, so callbacks from a finished step or an earlier showing are ignored.
 * Rewards are credited before their popup opens, and the buttons appear in the last step.
 */
#include "Views/Chest/ChestProgressView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Debug.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/ComboSpriteConfig.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/Reward/LevelRewardConfig.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "TileGamePlay/ComboHelper.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/Chest/ChestProgressViewData.h"
#include "Views/Common/PlayerLevelStart.h"
#include "Views/Level/LevelView.h"
#include "Views/Level/StarLabelView.h"
#include "Views/Reward/RewardThemes.h"
#include "Views/Reward/RewardView.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <algorithm>
#include <exception>

using VornFramework::EngineExtensions;
using VornFramework::UIModule::GameViewMgr;

namespace
{
// Shared by all instances and built on first use, so SetRatePrompt can run before any view exists.
ChestProgressView::RatePrompt& Prompt()
{
    static ChestProgressView::RatePrompt prompt;
    return prompt;
}

std::string BarText(int32_t value, int32_t total)
{
    return Vorn::SafeFormat("{0}/{1}", value, total);
}

// Not clamped: 12 of 10 gives 1.2, so callers that need a full bar at most cap it themselves. A
// total of 0 or less gives 0 instead of dividing.
float Ratio(int32_t value, int32_t total)
{
    return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f;
}

// Only the fill is capped; the label shows the raw numbers, so 12 of 10 reads 12/10 on a full bar.
// Either widget may be null.
void SetBar(Engine::Image* fill, Engine::Text* label, int32_t value, int32_t total)
{
    if (label)
        label->SetText(BarText(value, total));
    if (fill)
        fill->SetFillAmount(std::min(Ratio(value, total), 1.0f));
}

void Log(const std::string& message)
{
    Engine::Debug::Log("[Game] --- ChestProgressView " + message);
}
} // namespace

void ChestProgressView::SetRatePrompt(RatePrompt prompt)
{
    Prompt() = std::move(prompt);
}

void ChestProgressView::OnInitView()
{
    if (Engine::Button* home = _btnHome.Get())
        home->OnClick().AddListener([this] { OnHomeBtnClick(); });
    if (Engine::Button* next = _btnNext.Get())
        next->OnClick().AddListener([this] { OnNextBtnClick(); });
    _comboMap.reserve(12);
}

void ChestProgressView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    // A new showing: whatever the last one still had running or queued is dropped.
    KillShowingTweens();
    _queueEndSettlementActions.clear();
    // Callbacks still held by popups or star flights of the last showing compare against the old
    // ticket, so they cannot advance the new queue.
    ++_stepTicket;
    _runningName.clear();
    _leaving = false;
    auto data = std::dynamic_pointer_cast<ChestProgressViewData>(viewData);
    if (!data)
    {
        // Run again on the last showing's numbers, the screen would open that chest again.
        Engine::Debug::LogError("[Game] --- ChestProgressView viewData is null: the screen closes");
        _closeWhenShown = true;
        return;
    }
    _closeWhenShown = false;
    _playLevel = data->PlayLevel;
    _starValue = data->StarValue;
    _addStarValue = data->AddStarValue;

    for (const auto* glow : {&_rotateLevelLight, &_rotateStarLight})
        if (VornFramework::RotateSelf* rotate = glow->Get())
            rotate->SetEnabled(true);
    // The buttons stay disabled and at scale zero until ShowButton, so the player cannot leave
    // through them while steps are running.
    SetButtonsEnabled(false);
    if (Engine::CanvasGroup* buttons = _cgBtns.Get())
        buttons->GetTransform()->SetLocalScale(Engine::Vector3::Zero());

    auto& registry = VornFramework::GameConfig::Instance();
    // Tables are fetched once and kept; one that was not available is asked for again at the next
    // showing.
    if (!_levelRewardConfig)
        _levelRewardConfig = registry.GetConfig<VornFramework::LevelRewardConfig>();
    if (!_starRewardConfig)
        _starRewardConfig = registry.GetConfig<VornFramework::StarRewardConfig>();
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    // Size of the chest being filled now, taken before any chest opens. ReceiveStarReward later
    // pays with this same number, although the chest count has an influence on the lookup.
    _starTotal = _starRewardConfig && player ? _starRewardConfig->GetStarCount(player->StarRewardTimes()) : 0;

    ShowComboTitle();
    AddAction("ShowTitleComboSprite", [this] { ShowTitleComboSprite(); });
    AddAction("StarFlyToChest", [this] { StarFlyToChest(); });

    SetBar(_imgSliderStar.Get(), _txtStarSlider.Get(), _starValue, _starTotal);
    AddAction("AddStarSliderProgress", [this] { AddStarSliderProgress(); });
    // A table without sizes opens nothing: a chest of 0 stars would open at every level.
    if (_starTotal > 0 && _starValue + _addStarValue >= _starTotal)
    {
        AddAction("ReceiveStarReward", [this] { ReceiveStarReward(); });
        // With 8 stars, 5 added and a chest of 10, the chest opens and 3 are left to show on the
        // next bar. An exact 10 leaves 0, and the refresh step is not queued.
        const int32_t remain = _starValue + _addStarValue - _starTotal;
        if (remain >= 1)
            AddAction("RefreshMoreStarSlider", [this, remain] { RefreshMoreStarSlider(remain); });
    }

    // Without a level table the bar goes from 0/1 to 1/1 and no chest step is queued.
    _levelSliderValue = 0;
    _levelSliderTotalValue = 1;
    if (_levelRewardConfig)
        _levelRewardConfig->GetSliderValue(_playLevel, _levelSliderValue, _levelSliderTotalValue);
    SetBar(_imgSliderLevel.Get(), _txtLevelSlider.Get(), _levelSliderValue, _levelSliderTotalValue);
    AddAction("AddLevelSliderProgress", [this] { AddLevelSliderProgress(); });
    // The level just played is not yet in the slider value, so 4 of 5 means this level completes
    // the chest.
    if (_levelRewardConfig && _levelSliderValue + 1 == _levelSliderTotalValue)
        AddAction("ReceiveLevelReward", [this] { ReceiveLevelReward(); });

    AddAction("CheckShowGameRate", [this] { CheckShowGameRate(); });
    AddAction("ShowButton", [this] { ShowButton(); });
    // Starts only the first step; each later one is started by the step before it.
    PlayQueueAction();
}

void ChestProgressView::Update()
{
    // Carries out the close that OnShow asked for on missing data, once the view is active.
    if (_closeWhenShown && IsActived() && !IsClosing())
    {
        _closeWhenShown = false;
        CloseSelf();
    }
}

void ChestProgressView::AddAction(std::string name, QueueAction action)
{
    _queueEndSettlementActions.push_back({std::move(name), std::move(action)});
}

std::vector<std::string> ChestProgressView::QueuedActions() const
{
    std::vector<std::string> names;
    for (const Step& step : _queueEndSettlementActions)
        names.push_back(step.name);
    return names;
}

// Takes the next step off the queue and runs it. Steps that finish at once call this again from
// inside their action, so calls nest until a step has to wait or the queue is empty.
void ChestProgressView::PlayQueueAction()
{
    if (_queueEndSettlementActions.empty())
    {
        _runningName.clear();
        return;
    }
    // The step leaves the queue before it runs, because its action may call back into this method,
    // which takes the front again.
    Step step = std::move(_queueEndSettlementActions.front());
    _queueEndSettlementActions.pop_front();
    // Raised before the action runs, so a StepDone made inside it carries this step's number.
    const uint64_t ticket = ++_stepTicket;
    _runningName = step.name;
    Log("PlayQueueAction:" + step.name);
    // Every step is guarded: one that fails while it sets up is logged and the queue goes on.
    // A step that had already handed on before it failed is not handed on twice (its ticket is
    // then stale).
    try
    {
        step.action();
        return;
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException("[Game] --- ChestProgressView " + step.name + " failed: " + e.what());
    }
    catch (...)
    {
        Engine::Debug::LogException("[Game] --- ChestProgressView " + step.name + " failed");
    }
    // Going on raises the ticket, so if the failed step had already started a tween, that tween's
    // late callback is ignored.
    if (ticket == _stepTicket)
        PlayQueueAction();
}

// Must be called while its step is running, since it copies the current ticket. If a step with
// ticket 7 calls the result twice while more steps wait, the first call moves the ticket to 8 or
// beyond and the second does nothing.
std::function<void()> ChestProgressView::StepDone()
{
    return [self = GetHandle<ChestProgressView>(), ticket = _stepTicket]
    {
        ChestProgressView* view = self.Get();
        if (view == nullptr || ticket != view->_stepTicket)
            return;
        view->PlayQueueAction();
    };
}

void ChestProgressView::ShowComboTitle()
{
    Engine::Image* title = _imgMaxCombo.Get();
    if (title == nullptr)
        return;
    const int32_t combo = TileGamePlay::LevelStatistics::LevelMaxCombo;
    const std::string name = TileGamePlay::ComboHelper::ComboSpriteName(combo);
    auto show = [handle = _imgMaxCombo](const std::shared_ptr<Engine::Sprite>& sprite)
    {
        Engine::Image* image = handle.Get();
        if (image == nullptr || !sprite)
            return;
        // The template's box keeps the word's aspect (preserveAspect), so any word fits it.
        image->SetOverrideSprite(sprite);
    };
    // Reset before the sprite is known: the fill and scale animation belongs to
    // ShowTitleComboSprite, and a sprite that loads late is simply swapped in under it.
    title->SetFillAmount(0.0f);
    title->GetTransform()->SetLocalScale(Engine::Vector3::One());
    // Keyed by sprite name, not by combo count, so combos that share a name share the entry.
    if (auto cached = _comboMap.find(name); cached != _comboMap.end())
    {
        show(cached->second);
        return;
    }
    VornFramework::ComboSpriteConfig::LoadConfig(
        [self = GetHandle<ChestProgressView>(), name, combo,
         show](const VornFramework::ComboSpriteConfig& config)
        {
            ChestProgressView* view = self.Get();
            if (view == nullptr)
                return;
            std::shared_ptr<Engine::Sprite> sprite = config.GetComboSprite(combo);
            // Only a found sprite is cached; after a miss the next showing asks the config again.
            if (sprite)
                view->_comboMap.emplace(name, sprite);
            show(sprite);
        });
}

void ChestProgressView::ShowTitleComboSprite()
{
    if (Engine::Image* title = _imgMaxCombo.Get())
    {
        Engine::Tweens::FillAmount(title, 1.0f, TitleAnimTime);
        Engine::Tweens::Scale(title->GetTransform(), TitleEndScale, TitleAnimTime);
    }
    // The title keeps animating while the queue goes on.
    PlayQueueAction();
}

void ChestProgressView::StarFlyToChest()
{
    GameViewMgr* mgr = GameViewMgr::Instance();
    StarLabelView* label = mgr ? mgr->GetView<StarLabelView>() : nullptr;
    Engine::Transform* target = _transStarTargetPos.Get();
    // Without an active label or a target there is nothing to fly, so the step hands on at once; a
    // label that exists is still closed.
    if (label == nullptr || !label->IsActived() || target == nullptr)
    {
        if (label)
            label->CloseSelf();
        PlayQueueAction();
        return;
    }
    // Taken before the flight starts, so the landing callback is tied to this step even if the
    // screen is closed or shown again meanwhile.
    auto done = StepDone();
    label->StarCollectFly2TargetPos(
        target->Position(),
        [chest = _transStarChest, done]
        {
            if (Engine::Transform* t = chest.Get())
                Engine::Tweens::NewSequence()
                    ->Append(Engine::Tweens::Scale(t, ChestBounceScale, ChestBounceTime))
                    ->Append(Engine::Tweens::Scale(t, 1.0f, ChestBounceTime));
            // The bounce plays on by itself.
            done();
        });
}

void ChestProgressView::AddStarSliderProgress()
{
    Engine::Image* fill = _imgSliderStar.Get();
    const int32_t total = _starTotal;
    if (fill == nullptr || total <= 0)
    {
        PlayQueueAction();
        return;
    }
    // Capped because the chest may overflow: 8 plus 5 of 10 stops at a full bar, and the 3 left
    // over are shown by RefreshMoreStarSlider.
    const float end = std::min(Ratio(_starValue + _addStarValue, total), 1.0f);
    auto done = StepDone();
    auto text = _txtStarSlider;
    auto tween = TweenStarBar(end, total);
    tween->OnComplete(
        [text, total, done]
        {
            const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
            // The closing text comes from the player's record, capped at the chest size: 13 stars
            // against 10 read 10/10.
            if (Engine::Text* label = text.Get())
                label->SetText(BarText(std::min(player ? player->Star() : 0, total), total));
            done();
        });
}

// Used by both star steps, which check the image first, since it is used here without a test. The
// running text is truncated, so a fill of 0.55 of 10 reads 5/10; the callers therefore write the
// exact final text in their own OnComplete.
Engine::TweenPtr ChestProgressView::TweenStarBar(float end, int32_t total)
{
    auto tween = Engine::Tweens::FillAmount(_imgSliderStar.Get(), end, _sliderAnimTime);
    // The text counts along with the fill.
    tween->OnUpdate(
        [fill = _imgSliderStar, text = _txtStarSlider, total]
        {
            if (fill && text)
                text->SetText(
                    BarText(static_cast<int32_t>(fill->FillAmount() * static_cast<float>(total)), total));
        });
    return tween;
}

void ChestProgressView::ReceiveStarReward()
{
    VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    // Throwing ends only this step: PlayQueueAction logs it and goes on, with nothing credited and
    // no popup.
    if (player == nullptr || !_starRewardConfig)
        throw std::runtime_error("no player record or star chest table");
    // Looked up before OpenStarChest, which writes the chest count that this lookup depends on.
    std::vector<RewardItem> rewards = _starRewardConfig->GetRewardList(player->StarRewardTimes());
    // Stars, chest count and rewards in one flushed write, before the popup shows them.
    VornFramework::GameGlobalData::Instance().OpenStarChest(_starTotal, rewards);
    OpenRewardPopup(ERewardCategory::star, _transStarChest, std::move(rewards));
}

void ChestProgressView::RefreshMoreStarSlider(int32_t remain)
{
    // The overflow went back to the player when the chest opened; this only shows it.
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    Engine::Image* fill = _imgSliderStar.Get();
    // Read again after the chest has opened, so this is the next chest's size. With 3 left over
    // and a next size of 12, the bar runs from 0 to 0.25.
    const int32_t total =
        _starRewardConfig && player ? _starRewardConfig->GetStarCount(player->StarRewardTimes()) : 0;
    SetBar(fill, _txtStarSlider.Get(), 0, total);
    if (fill == nullptr || total <= 0)
    {
        PlayQueueAction();
        return;
    }
    // Not clamped: an overflow beyond the next chest's size shows a full bar.
    auto tween = TweenStarBar(Ratio(remain, total), total);
    auto text = _txtStarSlider;
    auto done = StepDone();
    tween->OnComplete(
        [text, total, done]
        {
            const VornFramework::PlayerData* record = VornFramework::GameGlobalData::PlayerData();
            // Unlike AddStarSliderProgress, the star count is not capped here, so the label may
            // show more than the total.
            if (Engine::Text* label = text.Get())
                label->SetText(BarText(record ? record->Star() : 0, total));
            done();
        });
}

void ChestProgressView::AddLevelSliderProgress()
{
    Engine::Image* fill = _imgSliderLevel.Get();
    // Counts the level just played: 4/5 becomes 5/5. Without a fill image the text is set directly
    // and the step hands on.
    const int32_t value = _levelSliderValue + 1;
    const int32_t total = _levelSliderTotalValue;
    if (fill == nullptr)
    {
        SetBar(nullptr, _txtLevelSlider.Get(), value, total);
        PlayQueueAction();
        return;
    }
    auto done = StepDone();
    Engine::Tweens::FillAmount(fill, std::min(Ratio(value, total), 1.0f), _sliderAnimTime)
        ->OnComplete(
            [text = _txtLevelSlider, value, total, done]
            {
                if (Engine::Text* label = text.Get())
                    label->SetText(BarText(value, total));
                done();
            });
}

void ChestProgressView::ReceiveLevelReward()
{
    // The table is used without a null test because OnShow queues this step only when it is
    // loaded.
    std::optional<std::vector<RewardItem>> chest = _levelRewardConfig->GetRewardList(_playLevel);
    if (!chest)
        throw std::runtime_error(Vorn::SafeFormat("level {0} has no level chest", _playLevel));
    std::vector<RewardItem> rewards = std::move(*chest);
    // Added before OpenLevelChest, so the theme reward is credited and shown together with the
    // chest's own.
    if (std::optional<RewardItem> theme = RewardThemes::Get().GetThemeReward(_playLevel))
        rewards.push_back(*theme);
    VornFramework::GameGlobalData::Instance().OpenLevelChest(rewards);
    OpenRewardPopup(ERewardCategory::level, _transLevelChest, std::move(rewards));
}

// Hides this screen behind the reward popup and keeps the step open until the popup's callback.
// The caller must have credited the rewards already, as the data is marked so. An empty chest
// handle makes the popup start from a zero position.
void ChestProgressView::OpenRewardPopup(ERewardCategory category,
                                        const Engine::Handle<Engine::Transform>& chest,
                                        std::vector<RewardItem> rewards)
{
    const Engine::Vector3 from = chest ? chest->Position() : Engine::Vector3{};
    auto data = std::make_shared<RewardViewData>(category, from,
                                                 Engine::Vector3{RewardStartScale, RewardStartScale, 1.0f},
                                                 std::move(rewards), ESpineType::Box, true, 2);
    data->IsRewardCredited = true;
    auto done = StepDone();
    SetViewVisible(false);
    GameViewMgr::Instance()->ShowView<RewardView>(
        [self = GetHandle<ChestProgressView>(), done]
        {
            // If this screen is gone, nothing is shown again, and done also returns without
            // effect.
            if (ChestProgressView* view = self.Get())
                view->SetViewVisible(true);
            done();
        },
        data);
}

// The prompt's return value decides who hands on: true means it is showing, so the screen hides
// and waits for onClosed; false goes on at once. With no prompt set the step is skipped.
void ChestProgressView::CheckShowGameRate()
{
    const RatePrompt& prompt = Prompt();
    auto done = StepDone();
    if (!prompt)
    {
        done();
        return;
    }
    auto onClosed = [self = GetHandle<ChestProgressView>(), done]
    {
        if (ChestProgressView* view = self.Get())
            view->SetViewVisible(true);
        done();
    };
    // A prompt whose decision fails counts as a refusal (the guard goes on).
    if (prompt(onClosed))
        SetViewVisible(false);
    else
        done();
}

void ChestProgressView::ShowButton()
{
    if (Engine::CanvasGroup* buttons = _cgBtns.Get())
    {
        SetButtonsEnabled(true);
        Engine::Tweens::Scale(buttons->GetTransform(), 1.0f, ButtonsShowTime);
    }
    // This is the last queued step, so the call finds the queue empty and just clears the running
    // name.
    PlayQueueAction();
}

void ChestProgressView::SetButtonsEnabled(bool enabled)
{
    if (enabled)
        EngineExtensions::Enable(_cgBtns.Get());
    else
        EngineExtensions::Disable(_cgBtns.Get());
}

void ChestProgressView::OnHomeBtnClick()
{
    // _leaving is shared by both buttons and cleared only in OnShow, so the first accepted tap
    // decides where the player goes.
    if (_leaving || !IsActived())
        return;
    _leaving = true;
    GameViewMgr* mgr = GameViewMgr::Instance();
    if (!mgr->ShowViewByName("MainView"))
        Engine::Debug::LogWarning("[Game] --- ChestProgressView: no home screen to show");
    CloseSelf();
    mgr->CloseView<LevelView>();
}

void ChestProgressView::OnNextBtnClick()
{
    if (_leaving || !IsActived())
        return;
    _leaving = true;
    // Blocks the buttons while the level start is under way; the screen closes only when that
    // start calls back.
    SetButtonsEnabled(false);
    PlayerLevelStart::Play(
        [self = GetHandle<ChestProgressView>()]
        {
            if (ChestProgressView* view = self.Get())
                view->CloseSelf();
        });
}

void ChestProgressView::OnClose()
{
    KillShowingTweens();
    _queueEndSettlementActions.clear();
    // Cuts off callbacks still on their way, so a star flight or popup that ends after the close
    // cannot run another step.
    ++_stepTicket;
    _runningName.clear();
    if (Engine::Image* title = _imgMaxCombo.Get())
    {
        title->SetFillAmount(0.0f);
        title->GetTransform()->SetLocalScale(Engine::Vector3::One());
    }
    for (const auto* glow : {&_rotateLevelLight, &_rotateStarLight})
        if (VornFramework::RotateSelf* rotate = glow->Get())
            rotate->SetEnabled(false);
    // Undoes the hiding done for a reward popup or rate prompt, so a close in the middle of one
    // does not leave the view hidden.
    SetViewVisible(true);
}

void ChestProgressView::KillShowingTweens()
{
    // Tweens are killed by their target: fills run on the images and scales on the transforms, so
    // the title is listed with both. Empty handles give null entries, which the loop skips.
    for (Engine::Object* target : std::initializer_list<Engine::Object*>{
             _imgMaxCombo.Get(), _imgMaxCombo ? _imgMaxCombo->GetTransform() : nullptr, _imgSliderStar.Get(),
             _imgSliderLevel.Get(), _transStarChest.Get(), _cgBtns ? _cgBtns->GetTransform() : nullptr})
        if (target)
            Engine::Tweens::Kill(target);
}
