/*
 * Holds one process-wide set of callbacks that links the code starting a level to the screens and
 * the level controller. The setters fill a shared Parts object, a later call replacing what was
 * there, and the other methods look their part up at the moment of use. Parts may therefore be
 * installed in any order, as long as each is there before it is needed. What happens without a
 * part differs by method: a log line, a silent skip, or running the action directly.
 */
#include "GameData/StorageConfig/MainLevelHooks.h"

#include "Vorn.Runtime/Log/Log.h"

#include <utility>

namespace VornFramework
{
namespace
{
constexpr const char* TAG = "Level";

// An empty std::function marks a part as not installed. The methods test for that first, since
// calling an empty one throws std::bad_function_call.
struct Parts
{
    MainLevelHooks::ShowTipAction showTip;
    MainLevelHooks::ShowCurtainAction showCurtain;
    std::function<bool()> isCurtainLoaded;
    std::function<void()> openCurtain;
    MainLevelHooks::InitLevelAction initLevel;
    MainLevelHooks::LevelAnimShowAction levelAnimShow;
};

Parts& Installed()
{
    // Built on the first call, so installing a part does not depend on the initialisation order of
    // globals in other source files.
    static Parts parts;
    return parts;
}
} // namespace

void MainLevelHooks::SetShowTip(ShowTipAction showTip)
{
    Installed().showTip = std::move(showTip);
}

void MainLevelHooks::SetCurtain(ShowCurtainAction showCurtain, std::function<bool()> isCurtainLoaded,
                                std::function<void()> openCurtain)
{
    Installed().showCurtain = std::move(showCurtain);
    Installed().isCurtainLoaded = std::move(isCurtainLoaded);
    Installed().openCurtain = std::move(openCurtain);
}

void MainLevelHooks::SetInitLevel(InitLevelAction initLevel)
{
    Installed().initLevel = std::move(initLevel);
}

void MainLevelHooks::SetLevelAnimShow(LevelAnimShowAction levelAnimShow)
{
    Installed().levelAnimShow = std::move(levelAnimShow);
}

void MainLevelHooks::Reset()
{
    Installed() = Parts();
}

void MainLevelHooks::ShowTip(const std::string& text)
{
    if (auto& showTip = Installed().showTip)
        showTip(text);
    else
        Vorn::Log::W(TAG, "no toast to show the tip: " + text);
}

void MainLevelHooks::ShowCurtain(std::function<void()> mubuAction)
{
    if (auto& showCurtain = Installed().showCurtain)
    {
        // The installed curtain now owns the action and decides when it runs.
        showCurtain(std::move(mubuAction));
        return;
    }
    // Without a curtain the level is set up at once, as behind a curtain already closed.
    Vorn::Log::W(TAG, "no curtain view, the level starts without the transition");
    if (mubuAction)
        mubuAction();
}

bool MainLevelHooks::IsCurtainLoaded()
{
    auto& isCurtainLoaded = Installed().isCurtainLoaded;
    // With no curtain installed the answer is false, which makes MainLevelConfig::PlayLevel show
    // the level through LevelAnimShow instead of OpenCurtain.
    return isCurtainLoaded && isCurtainLoaded();
}

void MainLevelHooks::OpenCurtain()
{
    if (auto& openCurtain = Installed().openCurtain)
        openCurtain();
}

void MainLevelHooks::InitLevel(ELevelType levelType, int32_t level,
                               std::optional<TileGamePlay::LevelData> levelData,
                               std::function<void()> loadFinishCallBack)
{
    if (auto& initLevel = Installed().initLevel)
    {
        initLevel(levelType, level, std::move(levelData), std::move(loadFinishCallBack));
        return;
    }
    // loadFinishCallBack is not called on this path, because no level was loaded.
    Vorn::Log::E(TAG, "no level controller, level {0} is not started", level);
}

void MainLevelHooks::LevelAnimShow(bool withAnim)
{
    if (auto& levelAnimShow = Installed().levelAnimShow)
        return levelAnimShow(withAnim);
    Vorn::Log::E(TAG, "no level controller to show the level screen");
}
} // namespace VornFramework
