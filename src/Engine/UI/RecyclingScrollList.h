#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/UI/UIBehaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine
{
class IRecyclingListSource;
class ObjectTemplate;
class ScrollRect;

// A long list that only has cells for what is on screen: it sits on a ScrollRect, sizes the
// content for every cell the source counts, and as the view moves asks the source for the cells
// coming into sight while cells leaving it go back to a bin for reuse. The source must outlive
// the list or be cleared with SetSource(nullptr).
class RecyclingScrollList final : public UIBehaviour
{
public:
    void SetSource(IRecyclingListSource* source);
    IRecyclingListSource* Source() const { return _source; }

    // Scrolls one way only: vertical (top to bottom) or horizontal (left to right).
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Space before the first cell and after the last.
    float PaddingStart() const { return _paddingStart; }
    float PaddingEnd() const { return _paddingEnd; }
    void SetPadding(float start, float end);

    // Counts and measures the cells again and rebuilds what is on screen, at a place given as
    // a fraction 0..1 of the scrollable length.
    void ReloadData(float scrollPositionFactor = 0.0f);
    // At once: the cell at index goes to the start of the view, moved by a fraction of the view
    // (viewOffset) and of the cell (cellOffset); the position stays within the list.
    void JumpToDataIndex(int index, float viewOffset = 0.0f, float cellOffset = 0.0f);
    // The source fills every cell on screen again.
    void RefreshActiveCellViews();

    // A cell made from this template: a reused one from the bin when there is one.
    GameObject* GetCellView(const std::shared_ptr<const ObjectTemplate>& cellTemplate);
    // The same for a template object living in the screen (kept as a template once).
    GameObject* GetCellView(const GameObject& original);

    int CellCount() const { return static_cast<int>(_sizes.size()); }
    // Distance scrolled from the start, in content units.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;
    // Cells on screen, by data index.
    std::vector<std::pair<int, GameObject*>> ActiveCells() const;
    int RecycledCount() const;

    ScrollRect* GetScrollRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Active
    {
        Handle<GameObject> cell;
        const ObjectTemplate* source = nullptr;
    };
    float ViewSize() const;
    float CellStart(int index) const;
    void Measure();
    void UpdateVisible(bool refill);
    void Recycle(int index);
    void Place(GameObject* cell, int index) const;

    IRecyclingListSource* _source = nullptr;
    bool _vertical = true;
    float _spacing = 0.0f;
    float _paddingStart = 0.0f;
    float _paddingEnd = 0.0f;
    std::vector<float> _sizes;
    std::vector<float> _starts;
    std::map<int, Active> _active;
    std::map<const ObjectTemplate*, std::vector<Handle<GameObject>>> _bin;
    std::vector<std::shared_ptr<const ObjectTemplate>> _templates;
    std::map<const GameObject*, std::shared_ptr<const ObjectTemplate>> _originals;
    // Which template each cell handed out was made from, until it is placed.
    std::map<const GameObject*, const ObjectTemplate*> _madeFrom;
    float _lastPosition = -1.0f;
    float _lastView = -1.0f;
    int _listener = 0;
};
} // namespace Engine
