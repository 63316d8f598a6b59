#pragma once

#include "Engine/Core/Vector2.h"
#include "TileGamePlay/Vector2Int.h"

#include <cstdint>
#include <string_view>

namespace Engine
{
class GameObject;
}

class TutorialFinger;

namespace TileGamePlay
{
// What the tutorials ask of the level screen: its guide overlays and widgets, the automatic
// hint, the finger, and where the board's cells are drawn.
class ITutorialLevelView
{
public:
    virtual ~ITutorialLevelView() = default;

    virtual void StartTutorialAutoHint() = 0;
    virtual void SetGuideMaskActive(bool active) = 0;
    virtual void SetGuideSkipActive(bool active) = 0;
    // 90005 hint, 90004 shuffle, 90003 change picture; other ids are ignored.
    virtual void SetPropButtonGuideActive(int32_t itemID, bool active) = 0;
    virtual void HidePropViewWidgets() = 0;
    virtual void HidePauseViewWidgets() = 0;
    virtual void SetPauseButtonActive(bool active) = 0;
    virtual TutorialFinger* GetTutorialFinger() = 0;

    // The local position of a cell of the padded grid in the board's effect layer, where the
    // guide's lines, numbers and marks are drawn; the layer itself; the size of one cell.
    virtual Engine::Vector2 CellViewPosition(int32_t x, int32_t y) = 0;
    virtual Engine::GameObject* GuideItemLayer() = 0;
    virtual Engine::Vector2 TileSize() = 0;
    // A path leg between two cells drawn as the board draws its match lines, from the pool and
    // item named; null when the pool has none.
    virtual Engine::GameObject* SpawnGuideLine(std::string_view poolName, std::string_view itemName,
                                               Vector2Int from, Vector2Int to) = 0;
};
} // namespace TileGamePlay
