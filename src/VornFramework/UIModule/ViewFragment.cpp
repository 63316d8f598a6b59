/*
 * Ties a fragment to its owning view and to the rectangle it is sized by.
 */
#include "VornFramework/UIModule/ViewFragment.h"

#include "Engine/Core/RectTransform.h"
#include "VornFramework/UIModule/ViewBase.h"

namespace VornFramework::UIModule
{
// An override has to call this version too, or ParentView has no view to return.
void ViewFragment::OnInitView(ViewBase* viewBase)
{
    _parentView = Engine::MakeHandle(viewBase);
    if (!_rectFragment)
        _rectFragment = Engine::MakeHandle(GetRectTransform());
}

void ViewFragment::SetScreenAdapter(Engine::Vector2 pivot, Engine::Vector2 sizeDelta)
{
    // Lets the adapter run before OnInitView.
    if (!_rectFragment)
        _rectFragment = Engine::MakeHandle(GetRectTransform());
    _rectFragment->SetPivot(pivot);
    _rectFragment->SetSizeDelta(sizeDelta);
}
} // namespace VornFramework::UIModule
