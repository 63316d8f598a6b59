/*
 * Drives a transition from two animations and two stored actions. The installed hook stores the
 * closed action and shows the view; OnShow plays the close animation, whose completion runs that
 * action. The curtain then stays shut until OpenCurtain is called, and the end of the open
 * animation runs the dismiss action and closes the view. The actions are static, so they can be
 * set before a view exists, and there is one pair for the whole program.
 */
#include "Views/Common/CurtainView.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/RectTransform.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "Views/Level/LevelController.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

#include <utility>

namespace
{
using VornFramework::UIModule::GameViewMgr;

// Takes the action out first, so an action that starts the next transition keeps its own.
void RunOnce(std::function<void()>& slot, const char* what)
{
    // A moved-from std::function has an unspecified value, so the slot is also set to null; a
    // second call then finds nothing to run.
    std::function<void()> action = std::move(slot);
    slot = nullptr;
    if (action)
        VornFramework::Detail::GuardedCall(what, action);
}

// Plays the animation once on track 0 and calls done when it completes.
void PlayOnce(Engine::SkeletonAnimation* skeleton, const char* name, std::function<void()> done)
{
    // Without a skeleton no completion would ever arrive, so done runs synchronously, inside the
    // caller. OnShow then reaches the closed action before it returns.
    if (!skeleton)
    {
        Vorn::Log::W("Curtain", "no curtain skeleton, \"{0}\" ends at once", name);
        done();
        return;
    }
    Engine::TrackEntryPtr entry = skeleton->SetAnimation(0, name, false);
    entry->Complete().AddListener([done = std::move(done)](Engine::TrackEntry&) { done(); });
}
} // namespace

void CurtainView::SetCurtainAction(std::function<void()> mubuAction, std::function<void()> dismissAction)
{
    _mubuAction = std::move(mubuAction);
    _dismissAction = std::move(dismissAction);
}

void CurtainView::InstallHooks()
{
    VornFramework::MainLevelHooks::SetCurtain(
        [](std::function<void()> mubuAction)
        {
            // Passing null also clears a dismiss action left from an earlier SetCurtainAction.
            // With no manager the closed action runs at once, so the level change goes on without
            // a curtain.
            SetCurtainAction(std::move(mubuAction), nullptr);
            if (GameViewMgr* mgr = GameViewMgr::Instance())
                mgr->ShowView<CurtainView>();
            else
                RunOnce(_mubuAction, "curtain closed action");
        },
        []
        {
            GameViewMgr* mgr = GameViewMgr::Instance();
            return mgr && mgr->GetView<CurtainView>() != nullptr;
        },
        []
        {
            if (GameViewMgr* mgr = GameViewMgr::Instance())
                if (CurtainView* curtain = mgr->GetView<CurtainView>())
                    curtain->OpenCurtain();
        });
}

void CurtainView::OnInitView()
{
    // Authored for 1080 x 1920: scaled to the layer it covers.
    Engine::SkeletonAnimation* skeleton = _curtainSkeleton.Get();
    Engine::RectTransform* canvas = GetRectTransform() ? GetRectTransform()->ParentRect() : nullptr;
    if (!skeleton || !canvas)
        return;
    // Each axis is scaled separately, so the curtain covers the parent without keeping its
    // proportions: a 1080 x 2400 parent gives 1.0 across and 2400 / 1920 = 1.25 down.
    const Engine::Vector2 size = canvas->Size();
    skeleton->GetTransform()->SetLocalScale({size.x / DesignSize.x, size.y / DesignSize.y, 1.0f});
}

void CurtainView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    Engine::SkeletonAnimation* skeleton = _curtainSkeleton.Get();
    if (skeleton)
    {
        skeleton->SetTimeScale(1.0f);
        skeleton->SetFreeze(false);
        skeleton->Initialize();
    }
    // The callback holds a handle instead of this, and does nothing if the view no longer exists
    // when the animation completes.
    PlayOnce(skeleton, CurtainCloseAnimName,
             [self = GetHandle<CurtainView>()]
             {
                 if (CurtainView* view = self.Get())
                     view->OnCloseAnimComplete();
             });
}

void CurtainView::OnCloseAnimComplete()
{
    RunOnce(_mubuAction, "curtain closed action");
}

void CurtainView::OpenCurtain()
{
    PlayOnce(_curtainSkeleton.Get(), CurtainOpenAnimName,
             [self = GetHandle<CurtainView>()]
             {
                 if (CurtainView* view = self.Get())
                     view->OnOpenAnimComplete();
             });
}

void CurtainView::OnOpenAnimComplete()
{
    // The dismiss action runs while the curtain view is still open; the level's slide-in is
    // requested last, after the close.
    RunOnce(_dismissAction, "curtain dismiss action");
    CloseSelf();
    TileGamePlay::LevelController::Instance().OnLevelAnimShow(true);
}
