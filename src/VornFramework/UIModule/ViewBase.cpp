/*
 * Drives a view from InitView through Show and Close, with canvas group and animation root as the
 * things it animates. InitView must come first, because it records the resting position that the
 * MoveFade styles and the reset work from. Show and Close call the view's own hook and then start
 * a sequence chosen by ViewShow or ViewClose; the end of a close hides the view, runs the close
 * callback and hands the view to the manager. One sequence is held at a time, and _isActived and
 * _isClosing decide whether a call starts an animation.
 */
#include "VornFramework/UIModule/ViewBase.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/TemplateContext.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

#include <nlohmann/json.hpp>

namespace VornFramework::UIModule
{
using Detail::GuardedCall;
using Engine::Tweens;
using Engine::Vector3;

namespace
{
constexpr float kT = ViewBase::ViewAnimTime;

// Alpha, interactable and blocking touches as the animations start them.
void Prepare(Engine::CanvasGroup* group, float alpha)
{
    EngineExtensions::SetData(group, alpha, true, true);
}
} // namespace

// A missing or non-string field leaves PanelAnimRoot as it was; a path that resolves to null
// stores a null handle, and AnimRoot then falls back to the view's own rectangle.
void ViewBase::ReadFields(ViewBase& view, const nlohmann::json& fields,
                          const Engine::TemplateContext& context)
{
    if (auto it = fields.find("PanelAnimRoot"); it != fields.end() && it->is_string())
    {
        Engine::GameObject* root = context.Resolve(it->get<std::string>());
        view.PanelAnimRoot = Engine::Handle<Engine::RectTransform>(root ? root->GetRectTransform() : nullptr);
    }
}

Engine::CanvasGroup* ViewBase::ViewCanvasGroup()
{
    if (!_viewCanvasGroup)
        _viewCanvasGroup = Engine::MakeHandle(EngineExtensions::GetOrAddComponent<Engine::CanvasGroup>(this));
    return _viewCanvasGroup.Get();
}

Engine::RectTransform* ViewBase::AnimRoot() const
{
    if (Engine::RectTransform* root = PanelAnimRoot.Get())
        return root;
    return GetRectTransform();
}

void ViewBase::SetViewClickable(bool clickable)
{
    ViewCanvasGroup()->SetBlocksRaycasts(clickable);
}

void ViewBase::SetViewVisible(bool visible)
{
    ViewCanvasGroup()->SetAlpha(visible ? 1.0f : 0.0f);
}

void ViewBase::InitView()
{
    // Taken before any animation can move the root; a later reading could catch it in mid-flight
    // and shift every following MoveFade.
    _viewInitAnchorPos = AnimRoot()->AnchoredPosition();
    // Loaded and hidden until the first Show.
    EngineExtensions::Disable(ViewCanvasGroup());
    GuardedCall("OnInitView of " + GetGameObject()->Name(), [&] { OnInitView(); });
}

void ViewBase::Show(ViewDataPtr viewData)
{
    // The old showing has to end before OnShow receives the new data, since the pending close
    // callback belongs to the old one.
    if (_isClosing)
        EndCloseEarly();
    GuardedCall("OnShow of " + GetGameObject()->Name(), [&] { OnShow(viewData); });
    // A view that is already open gets the new data through OnShow, but neither a second opening
    // animation nor a new place among its siblings.
    if (_isActived)
        return;
    _isActived = true;
    GetGameObject()->SetAsLastSibling();
    KillSequence();
    PlayShow();
}

void ViewBase::Close()
{
    // The hook runs on every call, also for a view that is hidden or already closing; the check
    // below only keeps a second animation from starting.
    GuardedCall("OnClose of " + GetGameObject()->Name(), [&] { OnClose(); });
    if (!_isActived || _isClosing)
        return;
    KillSequence();
    _isClosing = true;
    // Set aside so that a callback registered during the close animation belongs to the next
    // showing and is not run by this close.
    _closingCallBack = std::move(_viewCloseCallBack);
    _viewCloseCallBack = nullptr;
    // Has to stay last: with EViewClose::None the whole close, including RemoveView, happens
    // inside this call.
    PlayClose();
}

void ViewBase::PlayShow()
{
    Engine::CanvasGroup* group = ViewCanvasGroup();
    Engine::RectTransform* root = AnimRoot();
    // Holds a handle instead of this, so a view destroyed before the sequence completes is simply
    // skipped.
    auto blockTouches = [handle = GetHandle<ViewBase>()]
    {
        if (ViewBase* view = handle.Get())
            view->ViewCanvasGroup()->SetBlocksRaycasts(true);
    };
    switch (ViewShow())
    {
    case EViewShow::None:
        EngineExtensions::Enable(group);
        return;
    case EViewShow::Fade:
        Prepare(group, 0.0f);
        Tweens::Kill(group);
        _viewSequence =
            Tweens::NewSequence()->Append(Tweens::Fade(group, 1.0f, kT)->SetEase(Engine::EEase::InQuad));
        break;
    // Grows from nothing with a wobble: 0.3 s to (0.9, 1.1), 0.15 s to (1.1, 0.9), 0.15 s to full
    // size, 0.6 s in all, twice ViewAnimTime.
    case EViewShow::Scale:
        Prepare(group, 1.0f);
        root->SetLocalScale(Vector3::Zero());
        _viewSequence = Tweens::NewSequence()
                            ->Append(Tweens::Scale(root, Vector3{0.9f, 1.1f, 1.0f}, kT))
                            ->Append(Tweens::Scale(root, Vector3{1.1f, 0.9f, 1.0f}, kT / 2))
                            ->Append(Tweens::Scale(root, Vector3::One(), kT / 2));
        _viewSequence->SetEase(Engine::EEase::InOutSine);
        break;
    case EViewShow::MoveFade:
        Prepare(group, 0.0f);
        // With a resting y of 0 the root starts at 300 and drops to 0 in 0.3 s, while the joined
        // fade runs alongside.
        root->SetAnchoredPosition({_viewInitAnchorPos.x, _viewInitAnchorPos.y + MoveFadeOffset});
        _viewSequence = Tweens::NewSequence()
                            ->Append(Tweens::AnchorPosY(root, _viewInitAnchorPos.y, kT))
                            ->Join(Tweens::Fade(group, 1.0f, kT));
        break;
    }
    Tweens::Bind(*_viewSequence, this, "view open");
    _viewSequence->OnComplete(blockTouches);
}

void ViewBase::PlayClose()
{
    Engine::CanvasGroup* group = ViewCanvasGroup();
    Engine::RectTransform* root = AnimRoot();
    auto end = [handle = GetHandle<ViewBase>()]
    {
        if (ViewBase* view = handle.Get())
        {
            // Comes before CloseAnimCallBack, whose callback may show the view again; a reset
            // after it would overwrite the start pose of that new opening.
            view->ResetAnimRoot();
            view->CloseAnimCallBack();
        }
    };
    switch (ViewClose())
    {
    case EViewClose::None:
        CloseAnimCallBack();
        return;
    case EViewClose::Fade:
        Prepare(group, 1.0f);
        Tweens::Kill(group);
        _viewSequence =
            Tweens::NewSequence()->Append(Tweens::Fade(group, 0.0f, kT)->SetEase(Engine::EEase::OutQuad));
        break;
    // The opening wobble in reverse: 0.15 s, 0.15 s, then 0.3 s down to zero.
    case EViewClose::Scale:
        Prepare(group, 1.0f);
        root->SetLocalScale(Vector3::One());
        _viewSequence = Tweens::NewSequence()
                            ->Append(Tweens::Scale(root, Vector3{1.1f, 0.9f, 1.0f}, kT / 2))
                            ->Append(Tweens::Scale(root, Vector3{0.9f, 1.1f, 1.0f}, kT / 2))
                            ->Append(Tweens::Scale(root, Vector3::Zero(), kT));
        _viewSequence->SetEase(Engine::EEase::InOutSine);
        break;
    case EViewClose::MoveFade:
        Prepare(group, 1.0f);
        _viewSequence = Tweens::NewSequence()
                            ->Append(Tweens::AnchorPosY(root, _viewInitAnchorPos.y + MoveFadeOffset, kT))
                            ->Join(Tweens::Fade(group, 0.0f, kT));
        break;
    }
    // A closing view takes no touches: a tap on it could otherwise act on a screen that is leaving.
    group->SetInteractable(false);
    // Prepare has just switched both flags on, so switching them off has to follow the switch
    // statement.
    group->SetBlocksRaycasts(false);
    Tweens::Bind(*_viewSequence, this, "view close");
    _viewSequence->OnComplete(end);
}

void ViewBase::CloseAnimCallBack()
{
    // Sequence, flags and callback are all cleared before the callback runs. It may call Show,
    // which needs _isActived false to open the view and stores a new sequence that must not be
    // dropped afterwards.
    _viewSequence.reset();
    EngineExtensions::Disable(ViewCanvasGroup());
    _isActived = false;
    _isClosing = false;
    CloseCallBack callBack = std::move(_closingCallBack);
    _closingCallBack = nullptr;
    RunCloseCallBack(std::move(callBack));
    // The close callback may have shown this view again: then it stays as it is.
    if (_isActived)
        return;
    if (GameViewMgr::InstanceExists())
        GameViewMgr::Instance()->RemoveView(this, DontDestroy());
}

// Clearing _isActived lets the Show that called this go on to play the opening. Unlike
// CloseAnimCallBack it neither hides the view nor calls RemoveView.
void ViewBase::EndCloseEarly()
{
    KillSequence();
    ResetAnimRoot();
    _isActived = false;
    _isClosing = false;
    CloseCallBack callBack = std::move(_closingCallBack);
    _closingCallBack = nullptr;
    RunCloseCallBack(std::move(callBack));
}

void ViewBase::RunCloseCallBack(CloseCallBack callBack)
{
    if (callBack)
        GuardedCall("Close callback of " + GetGameObject()->Name(), callBack);
}

void ViewBase::KillSequence()
{
    if (_viewSequence)
    {
        _viewSequence->Kill();
        _viewSequence.reset();
    }
}

// Undoes only what the close style changed: scale for Scale, position for MoveFade. Fade and None
// leave the root untouched.
void ViewBase::ResetAnimRoot()
{
    Engine::RectTransform* root = AnimRoot();
    switch (ViewClose())
    {
    case EViewClose::Scale:
        root->SetLocalScale(Vector3::One());
        break;
    case EViewClose::MoveFade:
        root->SetAnchoredPosition(_viewInitAnchorPos);
        break;
    default:
        break;
    }
}
} // namespace VornFramework::UIModule
