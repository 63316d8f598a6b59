#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "VornFramework/UIModule/ViewData.h"

namespace Engine
{
class RectTransform;
}

namespace VornFramework::UIModule
{
class ViewBase;

// A part of a view (a tab) with hooks of its own; the owning view calls them from its hooks.
class ViewFragment : public Engine::Behaviour
{
public:
    // Remembers the owning view and takes its own rectangle when it has none yet.
    virtual void OnInitView(ViewBase* viewBase);
    virtual void OnShow(ViewDataPtr /*viewData*/) {}
    virtual void OnClose() {}
    virtual void OnFragmentUpdate() {}

    void SetScreenAdapter(Engine::Vector2 pivot, Engine::Vector2 sizeDelta);

    ViewBase* ParentView() const { return _parentView.Get(); }
    Engine::RectTransform* RectFragment() const { return _rectFragment.Get(); }

protected:
    ViewFragment() = default;

    Engine::Handle<ViewBase> _parentView;
    Engine::Handle<Engine::RectTransform> _rectFragment;
};
} // namespace VornFramework::UIModule
