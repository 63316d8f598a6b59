#pragma once

namespace Engine
{
class GameObject;
class RecyclingScrollList;

// What a recycling list asks of the screen that fills it: how many cells, how long each is
// along the scroll direction, and a filled cell for an index (taken with list.GetCellView so
// that cells scrolled out of sight are reused).
class IRecyclingListSource
{
public:
    virtual ~IRecyclingListSource() = default;
    virtual int GetCellCount(RecyclingScrollList& list) = 0;
    virtual float GetCellSize(RecyclingScrollList& list, int index) = 0;
    virtual GameObject* GetCellView(RecyclingScrollList& list, int index) = 0;
    // A cell on screen shown again with fresh data (RefreshActiveCellViews); nothing by default.
    virtual void RefreshCellView(RecyclingScrollList& /*list*/, int /*index*/, GameObject* /*cell*/) {}
};
} // namespace Engine
