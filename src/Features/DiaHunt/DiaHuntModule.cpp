/*
 * Draws a timed set of hunt types, counts what the player collects of them and keeps that state in
 * the period file. InitModule fills _sources and _data and must run before the other instance
 * methods, since several call the source functions untested. CheckCondition then either draws a
 * new period through ResetData or shortens an overlong one through CheckTimeMore, and StartLevel
 * repeats that check before it picks types for a level. CollectHunt raises the counts that
 * IsAllFinish and StartLevel compare with FinishCollectNum. The methods here that change _data
 * save it straight away.
 */
#include "Features/DiaHunt/DiaHuntModule.h"

#include "Features/DiaHunt/DiaHuntUtil.h"
#include "GameData/Config/Internal/RemoteConfigBinding.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameServices/VornSDKService.h"
#include "Views/Level/LevelController.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Utils/ListUtil.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <algorithm>

using VornFramework::ListUtil;

namespace
{
// The types a period may draw, in draw order.
const std::vector<DiaHuntItemType>& HuntTypes()
{
    // ResetData draws from a copy of this list, so its two entries also cap how many types one
    // period can hold.
    static const std::vector<DiaHuntItemType> types = {DiaHuntItemType::clover, DiaHuntItemType::feather};
    return types;
}

std::string JoinTypes(const std::vector<DiaHuntItemType>& types)
{
    std::string text;
    for (DiaHuntItemType type : types)
        text += (text.empty() ? "" : ",") + std::to_string(static_cast<int32_t>(type));
    return text;
}
} // namespace

DiaHuntModule::Sources DiaHuntModule::GameSources()
{
    // The initializers are positional and must follow the field order of Sources.
    return {
        []() -> std::shared_ptr<const DiaHuntConfig> { return DiaHuntConfig::Instance(); },
        []
        {
            // Missing player data counts as level 0, which keeps the event shut for any open_level
            // above 0.
            const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
            return player ? player->Level() : 0;
        },
        [] { return VornFramework::TimeUtil::GetCurrentTimeStamp(); },
        [] { return DiaHuntData::FilePath(); },
        []() -> Vorn::Random& { return TileGamePlay::LevelController::LevelRandom(); },
    };
}

void DiaHuntModule::Start()
{
    // Registration comes before InitModule because the period check in there already reads
    // Config().
    VornFramework::GameConfig::Instance().RegisterLateRemoteConfig<DiaHuntConfig>();
    Instance().InitModule();
}

void DiaHuntModule::InitModule(Sources sources)
{
    _sources = std::move(sources);
    // Needs _sources from the line above, which names the file.
    _data = DiaHuntData::LoadLocalData(_sources.file());
    DiaHuntEvent::Use(*this);
    // Comes last because it needs the sources and the loaded period; when the file gave no
    // entries, an open event draws its first period here.
    CheckCondition();
}

std::shared_ptr<const DiaHuntConfig> DiaHuntModule::Config() const
{
    // Before the registry holds one the built-in settings answer.
    static const auto builtIn = std::make_shared<const DiaHuntConfig>();
    // An unset function and a null result both fall back to the built-in settings, so callers can
    // dereference the result without a test.
    std::shared_ptr<const DiaHuntConfig> config = _sources.config ? _sources.config() : nullptr;
    return config ? config : builtIn;
}

int64_t DiaHuntModule::PeriodSeconds() const
{
    return static_cast<int64_t>(Config()->duration) * VornFramework::TimeUtil::HOUR_TO_SECOND;
}

int32_t DiaHuntModule::PlayerLevel() const
{
    return _sources.playerLevel ? _sources.playerLevel() : 0;
}

bool DiaHuntModule::Enable() const
{
    return Config()->enable || CheatEnable;
}

bool DiaHuntModule::IsDiamondHuntOpen() const
{
    // CheatEnable replaces only the remote switch; the level bound still applies and is inclusive,
    // so with open_level 20 a player at 20 is in.
    return Enable() && PlayerLevel() >= Config()->open_level;
}

bool DiaHuntModule::IsOver() const
{
    // The end second itself is already over: with an end of 1000, 999 still runs and 1000 does
    // not.
    return _sources.now() >= _data.DiaHuntEndTimeStamp;
}

bool DiaHuntModule::IsAllFinish() const
{
    const int32_t top = FinishCollectNum();
    // An empty list counts as finished. With a top of 20, counts 20 and 18 give false, 20 and 24
    // give true.
    return std::none_of(_data.CollectDatas.begin(), _data.CollectDatas.end(),
                        [top](const DiaHuntItemData& entry) { return entry.CollectNum < top; });
}

void DiaHuntModule::CheckCondition()
{
    // While the event is closed the stored period stays as it is, even past its end.
    if (!IsDiamondHuntOpen())
        return;
    if (_data.IsNullData() || IsAllFinish() || IsOver())
        ResetData();
    else
        CheckTimeMore();
}

void DiaHuntModule::CheckTimeMore()
{
    const int64_t now = _sources.now();
    // The test is strict, so a period that has just started is not written again. With a period of
    // 100 and now at 1000, an end of 1150 becomes 1100, while 1100 stays.
    if (PeriodSeconds() < _data.DiaHuntEndTimeStamp - now)
    {
        _data.DiaHuntEndTimeStamp = now + PeriodSeconds();
        SaveLocalData();
    }
}

void DiaHuntModule::ResetData()
{
    const int64_t now = _sources.now();
    // A generator of its own, seeded with the clock, so the period draw takes nothing from the
    // level's random sequence.
    Vorn::Random random(static_cast<uint64_t>(now));
    const DiamondNumProp& prop = Config()->diamond_num_prop;
    // The two lists run in parallel: each count is weighted by the setting at the same position.
    const int count = ListUtil::ProbabilityGetItem(
        std::vector<int>{1, 2, 3}, std::vector<double>{prop.one, prop.two, prop.three}, &random);
    Vorn::LogExtension::LogWarning(*this, "diamondHuntNum:{0}", count);
    std::vector<DiaHuntItemType> candidates = HuntTypes();
    std::vector<DiaHuntItemType> drawn;
    // A count of 3 stops after two draws, when the candidates run out.
    for (int i = 0; i < count && !candidates.empty(); ++i)
    {
        const int at = random.Next(static_cast<int32_t>(candidates.size()));
        drawn.push_back(candidates[static_cast<size_t>(at)]);
        // Removing the drawn type keeps it from coming up twice in a period, which Find relies on
        // because it returns the first match.
        candidates.erase(candidates.begin() + at);
    }
    Vorn::LogExtension::LogWarning(*this, "selectHuntList:" + JoinTypes(drawn));
    _data.DiaHuntEndTimeStamp = now + PeriodSeconds();
    _data.CollectDatas.clear();
    for (DiaHuntItemType type : drawn)
        _data.CollectDatas.push_back({0, type});
    Vorn::LogExtension::LogWarning(*this, _data.ToString());
    SaveLocalData();
}

int64_t DiaHuntModule::GetRemainTime() const
{
    // Not clamped: the result is zero or negative once the window has run out and no new period
    // has been drawn.
    return _data.DiaHuntEndTimeStamp - _sources.now();
}

std::optional<DiaHuntItemData> DiaHuntModule::GetDiaHuntData(DiaHuntItemType type) const
{
    if (const DiaHuntItemData* entry = _data.Find(type))
        return *entry;
    return std::nullopt;
}

std::optional<std::vector<RewardItem>> DiaHuntModule::GetRewards(int32_t count) const
{
    if (const DiaHuntReward* row = Config()->GetRow(count))
        return row->GetRewards();
    return std::nullopt;
}

void DiaHuntModule::StartLevel(std::vector<DiaHuntItemType>& levelHuntTypeList)
{
    // Cleared before the tests, so each early return hands back an empty list rather than the
    // previous level's types.
    levelHuntTypeList.clear();
    if (!IsDiamondHuntOpen() || PlayerLevel() < Config()->show_level)
        return;
    // Has to precede the reading of the counts, as it may replace a finished or expired period and
    // its entries.
    CheckCondition();
    Vorn::Random& random = _sources.levelRandom();
    const LevelNumProp& prop = Config()->level_num_prop;
    int count = ListUtil::ProbabilityGetItem(
        std::vector<int>{0, 1, 2}, std::vector<double>{prop.none, prop.one_pair, prop.two_pair}, &random);
    if (count == 0)
        return;
    const int32_t top = FinishCollectNum();
    std::vector<DiaHuntItemType> candidates;
    for (const DiaHuntItemData& entry : _data.CollectDatas)
        if (entry.CollectNum < top)
            candidates.push_back(entry.Type);
    // A draw of 2 with only one unfinished type becomes 1, which keeps the loop below from drawing
    // out of an empty list.
    count = std::min(count, static_cast<int>(candidates.size()));
    Vorn::LogExtension::LogWarning(*this, "level levelDiaHuntNum:{0}", count);
    for (int i = 0; i < count; ++i)
    {
        const int at = random.Next(static_cast<int32_t>(candidates.size()));
        levelHuntTypeList.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    Vorn::LogExtension::LogWarning(*this, "level LevelHuntTypeList:" + JoinTypes(levelHuntTypeList));
}

void DiaHuntModule::CollectHunt(DiaHuntItemType type, int32_t num)
{
    DiaHuntItemData* entry = _data.Find(type);
    // A type outside the running period is neither counted, saved nor reported.
    if (entry == nullptr)
        return;
    // The sum is not capped: with a top of 20, 19 plus 2 is stored as 21 and still counts as
    // finished.
    entry->CollectNum += num;
    SaveLocalData();
    VornFramework::VornSDKService::EarnDiaHunt(DiaHuntUtil::GetCurrencyName(type), num, entry->CollectNum,
                                               std::nullopt, std::nullopt, {});
}

// Only reports the spending and changes no count; the caller supplies the balance. Absent rewards
// report nothing, while an empty list is still reported, with an empty bundle.
void DiaHuntModule::SpendHunt(DiaHuntItemType type, const std::optional<std::vector<RewardItem>>& rewards,
                              int32_t num, int32_t balance)
{
    if (!rewards)
        return;
    std::string bundle;
    // Only the ids go into the name: rewards with ids 1 and 7 give "1_7".
    for (const RewardItem& reward : *rewards)
        bundle += (bundle.empty() ? "" : "_") + std::to_string(reward.id);
    VornFramework::VornSDKService::SpendDiaHunt(DiaHuntUtil::GetCurrencyName(type), bundle, num, balance,
                                                std::nullopt, std::nullopt);
}

void DiaHuntModule::CheatSetCollectNum(DiaHuntItemType type, int32_t num)
{
    DiaHuntItemData* entry = _data.Find(type);
    if (entry == nullptr)
    {
        Vorn::LogExtension::LogWarning(*this, "no entry of type {0} in this period to set",
                                       static_cast<int32_t>(type));
        return;
    }
    // Overwrites the count without a range check and, unlike CollectHunt, sends no analytics.
    entry->CollectNum = num;
    SaveLocalData();
}

bool DiaHuntModule::SaveLocalData()
{
    return _data.SaveLocalData(_sources.file());
}
