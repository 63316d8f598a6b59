#pragma once

#include "Cheat/ICheatCategory.h"

#include <string>
#include <vector>

namespace VornFramework
{
// "Info": versions and identifiers with copy buttons, the debugger, the engine log switch, the
// data wipe, the two overlays, the forced tile style, the language and the player's level. The
// tile switches it writes are read by the level start (TileGamePlay::MainCategory_GameInfo).
class MainCategory_GameInfo : public ICheatCategory
{
public:
    static constexpr const char* CategoryName = "Info";

    std::string Category() const override { return CategoryName; }
    void InitCategory(CheatController& manager) override;

    // The dropdown rows: tile category names and "Name(中文名)" language rows.
    static const std::vector<std::string>& TileTypeNames();
    static const std::vector<std::string>& LanguageRows();
    // The level a typed or stepped value becomes: at least 1, at most the arrangement's count.
    static int32_t ClampLevel(int64_t level, int32_t levelCount);

private:
    std::string _selectTileType;
    std::string _selectLanguageType;
    bool _logOn = false;
};
} // namespace VornFramework
