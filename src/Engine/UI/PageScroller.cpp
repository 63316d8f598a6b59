/*
 * Swipes, toggles and calls from code all end in GoToPage, which stores the page, tells listeners
 * and then moves the scroll rect, at once or by tween. Positions run 0..1 from the first page on
 * either axis; for vertical paging they are flipped where the scroll rect is read or set. The page
 * count is taken from the content's children at each use, so pages may come and go. One snap tween
 * at most is held, and a new move, a left-button drag or disabling kills it.
 */
#include "Engine/UI/PageScroller.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Layout/LayoutUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
ScrollRect* PageScroller::GetScrollRect() const
{
    return GetComponent<ScrollRect>();
}

bool PageScroller::Horizontal() const
{
    const ScrollRect* scroll = GetScrollRect();
    return scroll == nullptr || scroll->Horizontal();
}

int PageScroller::PageCount() const
{
    const ScrollRect* scroll = GetScrollRect();
    if (scroll == nullptr || scroll->Content() == nullptr)
    {
        return 0;
    }
    int count = 0;
    for (GameObject* child : scroll->Content()->GetGameObject()->Children())
    {
        // A child waiting to be destroyed is still listed but no longer counts, so page positions
        // are right at once.
        if (LayoutUtility::TakesPartInLayout(child->GetRectTransform()) && !child->IsDestroyPending())
        {
            ++count;
        }
    }
    return count;
}

// Four pages sit at 0, 1/3, 2/3 and 1. A lone page sits at 0, which also avoids a division by
// zero.
float PageScroller::PagePosition(int page) const
{
    const int count = PageCount();
    return count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
}

float PageScroller::Position() const
{
    const ScrollRect* scroll = GetScrollRect();
    if (scroll == nullptr)
    {
        return 0.0f;
    }
    // Vertically the first page is at the top, where the normalized position reads 1.
    return Horizontal() ? scroll->HorizontalNormalizedPosition()
                        : 1.0f - scroll->VerticalNormalizedPosition();
}

void PageScroller::GoToPage(int page, bool animate)
{
    ScrollRect* scroll = GetScrollRect();
    const int count = PageCount();
    if (scroll == nullptr || count == 0)
    {
        return;
    }
    page = std::clamp(page, 0, count - 1);
    if (_snap)
    {
        _snap->Kill();
        _snap.reset();
    }
    scroll->StopMovement();
    // Comes before the move, so page listeners run while the view is still at its old place.
    SetPage(page);
    const float target = PagePosition(page);
    if (!animate || _snapDuration <= 0.0f)
    {
        if (Horizontal())
        {
            scroll->SetHorizontalNormalizedPosition(target);
        }
        else
        {
            scroll->SetVerticalNormalizedPosition(1.0f - target);
        }
        return;
    }
    _snap = Horizontal() ? Tweens::HorizontalNormalizedPos(scroll, target, _snapDuration)
                         : Tweens::VerticalNormalizedPos(scroll, 1.0f - target, _snapDuration);
    _snap->SetEase(EEase::OutCubic);
    // Page turns go on while the game is paused (the guide opens from the pause screen).
    _snap->SetUpdate(true);
}

void PageScroller::NextPage()
{
    GoToPage(_currentPage + 1);
}

void PageScroller::PreviousPage()
{
    GoToPage(_currentPage - 1);
}

// Choosing the current page again raises no event but still puts the toggles right.
void PageScroller::SetPage(int page)
{
    if (page == _currentPage)
    {
        ShowToggles();
        return;
    }
    _currentPage = page;
    ShowToggles();
    _onPageChanged.Invoke(page);
}

void PageScroller::SetPageToggles(const std::vector<Toggle*>& toggles)
{
    _toggles.clear();
    // The listeners hold a handle rather than this, since a toggle may outlive the scroller.
    const Handle<PageScroller> self = GetHandle<PageScroller>();
    for (size_t i = 0; i < toggles.size(); ++i)
    {
        Toggle* toggle = toggles[i];
        if (toggle == nullptr)
        {
            continue;
        }
        _toggles.push_back(MakeHandle(toggle));
        const int page = static_cast<int>(i);
        toggle->OnValueChanged().AddListener(
            [self, page](bool on)
            {
                if (PageScroller* scroller = self.Get(); scroller && on && scroller->CurrentPage() != page)
                {
                    scroller->GoToPage(page);
                }
            });
    }
    ShowToggles();
}

void PageScroller::ShowToggles()
{
    for (size_t i = 0; i < _toggles.size(); ++i)
    {
        if (Toggle* toggle = _toggles[i].Get())
        {
            // Without notify, or switching the indicator would call the listener that turns pages.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _currentPage);
        }
    }
}

void PageScroller::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::Left)
    {
        return;
    }
    if (_snap)
    {
        _snap->Kill();
        _snap.reset();
    }
    // Read once the snap is dead, so the swipe is measured from where the view stopped.
    _dragStart = Position();
}

void PageScroller::OnEndDrag(PointerEventData& eventData)
{
    const int count = PageCount();
    if (eventData.button != EPointerButton::Left || count == 0)
    {
        return;
    }
    // Converts scroll distance to pages: with 3 pages one page is 0.5, so a move of 0.15 is 0.3
    // pages. At threshold 0.2 that turns one page, and 1.25 pages give floor(2.05) = 2. The max
    // with 1 covers rounding just past the threshold.
    const float page = count > 1 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
    const float moved = (Position() - _dragStart) / page;
    int target = _currentPage;
    if (moved > _swipeThreshold)
    {
        target = _currentPage + std::max(1, static_cast<int>(std::floor(moved + 1.0f - _swipeThreshold)));
    }
    else if (moved < -_swipeThreshold)
    {
        target = _currentPage - std::max(1, static_cast<int>(std::floor(-moved + 1.0f - _swipeThreshold)));
    }
    GoToPage(target);
}

// Places the view without a tween; listeners hear of it only if clamping changes the page.
void PageScroller::Start()
{
    GoToPage(_currentPage, false);
}

void PageScroller::OnDisable()
{
    if (_snap)
    {
        _snap->Kill();
        _snap.reset();
    }
}
} // namespace Engine
