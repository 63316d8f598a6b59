/*
 * Keeps a long list cheap by holding cell objects only for the indices in view. ReloadData asks
 * the source for count and sizes, lays out start offsets and sizes the content; after that each
 * change of scroll position or view size leads to UpdateVisible, which recycles cells that left
 * and asks the source for those that came in. The source normally answers through GetCellView,
 * which takes a cell from the bin or instantiates one and notes its template, so that the cell can
 * return to the right bin later.
 */
#include "Engine/UI/RecyclingScrollList.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/IRecyclingListSource.h"
#include "Engine/UI/ScrollRect.h"

#include <algorithm>

namespace Engine
{
ScrollRect* RecyclingScrollList::GetScrollRect() const
{
    return GetComponent<ScrollRect>();
}

void RecyclingScrollList::SetSource(IRecyclingListSource* source)
{
    _source = source;
}

// Only stores the values: the content gets its new length at the next ReloadData.
void RecyclingScrollList::SetPadding(float start, float end)
{
    _paddingStart = start;
    _paddingEnd = end;
}

float RecyclingScrollList::ViewSize() const
{
    const ScrollRect* scroll = GetScrollRect();
    if (scroll == nullptr)
    {
        return 0.0f;
    }
    const Vector2 size = scroll->Viewport()->Size();
    return _vertical ? size.y : size.x;
}

// Spacing lies between cells only: three cells of 100 with spacing 10 and padding 5 at both ends
// make 330.
float RecyclingScrollList::ScrollSize() const
{
    float total = _paddingStart + _paddingEnd;
    for (float size : _sizes)
    {
        total += size;
    }
    if (_sizes.size() > 1)
    {
        total += _spacing * static_cast<float>(_sizes.size() - 1);
    }
    return total;
}

// The stored starts leave out the padding, which is added here. The index must be within the
// measured count.
float RecyclingScrollList::CellStart(int index) const
{
    return _paddingStart + _starts[static_cast<size_t>(index)];
}

// Measure pins the content to the start edge, so scrolling by 150 reads as y = 150 in a vertical
// list and x = -150 in a horizontal one.
float RecyclingScrollList::ScrollPosition() const
{
    const ScrollRect* scroll = GetScrollRect();
    const RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr)
    {
        return 0.0f;
    }
    return _vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void RecyclingScrollList::SetScrollPosition(float position)
{
    ScrollRect* scroll = GetScrollRect();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr)
    {
        return;
    }
    // A list of 330 in a view of 200 stops at 130; one shorter than the view stays at 0.
    position = std::clamp(position, 0.0f, std::max(0.0f, ScrollSize() - ViewSize()));
    Vector2 anchored = content->AnchoredPosition();
    if (_vertical)
    {
        anchored.y = position;
    }
    else
    {
        anchored.x = -position;
    }
    content->SetAnchoredPosition(anchored);
    scroll->StopMovement();
    // Fills the new place now instead of waiting for the scroll event or LateUpdate.
    UpdateVisible(false);
}

// Sizes 100, 50 and 100 with spacing 10 give starts 0, 110 and 170. Spacing is baked into the
// starts, so a new spacing needs a ReloadData. Negative counts and sizes are taken as 0.
void RecyclingScrollList::Measure()
{
    const int count = _source != nullptr ? std::max(0, _source->GetCellCount(*this)) : 0;
    _sizes.assign(static_cast<size_t>(count), 0.0f);
    _starts.assign(static_cast<size_t>(count), 0.0f);
    float at = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        _sizes[static_cast<size_t>(i)] = std::max(0.0f, _source->GetCellSize(*this, i));
        _starts[static_cast<size_t>(i)] = at;
        at += _sizes[static_cast<size_t>(i)] + _spacing;
    }
    ScrollRect* scroll = GetScrollRect();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr)
    {
        return;
    }
    // The content runs from the start edge of the view, as long as all the cells together.
    if (_vertical)
    {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, ScrollSize()});
    }
    else
    {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({ScrollSize(), 0});
    }
}

void RecyclingScrollList::ReloadData(float scrollPositionFactor)
{
    // Cells go back before Measure, while their indices still belong to the old data. Recycle
    // erases the entry whatever state the cell is in, so the loop ends.
    while (!_active.empty())
    {
        Recycle(_active.begin()->first);
    }
    Measure();
    SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) *
                      std::max(0.0f, ScrollSize() - ViewSize()));
    UpdateVisible(true);
}

void RecyclingScrollList::JumpToDataIndex(int index, float viewOffset, float cellOffset)
{
    if (_sizes.empty())
    {
        return;
    }
    index = std::clamp(index, 0, CellCount() - 1);
    // Offsets of 0.5 and 0.5 centre the cell: start 1000, view 400 and cell size 100 give 1000 -
    // 200 + 50 = 850, which puts the cell's middle, 1050, at the middle of the view.
    SetScrollPosition(CellStart(index) - viewOffset * ViewSize() +
                      cellOffset * _sizes[static_cast<size_t>(index)]);
}

void RecyclingScrollList::RefreshActiveCellViews()
{
    if (_source == nullptr)
    {
        return;
    }
    // A copy: the source may reload the list from inside.
    for (const auto& [index, cell] : ActiveCells())
    {
        _source->RefreshCellView(*this, index, cell);
    }
}

GameObject* RecyclingScrollList::GetCellView(const std::shared_ptr<const ObjectTemplate>& cellTemplate)
{
    if (!cellTemplate)
    {
        return nullptr;
    }
    // Holding the template here keeps it alive, as the bins and the active cells refer to it by
    // raw pointer.
    if (std::find(_templates.begin(), _templates.end(), cellTemplate) == _templates.end())
    {
        _templates.push_back(cellTemplate);
    }
    auto& bin = _bin[cellTemplate.get()];
    // Binned cells can be destroyed from elsewhere, for example along with their parent, so dead
    // handles are dropped before one is taken.
    std::erase_if(bin, [](const Handle<GameObject>& h) { return !h || h->IsDestroyPending(); });
    GameObject* cell = nullptr;
    if (!bin.empty())
    {
        cell = bin.back().Get();
        bin.pop_back();
        cell->SetActive(true);
    }
    else
    {
        ScrollRect* scroll = GetScrollRect();
        GameObject* parent = scroll != nullptr && scroll->Content() != nullptr
                                 ? scroll->Content()->GetGameObject()
                                 : GetGameObject();
        cell = cellTemplate->Instantiate(parent);
    }
    // UpdateVisible reads and removes this note when it places the cell.
    _madeFrom[cell] = cellTemplate.get();
    return cell;
}

GameObject* RecyclingScrollList::GetCellView(const GameObject& original)
{
    // The template is made at the first call for an original and shared by later ones, so all its
    // cells use the same bin.
    auto& cached = _originals[&original];
    if (!cached)
    {
        cached = ObjectTemplate::FromObject(original);
    }
    return GetCellView(cached);
}

void RecyclingScrollList::Place(GameObject* cell, int index) const
{
    ScrollRect* scroll = GetScrollRect();
    if (scroll != nullptr && scroll->Content() != nullptr &&
        cell->Parent() != scroll->Content()->GetGameObject())
    {
        cell->SetParent(scroll->Content()->GetGameObject(), false);
    }
    RectTransform* rect = cell->GetRectTransform();
    const float size = _sizes[static_cast<size_t>(index)];
    const float start = CellStart(index);
    // Along the list the cell gets its slot; across it keeps its own size, centred.
    const Vector2 own = rect->Size();
    if (_vertical)
    {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({own.x, size});
        // The y axis points up, so a cell starting at 110 sits at -110 below the top edge.
        rect->SetAnchoredPosition({0, -start});
    }
    else
    {
        rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({size, own.y});
        rect->SetAnchoredPosition({start, 0});
    }
}

void RecyclingScrollList::Recycle(int index)
{
    const auto it = _active.find(index);
    if (it == _active.end())
    {
        return;
    }
    // Copied because the erase below destroys the map entry.
    const Active active = it->second;
    _active.erase(it);
    GameObject* cell = active.cell.Get();
    if (cell == nullptr || cell->IsDestroyPending())
    {
        return;
    }
    if (active.source == nullptr)
    {
        // Not made through GetCellView: nothing to reuse it for.
        GameObject::Destroy(cell);
        return;
    }
    // The cell stays under its parent, only inactive, until GetCellView wakes it.
    cell->SetActive(false);
    _bin[active.source].push_back(cell->GetHandle());
}

// Brings the active cells in line with the scroll position. With refill set, cells that stay in
// view are also handed back and asked for again.
void RecyclingScrollList::UpdateVisible(bool refill)
{
    const float position = ScrollPosition();
    const float view = ViewSize();
    // Noted first, so the scroll listener and LateUpdate see no change once this pass is done.
    _lastPosition = position;
    _lastView = view;
    const int count = CellCount();
    // The cells that overlap [position, position + view].
    int first = count;
    int last = -1;
    for (int i = 0; i < count; ++i)
    {
        const float start = CellStart(i);
        const float end = start + _sizes[static_cast<size_t>(i)];
        // A cell that only touches an edge is out: for cells of 100 with spacing 10, position 110
        // and view 100, only cell 1 (110 to 210) is in.
        if (end > position && start < position + view)
        {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    }
    // Collected first, since Recycle erases from the map being walked. All leave before new cells
    // are requested, so the same objects can serve the incoming indices.
    std::vector<int> leaving;
    for (const auto& [index, active] : _active)
    {
        if (refill || index < first || index > last || !active.cell)
        {
            leaving.push_back(index);
        }
    }
    for (int index : leaving)
    {
        Recycle(index);
    }
    if (_source == nullptr)
    {
        return;
    }
    for (int i = first; i <= last; ++i)
    {
        if (_active.count(i) != 0)
        {
            continue;
        }
        GameObject* cell = _source->GetCellView(*this, i);
        if (cell == nullptr)
        {
            // The slot stays empty and the source is asked again on a later pass.
            continue;
        }
        const auto made = _madeFrom.find(cell);
        // A cell the source made on its own has no template, and Recycle will destroy it rather
        // than bin it.
        const ObjectTemplate* source = made != _madeFrom.end() ? made->second : nullptr;
        if (made != _madeFrom.end())
        {
            _madeFrom.erase(made);
        }
        Place(cell, i);
        cell->SetActive(true);
        _active[i] = {cell->GetHandle(), source};
    }
}

// In ascending index order, as the map is sorted; cells destroyed meanwhile are left out.
std::vector<std::pair<int, GameObject*>> RecyclingScrollList::ActiveCells() const
{
    std::vector<std::pair<int, GameObject*>> cells;
    for (const auto& [index, active] : _active)
    {
        if (GameObject* cell = active.cell.Get())
        {
            cells.emplace_back(index, cell);
        }
    }
    return cells;
}

int RecyclingScrollList::RecycledCount() const
{
    int count = 0;
    for (const auto& [source, bin] : _bin)
    {
        count += static_cast<int>(std::count_if(
            bin.begin(), bin.end(), [](const Handle<GameObject>& h) { return h && !h->IsDestroyPending(); }));
    }
    return count;
}

void RecyclingScrollList::OnEnable()
{
    if (ScrollRect* scroll = GetScrollRect())
    {
        // The listener captures this, so its id is kept for OnDisable to remove it.
        _listener = scroll->OnValueChanged().AddListener(
            [this](Vector2)
            {
                if (ScrollPosition() != _lastPosition || ViewSize() != _lastView)
                {
                    UpdateVisible(false);
                }
            });
    }
}

void RecyclingScrollList::OnDisable()
{
    if (ScrollRect* scroll = GetScrollRect())
    {
        scroll->OnValueChanged().RemoveListener(_listener);
    }
}

// Catches moves and resizes that came without a scroll event, such as content moved directly. Does
// nothing until cells have been measured.
void RecyclingScrollList::LateUpdate()
{
    if (!_sizes.empty() && (ScrollPosition() != _lastPosition || ViewSize() != _lastView))
    {
        UpdateVisible(false);
    }
}
} // namespace Engine
