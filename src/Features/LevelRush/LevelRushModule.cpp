/*
 * Runs the win-streak on a stored rush level, window end and running-level flag. InitModule
 * creates _data, so it must run before any method that touches it. StartLevel raises the flag and
 * EndLevel lowers it; a flag still up in CheckCondition means a level was left without its end,
 * and an unfinished streak is dropped. EndLevel ignores its argument, so a win counts only through
 * AddRushLevel.
 */
#include "Features/LevelRush/LevelRushModule.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Features/LevelRush/LevelRushCondition.h"
#include "GameData/Config/Internal/RemoteConfigBinding.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "VornFramework/Utils/TimeUtil.h"

LevelRushModule::Sources LevelRushModule::GameSources()
{
    // Positional as well: the order must match the fields of Sources.
    return {
        []() -> std::shared_ptr<const LevelRushConfig> { return LevelRushConfig::Instance(); },
        []
        {
            const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
            return player ? player->Level() : 0;
        },
        []() -> Engine::PreferenceStore& { return Engine::PreferenceStore::Default(); },
        [] { return VornFramework::TimeUtil::GetCurrentTimeStamp(); },
    };
}

void LevelRushModule::Start()
{
    VornFramework::GameConfig::Instance().RegisterLateRemoteConfig<LevelRushConfig>();
    Instance().InitModule();
}

void LevelRushModule::InitModule(Sources sources)
{
    _sources = std::move(sources);
    // A new object drops the values cached by the previous one. The window length is passed as a
    // call, so later changes to the settings take effect.
    _data = std::make_unique<LevelRushData>(
        _sources.store, [this] { return WindowSeconds(); }, _sources.now);
    LevelRushEvent::Use(*this);
    CheckCondition();
}

std::shared_ptr<const LevelRushConfig> LevelRushModule::Config() const
{
    // Before the registry holds one the built-in settings answer.
    static const auto builtIn = std::make_shared<const LevelRushConfig>();
    std::shared_ptr<const LevelRushConfig> config = _sources.config ? _sources.config() : nullptr;
    return config ? config : builtIn;
}

int64_t LevelRushModule::WindowSeconds() const
{
    return static_cast<int64_t>(Config()->duration) * VornFramework::TimeUtil::HOUR_TO_SECOND;
}

int32_t LevelRushModule::PlayerLevel() const
{
    return _sources.playerLevel ? _sources.playerLevel() : 0;
}

bool LevelRushModule::IsLevelRushOpen() const
{
    // One snapshot serves both tests, so the switch and the level bound come from the same
    // settings.
    const auto config = Config();
    return (config->enable || CheatEnable) && LevelRushCondition::CheckLevel(*config, PlayerLevel());
}

void LevelRushModule::CheckCondition()
{
    if (!IsLevelRushOpen())
        return;
    // A completed streak survives an abandoned level; FailReset also lowers the flag, so the break
    // is applied once.
    if (LevelRushCondition::CheckInRushLevelQuit(_data->InRushLevelQuit()) && !IsFinish())
        _data->FailReset();
    CheckOver();
    CheckTimeMore2Config();
}

void LevelRushModule::CheckOver()
{
    if (!LevelRushCondition::CheckEndTimeStamp(_sources.now(), _data->RushEndTimeStamp()))
        _data->OverReset();
}

void LevelRushModule::CheckTimeMore2Config()
{
    // With a window of 100 and now at 1000, an end of 1150 becomes 1100.
    if (_data->RushEndTimeStamp() - _sources.now() >= WindowSeconds())
        _data->MoreThanResetEndTime();
}

int64_t LevelRushModule::GetRemainTime() const
{
    // Although const, this can write: without a stored end, RushEndTimeStamp starts a window and
    // saves it. The result is negative once the end has passed.
    return _data->RushEndTimeStamp() - _sources.now();
}

bool LevelRushModule::IsFinish() const
{
    return LevelRushCondition::CheckFinish(*Config(), _data->RushLevel());
}

bool LevelRushModule::IsEndViewCanShowLevelRush() const
{
    // Strictly above the opening level and regardless of the switch: with level 11 this holds from
    // 12, while the label tip below is for 11 alone.
    return Config()->level < PlayerLevel();
}

bool LevelRushModule::IsCanShowRushLabelTip() const
{
    const auto config = Config();
    return (config->enable || CheatEnable) && PlayerLevel() == config->level;
}

void LevelRushModule::AddRushLevel()
{
    // There is no cap or open test here; a level past the total still counts as finished because
    // CheckFinish uses >=.
    _data->SetRushLevel(_data->RushLevel() + 1);
}

void LevelRushModule::StartLevel()
{
    if (IsLevelRushOpen())
        _data->SetInRushLevelQuit(true);
}

void LevelRushModule::EndLevel(bool /*success*/)
{
    if (!IsLevelRushOpen())
        return;
    // A window that ran out during the level clears the streak here, including any rush level
    // added before this call.
    CheckOver();
    _data->SetInRushLevelQuit(false);
}

std::optional<LevelRushReward> LevelRushModule::GetReward(int32_t rushLevel) const
{
    return Config()->GetReward(rushLevel);
}

int32_t LevelRushModule::GetCurrentRewardIndex() const
{
    return Config()->GetRewardIndex(_data->RushLevel());
}

bool LevelRushModule::CheckShowQuitWarning(QuitActions* actions)
{
    // With a streak of 0 or a completed one there is nothing to lose, so no warning is due.
    if (!IsLevelRushOpen() || _data->RushLevel() <= 0 || IsFinish())
        return false;
    // The streak breaks only when the caller runs the action; passing null just asks whether to
    // warn.
    if (actions)
        actions->push_back([this] { FailReset(); });
    return true;
}
