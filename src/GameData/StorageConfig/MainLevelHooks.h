#pragma once

#include "GameServices/AppAnalyticsEnums.h"
#include "TileGamePlay/LevelData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace VornFramework
{
// The screens and the level flow a main level start goes through: the toast (TipUtil.ShowTip),
// the curtain (CurtainView.SetCurtainAction and showing it, CurtainView.OpenCurtain) and the level
// controller (LevelController.InitLevel, and LevelController.OnLevelAnimShow, which brings the
// level screen in after a start without the curtain). Each installs its part here when it is built; a part
// that is missing is logged instead of shown.
class MainLevelHooks
{
public:
    using ShowTipAction = std::function<void(const std::string& text)>;
    // Stores the closed action (no dismiss action) and shows the curtain.
    using ShowCurtainAction = std::function<void(std::function<void()> mubuAction)>;
    using InitLevelAction = std::function<void(ELevelType levelType, int32_t level,
                                               std::optional<TileGamePlay::LevelData> levelData,
                                               std::function<void()> loadFinishCallBack)>;

    static void SetShowTip(ShowTipAction showTip);
    static void SetCurtain(ShowCurtainAction showCurtain, std::function<bool()> isCurtainLoaded,
                           std::function<void()> openCurtain);
    static void SetInitLevel(InitLevelAction initLevel);
    using LevelAnimShowAction = std::function<void(bool withAnim)>;
    static void SetLevelAnimShow(LevelAnimShowAction levelAnimShow);
    // Removes every part (tests).
    static void Reset();

    static void ShowTip(const std::string& text);
    static void ShowCurtain(std::function<void()> mubuAction);
    static bool IsCurtainLoaded();
    static void OpenCurtain();
    static void InitLevel(ELevelType levelType, int32_t level,
                          std::optional<TileGamePlay::LevelData> levelData,
                          std::function<void()> loadFinishCallBack);
    static void LevelAnimShow(bool withAnim);
};
} // namespace VornFramework
