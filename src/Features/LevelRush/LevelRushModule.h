#pragma once

#include "Features/LevelRush/LevelRushConfig.h"
#include "Features/LevelRush/LevelRushData.h"
#include "Views/Level/LevelRushEvent.h"
#include "Vorn.Runtime/Utils/Singleton.h"

#include <functional>
#include <memory>

// The win-streak event: every level won in a row while it is open raises the rush level; a
// restart or a quit breaks it; each window of `duration` hours starts the streak afresh. It only
// counts: the chests it reaches are credited by the reward popup the level-end screen opens.
class LevelRushModule : public Vorn::Singleton<LevelRushModule>, public LevelRushEvent
{
public:
    // The developer tools' switch: open whatever the remote switch says. Off at every launch.
    static inline bool CheatEnable = false;

    // What the module reads; the defaults are the game's (tests give their own).
    struct Sources
    {
        std::function<std::shared_ptr<const LevelRushConfig>()> config;
        std::function<int32_t()> playerLevel;
        std::function<Engine::PreferenceStore&()> store;
        std::function<int64_t()> now;
    };
    static Sources GameSources();

    // The start-up step: registers the settings with the config registry, reads the stored
    // values afresh and checks the window; from then on the screens ask this module.
    static void Start();
    // Reads the stored values afresh from the sources and checks the window.
    void InitModule(Sources sources = GameSources());

    // The registered settings, the built-in ones before the registry holds any.
    std::shared_ptr<const LevelRushConfig> Config() const;
    LevelRushData& Data() { return *_data; }

    bool IsLevelRushOpen() const override;
    void CheckCondition() override;
    int64_t GetRemainTime() const override;
    bool IsFinish() const override;
    int32_t TotalLevel() const override { return Config()->total_level; }
    int32_t RushLevel() const override { return _data->RushLevel(); }
    bool IsEndViewCanShowLevelRush() const override;
    bool IsCanShowRushLabelTip() const override;
    void AddRushLevel() override;
    void StartLevel() override;
    void EndLevel(bool success) override;
    std::optional<LevelRushReward> GetReward(int32_t rushLevel) const override;
    int32_t GetCurrentRewardIndex() const override;
    bool CheckShowQuitWarning(QuitActions* actions) override;
    void FailReset() { _data->FailReset(); }
    void OverReset() { _data->OverReset(); }

private:
    friend class Vorn::Singleton<LevelRushModule>;
    LevelRushModule() = default;

    int64_t WindowSeconds() const;
    int32_t PlayerLevel() const;
    // Window over (strictly past its end): the streak cleared and a new window.
    void CheckOver();
    // A stored end further away than one window (shorter remote window, clock set back) comes
    // back to one window from now.
    void CheckTimeMore2Config();

    Sources _sources;
    std::unique_ptr<LevelRushData> _data;
};
