/*
 * Finds main levels in the stored arrangement and starts them through MainLevelHooks. PlayLevel
 * needs the level's record before it shows the curtain; the rest then runs as a chain of
 * callbacks: the caller's transition callback, the level set-up, and last the opening of the
 * curtain or the level animation. PlayLevelNoTransition goes straight to the set-up.
 */
#include "GameData/StorageConfig/MainLevelConfig.h"

#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameData/StorageConfig/StorageConfigImpl.h"

#include <fmt/format.h>

namespace VornFramework
{
template class StorageConfig<TileGamePlay::LevelArrange>;

std::string MainLevelConfig::_defaultUrlValue() const
{
    return FirebaseConst::CDNRoot() + "level" + FirebaseConst::CDNDIR + "main_level_arrange.json";
}

std::shared_ptr<MainLevelConfig> MainLevelConfig::Instance()
{
    return GameConfig::Instance().GetConfig<MainLevelConfig>();
}

bool MainLevelConfig::IsValidConfig(const TileGamePlay::LevelArrange& arrange, std::string& reason) const
{
    if (arrange.Datas.empty())
    {
        reason = "the file holds no level";
        return false;
    }
    for (size_t i = 0; i < arrange.Datas.size(); ++i)
    {
        // The check derives the padded grid, so it runs on a copy.
        TileGamePlay::LevelData level = arrange.Datas[i];
        if (!level.IsValid())
        {
            // The message counts levels from 1, so the entry at index 0 is reported as level 1.
            reason = fmt::format("level {} (ID {}) fails its record check", i + 1, level.ID);
            return false;
        }
    }
    return true;
}

std::optional<TileGamePlay::LevelData> MainLevelConfig::LoadLevelData(int32_t level)
{
    auto arrange = config();
    if (!arrange)
        return std::nullopt;
    const TileGamePlay::LevelData* data = arrange->GetLevel(level);
    if (!data)
        return std::nullopt;
    // The local arrange pointer may be the last holder of this config once a newer one replaces
    // it, so the record is copied out rather than returned by pointer.
    return *data;
}

void MainLevelConfig::PlayLevel(int32_t level, std::function<void()> transitionInCallBack)
{
    auto data = LoadLevelData(level);
    if (!data)
    {
        MainLevelHooks::ShowTip(ILUtil::Translate(ILConsts::Tip_NO_LEVEL));
        return;
    }
    // The curtain may run this action after PlayLevel has returned, so the lambda owns all it
    // needs. It is not mutable, which makes data const inside it, and InitLevel receives a copy.
    MainLevelHooks::ShowCurtain(
        [level, data = std::move(data), transitionInCallBack = std::move(transitionInCallBack)]
        {
            // The callback is optional, and calling an empty std::function would throw.
            if (transitionInCallBack)
                transitionInCallBack();
            MainLevelHooks::InitLevel(ELevelType::main, level, data,
                                      []
                                      {
                                          // The opening curtain slides the level in; with no
                                          // curtain loaded nothing would, so the loader does.
                                          if (MainLevelHooks::IsCurtainLoaded())
                                              MainLevelHooks::OpenCurtain();
                                          else
                                              MainLevelHooks::LevelAnimShow(true);
                                      });
        });
}

void MainLevelConfig::PlayLevelNoTransition(int32_t level, std::function<void()> callBack)
{
    // A level without a record reaches InitLevel as an empty optional, and no tip is shown.
    MainLevelHooks::InitLevel(ELevelType::main, level, LoadLevelData(level), std::move(callBack));
}
} // namespace VornFramework
