#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/UIEvent.h"

#include <vector>

namespace Engine
{
class ScrollRect;
class Toggle;

// Pages side by side in a ScrollRect's content (one page per active child, each as wide as the
// view): a swipe ends on the next or previous page when it went far enough, else the view snaps
// back; pages can also be chosen from code or from page toggles. The scroll rect's orientation
// decides the direction; page 0 is the left (or top) page.
class PageScroller final : public UIBehaviour, public IBeginDragHandler, public IEndDragHandler
{
public:
    int PageCount() const;
    int CurrentPage() const { return _currentPage; }
    // Raised with the new page as soon as the page to show changes.
    UIEvent<int>& OnPageChanged() { return _onPageChanged; }
    void GoToPage(int page, bool animate = true);
    void NextPage();
    void PreviousPage();

    // Share of a page a swipe must cover to turn it.
    float SwipeThreshold() const { return _swipeThreshold; }
    void SetSwipeThreshold(float fraction) { _swipeThreshold = fraction; }
    float SnapDuration() const { return _snapDuration; }
    void SetSnapDuration(float seconds) { _snapDuration = seconds; }

    // Optional indicators, one per page: the current page's is on; turning one on goes there.
    void SetPageToggles(const std::vector<Toggle*>& toggles);
    bool HasPageToggles() const { return !_toggles.empty(); }

    ScrollRect* GetScrollRect() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool Horizontal() const;
    // The scroll position (0..1 along the paging axis, page 0 at 0) and the page it shows.
    float Position() const;
    float PagePosition(int page) const;
    void SetPage(int page);
    void ShowToggles();

    int _currentPage = 0;
    float _swipeThreshold = 0.2f;
    float _snapDuration = 0.3f;
    float _dragStart = 0.0f;
    TweenPtr _snap;
    std::vector<Handle<Toggle>> _toggles;
    UIEvent<int> _onPageChanged;
};
} // namespace Engine
