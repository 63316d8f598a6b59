#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Tween/Sequence.h"
#include "VornFramework/UIModule/IView.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace Engine
{
class CanvasGroup;
class RectTransform;
class TemplateContext;
} // namespace Engine

namespace VornFramework::UIModule
{
// Base of every screen and popup. A view class names its back-stack name, layer, animations and
// whether it survives closing; the view manager loads it, runs InitView once, and shows and
// closes it. The open and close animations run on the view's canvas group and on its animation
// root (PanelAnimRoot, else the view's own rectangle).
//
// A close that is still animating when the view is shown again ends at once (its close callback
// runs, the view is not removed) and the view opens again; a closing view takes no touches.
class ViewBase : public Engine::Behaviour, public IView
{
public:
    using CloseCallBack = std::function<void()>;

    // Animation time t of every open and close, seconds.
    static constexpr float ViewAnimTime = 0.3f;
    // How far MoveFade lifts the animation root, canvas units.
    static constexpr float MoveFadeOffset = 300.0f;

    void InitView() final;
    void Show(ViewDataPtr viewData) final;
    void Close() final;

    void CloseSelf() { Close(); }
    // The device back key reached this view on top of the back stack; closes it by default.
    virtual void Back() { CloseSelf(); }

    // Replaces the close callback of the current showing.
    void SetCloseCallBack(CloseCallBack callBack) { _viewCloseCallBack = std::move(callBack); }
    void SetViewClickable(bool clickable);
    void SetViewVisible(bool visible);

    // Shown (also while its close animation runs).
    bool IsActived() const { return _isActived; }
    bool IsClosing() const { return _isClosing; }
    // Fetched or added on first use.
    Engine::CanvasGroup* ViewCanvasGroup();
    Engine::RectTransform* AnimRoot() const;
    Engine::Vector2 InitAnchorPos() const { return _viewInitAnchorPos; }

    // Set in the view's template; empty animates the view's own rectangle.
    Engine::Handle<Engine::RectTransform> PanelAnimRoot;

    // Reads the template fields every view has ("PanelAnimRoot": a path below the template's
    // root); each view's own field reader calls it.
    static void ReadFields(ViewBase& view, const nlohmann::json& fields,
                           const Engine::TemplateContext& context);

protected:
    virtual void OnInitView() = 0;
    virtual void OnShow(ViewDataPtr viewData) = 0;
    virtual void OnClose() = 0;

    // The end of every close: hidden, not shown, the close callback run once, then the view
    // manager removes or keeps the view.
    void CloseAnimCallBack();

private:
    void PlayShow();
    void PlayClose();
    void KillSequence();
    // Puts the animation root back where InitView found it.
    void ResetAnimRoot();
    // A close cut short by a new Show: the showing ends here, the view stays.
    void EndCloseEarly();
    void RunCloseCallBack(CloseCallBack callBack);

    CloseCallBack _viewCloseCallBack;
    // The callback of the showing whose close animation is running.
    CloseCallBack _closingCallBack;
    Engine::Handle<Engine::CanvasGroup> _viewCanvasGroup;
    Engine::Vector2 _viewInitAnchorPos;
    Engine::SequencePtr _viewSequence;
    bool _isActived = false;
    bool _isClosing = false;
};
} // namespace VornFramework::UIModule
