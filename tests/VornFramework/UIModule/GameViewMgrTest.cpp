/*
 * Drives GameViewMgr through the life of a view: registration, loading, showing, closing, the back
 * key and pre-caching. A shown view is loaded from its registered asset, placed under the root of
 * its layer and, if it takes part in back navigation, pushed on a stack whose top the back key
 * closes. Loads and animations need frames, so the tests step between a request and its result.
 * RecordingView notes the init and show calls, and the fixture's log collects errors.
 */
#include "VornFramework/UIModule/GameViewMgr.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/CanvasGroup.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/UIModule/ViewFixture.h"

#include <algorithm>

namespace ViewTest
{
// The arguments after the class are the reported screen name, the layer, the opening and the
// closing animation. The last one decides what a close does: true keeps the view loaded and
// hidden, false destroys it.
VIEW_TEST_CLASS(HomeView, "main", FixedLayer, None, None, true);
VIEW_TEST_CLASS(PopupView, "popup", PopLayer, MoveFade, MoveFade, true);
VIEW_TEST_CLASS(SecondPopupView, "second", PopLayer, Fade, Fade, true);
VIEW_TEST_CLASS(ToastView, "", TipLayer, None, None, true);
VIEW_TEST_CLASS(GuideView, "guide", PopLayer, Scale, Scale, false);
VIEW_TEST_CLASS(CachedView, "cached", LevelLayer, None, None, true);
VIEW_TEST_CLASS(NeverCachedView, "never", PopLayer, None, None, true);

// One view per shown layer, with the animations of the game's views there.
VIEW_TEST_CLASS(BackgroundLayerView, "background", BackgroundLayer, None, None, true);
VIEW_TEST_CLASS(FixedLayerView, "fixed", FixedLayer, Fade, Fade, true);
VIEW_TEST_CLASS(LevelLayerView, "level", LevelLayer, None, None, true);
VIEW_TEST_CLASS(PopLayerView, "pop", PopLayer, MoveFade, MoveFade, false);
VIEW_TEST_CLASS(TransitionLayerView, "transition", TransitionLayer, Fade, Fade, true);
VIEW_TEST_CLASS(TutorialLayerView, "tutorial", TutorialLayer, Scale, Scale, true);
VIEW_TEST_CLASS(TipLayerView, "tip", TipLayer, Scale, None, true);
} // namespace ViewTest

namespace
{
using namespace ViewTest;
using VornFramework::UIModule::ViewLayerRootName;
using VornFramework::UIModule::ViewRegistry;

class GameViewMgrTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The listener is static and captures this fixture, so TearDown has to clear it before the
        // fixture goes away.
        GameViewMgr::SetScreenShownListener([this](const std::string& screen, const std::string&)
                                            { screens.push_back(screen); });
    }
    void TearDown() override
    {
        GameViewMgr::SetScreenShownListener(nullptr);
        ViewFixture::TearDown();
    }

    // The screen names reported, in order.
    const std::vector<std::string>& Screens() const { return screens; }

    // The home screen with a popup open over it.
    GameViewMgr* HomeWithPopup()
    {
        AddView<HomeView>();
        AddView<PopupView>();
        GameViewMgr* mgr = MakeViewRoot();
        mgr->ShowView<HomeView>();
        mgr->ShowView<PopupView>();
        // Four frames are enough for both loads and for the popup's opening animation.
        Step(4);
        return mgr;
    }

    // Inactive objects are included in the search, so a duplicate that was loaded but stays hidden
    // is counted too.
    template <class T> static int InstancesOf(GameViewMgr* mgr, EViewLayer layer)
    {
        return static_cast<int>(
            mgr->LayerRoot(layer)->GetGameObject()->GetComponentsInChildren<T>(true).size());
    }

    std::vector<std::string> screens;
};

TEST_F(GameViewMgrTest, RegistryHoldsEveryViewOfTheGame)
{
    // Reset fills the registry with the game's own views; the counts below describe that list and
    // change whenever a view is added or removed.
    ViewRegistry::Reset();
    const auto& views = ViewRegistry::Views();
    ASSERT_EQ(views.size(), 29u);
    // The pre-cache test on the game's own views expects the same eleven, both in its frame counts
    // and in its failures, so the numbers have to change together.
    EXPECT_EQ(std::count_if(views.begin(), views.end(), [](const ViewAttribute& a) { return a.IsPreCache; }),
              11);
    for (const ViewAttribute& view : views)
    {
        SCOPED_TRACE(view.ViewType);
        EXPECT_EQ(view.ViewAssetType, VornFramework::UIModule::EViewAssetType::Addressables);
        // A search from the end limited to position 0 is a test for a prefix: it gives 0 only if
        // the key begins with it.
        EXPECT_EQ(view.ViewAssetKey.rfind("Views/", 0), 0u);
    }
    EXPECT_EQ(ViewRegistry::Find("LevelView")->ViewAssetKey, "Views/Level/LevelView");
    // Lookup goes by the registered type name, which for this view includes its namespaces.
    EXPECT_EQ(ViewRegistry::Find("VornFramework.AD.ADLoadingView")->ViewAssetKey, GameDefine::View_ADLoading);
    EXPECT_TRUE(ViewRegistry::Find("CurtainView")->IsPreCache);
    EXPECT_FALSE(ViewRegistry::Find("StoreView")->IsPreCache);
    EXPECT_EQ(ViewRegistry::Find("Missing"), nullptr);
}

TEST_F(GameViewMgrTest, LayersAreDrawnBackToFrontAndTheLastShownViewIsOnTop)
{
    AddView<PopupView>();
    AddView<SecondPopupView>();
    GameViewMgr* mgr = MakeViewRoot();
    Engine::GameObject* parent = mgr->LayerRoot(EViewLayer::BackgroundLayer)->GetGameObject()->Parent();
    for (int i = 0; i < VornFramework::UIModule::kViewLayerCount; ++i)
    {
        Engine::GameObject* root = mgr->LayerRoot(static_cast<EViewLayer>(i))->GetGameObject();
        EXPECT_EQ(root->Name(), ViewLayerRootName(static_cast<EViewLayer>(i)));
        EXPECT_EQ(root->Parent(), parent);
        // The sibling index equals the enum value, so the order of the EViewLayer values is the
        // drawing order. Inserting a value moves the layers after it.
        EXPECT_EQ(root->GetSiblingIndex(), i);
        // The cache root is inactive, which keeps views waiting there from being drawn.
        EXPECT_EQ(root->ActiveSelf(), i != static_cast<int>(EViewLayer::CacheLayer));
    }
    EXPECT_EQ(mgr->ViewRect().width, 1080.0f);
    EXPECT_EQ(mgr->ViewRect().height, 1920.0f);

    mgr->ShowView<PopupView>();
    mgr->ShowView<SecondPopupView>();
    Step();
    auto* first = mgr->GetView<PopupView>();
    auto* second = mgr->GetView<SecondPopupView>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetGameObject()->Parent(), mgr->LayerRoot(EViewLayer::PopLayer)->GetGameObject());
    EXPECT_EQ(first->GetGameObject()->Name(), "ViewTest.PopupView");
    // Both share one layer, where the later sibling is drawn over the earlier one.
    EXPECT_GT(second->GetGameObject()->GetSiblingIndex(), first->GetGameObject()->GetSiblingIndex());
    // Shown again, the first comes on top of its layer.
    Step(3);
    // PopupView is kept after its close, so the pointer taken above stays valid and the same
    // instance is shown again.
    mgr->CloseView<PopupView>();
    Step(3);
    mgr->ShowView<PopupView>();
    // No frame is needed here: the view is already loaded, so showing it moves it to the end of
    // its layer within the call.
    EXPECT_GT(first->GetGameObject()->GetSiblingIndex(), second->GetGameObject()->GetSiblingIndex());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GameViewMgrTest, BackStackTakesNamedViewsAndTheBackKeyClosesTheTop)
{
    AddView<HomeView>();
    AddView<PopupView>();
    AddView<ToastView>();
    GameViewMgr* mgr = MakeViewRoot();
    mgr->ShowView<HomeView>();
    // Home is loaded before the others are requested, which puts it at the bottom of the stack.
    Step();
    mgr->ShowView<PopupView>();
    mgr->ShowView<ToastView>();
    Step(4);
    auto* home = mgr->GetView<HomeView>();
    auto* popup = mgr->GetView<PopupView>();
    // The toast is visible but not on the stack, so it can neither be closed by the back key nor
    // block it.
    EXPECT_EQ(mgr->ShowViewStack(), (std::vector<ViewBase*>{home, popup}));
    EXPECT_EQ(Screens(), (std::vector<std::string>{"main", "popup"}));

    PressBack();
    Step(3);
    EXPECT_FALSE(mgr->IsViewShow<PopupView>());
    // The toast lies on a layer above the popup, yet the key closed the popup: the stack decides,
    // not the drawing order.
    EXPECT_TRUE(mgr->IsViewShow<ToastView>());
    EXPECT_EQ(mgr->ShowViewStack(), (std::vector<ViewBase*>{home}));
    // The home screen is reported again, by its object's name.
    EXPECT_EQ(Screens().back(), "ViewTest.HomeView");
    PressBack();
    // Home has no closing animation, so it is hidden without any further frames.
    EXPECT_FALSE(mgr->IsViewShow<HomeView>());
    EXPECT_TRUE(mgr->ShowViewStack().empty());
    // An empty stack: the key does nothing, and the unnamed toast never gets it.
    PressBack();
    EXPECT_TRUE(mgr->IsViewShow<ToastView>());
}

TEST_F(GameViewMgrTest, AViewShownTwiceIsOnTheStackTwiceAndItsClosePopsBoth)
{
    GameViewMgr* mgr = HomeWithPopup();
    mgr->ShowView<PopupView>();
    auto* popup = mgr->GetView<PopupView>();
    // The second show runs show again on the same instance, but not init, which belongs to
    // loading.
    EXPECT_EQ(popup->calls, (std::vector<std::string>{"init", "show", "show"}));
    // The stack holds home, popup and popup. One close has to remove both popup entries, or the
    // back key would later meet a view that is already hidden.
    EXPECT_EQ(mgr->ShowViewStack().size(), 3u);
    mgr->CloseView<PopupView>();
    Step(3);
    EXPECT_EQ(mgr->ShowViewStack(), (std::vector<ViewBase*>{mgr->GetView<HomeView>()}));
}

TEST_F(GameViewMgrTest, BackKeyWithADestroyedTopDoesNothing)
{
    GameViewMgr* mgr = HomeWithPopup();
    // The object is destroyed directly, without CloseView, so the manager gets no request to close
    // it. The key pressed next must not fall through to the home screen below.
    Engine::GameObject::Destroy(mgr->GetView<PopupView>()->GetGameObject());
    Step();
    PressBack();
    EXPECT_TRUE(mgr->IsViewShow<HomeView>());
}

TEST_F(GameViewMgrTest, ADestroyedViewComesBackAsANewInstance)
{
    AddView<GuideView>();
    GameViewMgr* mgr = MakeViewRoot();
    mgr->ShowView<GuideView>();
    // One frame for the load and six for the 0.6 s scale animation.
    Step(7);
    // The id is kept instead of the pointer, because the object is about to be destroyed and a new
    // one could get the same address.
    const int64_t first = mgr->GetView<GuideView>()->InstanceId();
    mgr->CloseView<GuideView>();
    Step(6);
    EXPECT_EQ(mgr->GetView<GuideView>(), nullptr);
    mgr->ShowView<GuideView>();
    Step();
    ASSERT_NE(mgr->GetView<GuideView>(), nullptr);
    EXPECT_NE(mgr->GetView<GuideView>()->InstanceId(), first);
    // The call list starts afresh, which shows that the new instance was initialised again.
    EXPECT_EQ(mgr->GetView<GuideView>()->calls, (std::vector<std::string>{"init", "show"}));
}

TEST_F(GameViewMgrTest, ReopeningWithinTheCloseKeepsADestroyableViewShown)
{
    AddView<GuideView>();
    GameViewMgr* mgr = MakeViewRoot();
    int closed = 0;
    // This callback takes no argument and runs when the view closes, unlike callbacks that take
    // the view, which run once it is ready.
    mgr->ShowView<GuideView>([&] { ++closed; });
    Step(7);
    auto* guide = mgr->GetView<GuideView>();
    mgr->CloseView<GuideView>();
    Step(2); // 0.2 s of a 0.6 s close
    mgr->ShowView<GuideView>();
    // Ten frames go well past the point where the interrupted close would have ended. A
    // destruction still pending from it would remove the view in this time.
    Step(10);
    // The close that was cut short still reports once to the caller that opened the view, so that
    // caller is not left waiting.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(mgr->GetView<GuideView>(), guide);
    EXPECT_TRUE(mgr->IsViewShow<GuideView>());
    // The close had already begun to shrink and fade the view, so the reopening must bring it back
    // to full opacity.
    EXPECT_EQ(guide->ViewCanvasGroup()->Alpha(), 1.0f);
    EXPECT_EQ(mgr->ShowViewStack().back(), guide);
}

TEST_F(GameViewMgrTest, TwoShowsDuringOneLoadMakeOneInstance)
{
    AddView<PopupView>();
    GameViewMgr* mgr = MakeViewRoot();
    std::vector<PopupView*> shown;
    mgr->ShowView<PopupView>(std::function<void(PopupView*)>([&](PopupView* v) { shown.push_back(v); }));
    mgr->ShowViewAsync<PopupView>(std::function<void(PopupView*)>([&](PopupView* v) { shown.push_back(v); }));
    // The second request arrives while the first is still loading; it has to join that load and
    // not start its own.
    EXPECT_EQ(mgr->GetView<PopupView>(), nullptr); // still loading
    Step(2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(InstancesOf<PopupView>(mgr, EViewLayer::PopLayer), 1);
    // One init and two shows: each request is carried out, on the one shared instance.
    EXPECT_EQ(shown[0]->calls, (std::vector<std::string>{"init", "show", "show"}));
}

TEST_F(GameViewMgrTest, LoadViewGivesTheViewHiddenAndAMissingTemplateGivesNothing)
{
    AddView<PopupView>();
    // Registered by hand and not through AddView, so the class is known while its key leads to no
    // asset.
    Register(GameViewMgr::ViewTypeOf<SecondPopupView>(), "Views/Test/Absent", false);
    Engine::ComponentRegistry::Register<SecondPopupView>("ViewTest.SecondPopupView");
    GameViewMgr* mgr = MakeViewRoot();
    PopupView* loaded = nullptr;
    mgr->LoadView<PopupView>([&](PopupView* v) { loaded = v; });
    bool missingCalled = false;
    mgr->LoadView<SecondPopupView>([&](SecondPopupView*) { missingCalled = true; });
    Step();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsActived());
    // Loading runs init but not show, so a caller can prepare the view before it is seen.
    EXPECT_EQ(loaded->calls, (std::vector<std::string>{"init"}));
    // A failed load is only logged and its callback is not run. Code waiting on LoadView gets no
    // signal here, unlike the close callback of ShowViewByName.
    EXPECT_FALSE(missingCalled);
    EXPECT_EQ(log.CountContaining("ViewTest.SecondPopupView界面资源加载异常"), 1u);
    // Unregistered classes cannot be loaded.
    mgr->ShowView<ToastView>();
    Step();
    EXPECT_EQ(log.CountContaining("ViewTest.ToastView界面没有注册ViewAttribute"), 1u);
}

TEST_F(GameViewMgrTest, AViewOpenedByNameThatCannotBeMadeCallsItsCloseCallbackOnce)
{
    // The entries fail at different stages: text that does not parse, an asset with nothing in it,
    // a valid template without a view component, and a key for which no asset is written.
    WriteAsset("Views/Test/Broken", "{ not json");
    Register("ViewTest.BrokenView", "Views/Test/Broken", false);
    WriteAsset("Views/Test/Unreadable", "");
    Register("ViewTest.UnreadableView", "Views/Test/Unreadable", false);
    WriteAsset("Views/Test/Plain", R"({"name": "Plain"})");
    Register("ViewTest.PlainView", "Views/Test/Plain", false);
    Register("ViewTest.UncataloguedView", "Views/Test/Uncatalogued", false);
    GameViewMgr* mgr = MakeViewRoot();
    const struct
    {
        const char* viewType;
        // False: refused at once, the caller's to go on from.
        bool accepted;
    } cases[] = {{"ViewTest.BrokenView", true},
                 {"ViewTest.UnreadableView", true},
                 {"ViewTest.PlainView", true},
                 {"ViewTest.UncataloguedView", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.viewType);
        int closes = 0;
        // True is a promise that the close callback will come, even if the view turns out to be
        // impossible to make. False means it will not come, so a caller that ignores the result
        // could wait forever.
        EXPECT_EQ(mgr->ShowViewByName(c.viewType, {}, [&] { ++closes; }), c.accepted);
        Step(3);
        // Exactly one call is expected: with none a waiting flow would hang, with two it would go
        // on twice.
        EXPECT_EQ(closes, c.accepted ? 1 : 0);
        EXPECT_EQ(log.CountContaining(std::string(c.viewType) + " could not be shown"), c.accepted ? 1u : 0u);
    }
}

TEST_F(GameViewMgrTest, PreCachingCountsEveryViewAndItsFailuresSoStartUpGoesOn)
{
    // The flag marks the entry for pre-caching. With the four broken ones that makes five to
    // process; NeverCachedView is registered but left out.
    AddView<CachedView>(true);
    AddView<NeverCachedView>(false);
    // Four pre-cached entries that cannot be cached: broken JSON, no file, no key, no view.
    WriteAsset("Views/Test/Broken", "{ not json");
    Register("ViewTest.BrokenView", "Views/Test/Broken", true);
    Register("ViewTest.UnreadableView", "Views/Test/Unreadable", true);
    WriteAsset("Views/Test/Unreadable", "");
    Register("ViewTest.KeylessView", "", true);
    WriteAsset("Views/Test/Plain", R"({"name": "Plain"})");
    Register("ViewTest.PlainView", "Views/Test/Plain", true);
    GameViewMgr* mgr = MakeViewRoot();

    int done = 0;
    mgr->Initialize([&] { ++done; });
    // Completion is not reported from within Initialize, since the loads need frames.
    EXPECT_EQ(done, 0);
    Step(6);
    // Failed entries count as finished too. If they did not, one broken template would keep
    // start-up from going on.
    EXPECT_EQ(done, 1);
    // The count is 0 although a cached view is found below, so it is not the number of views held
    // in the cache.
    EXPECT_EQ(mgr->CacheCount(), 0);
    EXPECT_EQ(log.CountContaining("ViewTest.BrokenView界面资源加载异常"), 1u);
    EXPECT_EQ(log.CountContaining("ViewTest.UnreadableView界面资源加载异常"), 1u);
    EXPECT_EQ(log.CountContaining("ViewTest.KeylessView界面资源Key没有配置"), 1u);
    EXPECT_EQ(log.CountContaining("ViewTest.PlainView生成GameObject没有挂载ViewBase组件"), 1u);

    // Cached under the hidden cache root, not yet initialised; moved and initialised on first use.
    ViewBase* cached = mgr->CachedView("ViewTest.CachedView");
    // The cache is asked by type name and gives the view as its base class; the cast below works
    // because the fixture's views derive from RecordingView.
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->GetGameObject()->Parent(), mgr->LayerRoot(EViewLayer::CacheLayer)->GetGameObject());
    EXPECT_TRUE(static_cast<RecordingView*>(cached)->calls.empty());
    EXPECT_EQ(mgr->CachedView("ViewTest.NeverCachedView"), nullptr);
    mgr->ShowView<CachedView>();
    // No frame was stepped after the show: a cached view needs no load and is ready within the
    // call.
    EXPECT_EQ(mgr->GetView<CachedView>(), cached);
    EXPECT_EQ(cached->GetGameObject()->Parent(), mgr->LayerRoot(EViewLayer::LevelLayer)->GetGameObject());
    EXPECT_EQ(static_cast<RecordingView*>(cached)->calls, (std::vector<std::string>{"init", "show"}));
    // The view was moved out of the cache, not copied, so the cache no longer has it.
    EXPECT_EQ(mgr->CachedView("ViewTest.CachedView"), nullptr);
}

TEST_F(GameViewMgrTest, TheGamesPreCacheFinishesEvenWithoutItsTemplates)
{
    ViewRegistry::Reset();
    GameViewMgr* mgr = MakeViewRoot();
    int done = 0;
    mgr->Initialize([&] { ++done; });
    // Eleven loads, one started per frame.
    Step(10);
    // After ten frames at one load per frame the eleventh has not finished, so completion must not
    // have been reported.
    EXPECT_EQ(done, 0);
    Step(2);
    EXPECT_EQ(done, 1);
    // None of the game's templates exist in the test's assets, so all eleven loads fail, and
    // start-up still completes.
    EXPECT_EQ(log.CountContaining("界面资源加载异常"), 11u);
}

TEST_F(GameViewMgrTest, ClosingAPopupOverTheHomeScreenReportsTheHomeScreenByClassName)
{
    AddView<HomeView>();
    AddView<SecondPopupView>();
    GameViewMgr* mgr = MakeViewRoot();
    mgr->ShowView<HomeView>();
    Step();
    mgr->ShowView<SecondPopupView>();
    Step(4);
    mgr->CloseView<SecondPopupView>();
    Step(3);
    // One screen is reported under two names: its screen name when it is opened, and its object's
    // name, which is the class name, when a popup above it closes. A listener that compares names
    // has to know both.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"main", "second", "ViewTest.HomeView"}));
}

// Opens the view, waits for its open, closes it with the back key and waits for its close.
template <class T> void OpenAndBack(GameViewMgr* mgr, EViewLayer layer, int openFrames, int closeFrames)
{
    SCOPED_TRACE(GameViewMgr::ViewTypeOf<T>());
    bool closed = false;
    mgr->ShowView<T>([&] { closed = true; });
    // This frame finishes the load and is the first of openFrames, which is why the loop below
    // starts at 1 and does nothing for views without an animation.
    Engine::Application::Tick(0.1f);
    T* view = mgr->GetView<T>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject()->Parent(), mgr->LayerRoot(layer)->GetGameObject());
    EXPECT_TRUE(mgr->template IsViewShow<T>());
    for (int i = 1; i < openFrames; ++i)
        Engine::Application::Tick(0.1f);
    // Full scale and full opacity are the end state of each opening animation, so one check serves
    // them all.
    EXPECT_EQ(view->AnimRoot()->LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(view->ViewCanvasGroup()->Alpha(), 1.0f);
    EXPECT_EQ(mgr->ShowViewStack().back(), view);

    Engine::Input::InjectKey(Engine::EKeyCode::Escape);
    // The frame that delivers the key starts the close; the closing animation is then given
    // closeFrames more. A view without one is already closed here, so IsClosing is asked only when
    // closeFrames is above 0.
    Engine::Application::Tick(0.1f);
    EXPECT_TRUE(closeFrames == 0 || view->IsClosing());
    for (int i = 0; i < closeFrames; ++i)
        Engine::Application::Tick(0.1f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(mgr->template IsViewShow<T>());
    // The stack has to be empty again, because the next call on the same manager expects its own
    // view to be the one the back key closes.
    EXPECT_TRUE(mgr->ShowViewStack().empty());
}

TEST_F(GameViewMgrTest, AViewOnEachLayerOpensAndClosesWithItsAnimationAndTheBackKey)
{
    AddView<BackgroundLayerView>();
    AddView<FixedLayerView>();
    AddView<LevelLayerView>();
    AddView<PopLayerView>();
    AddView<TransitionLayerView>();
    AddView<TutorialLayerView>();
    AddView<TipLayerView>();
    GameViewMgr* mgr = MakeViewRoot();
    // The last two arguments follow from the animations: none takes 1 frame to open and 0 to
    // close, the fades take 3 each way, and the scale takes 6. TipLayerView scales in but closes
    // without an animation, hence 6 and 0.
    OpenAndBack<BackgroundLayerView>(mgr, EViewLayer::BackgroundLayer, 1, 0);
    OpenAndBack<FixedLayerView>(mgr, EViewLayer::FixedLayer, 3, 3);
    OpenAndBack<LevelLayerView>(mgr, EViewLayer::LevelLayer, 1, 0);
    OpenAndBack<PopLayerView>(mgr, EViewLayer::PopLayer, 3, 3);
    OpenAndBack<TransitionLayerView>(mgr, EViewLayer::TransitionLayer, 3, 3);
    OpenAndBack<TutorialLayerView>(mgr, EViewLayer::TutorialLayer, 6, 6);
    OpenAndBack<TipLayerView>(mgr, EViewLayer::TipLayer, 6, 0);
    // One more frame lets the destruction of the closed view go through before it is looked up.
    Step();
    // The destroyable one is gone, the others stay loaded and hidden.
    EXPECT_EQ(mgr->GetView<PopLayerView>(), nullptr);
    EXPECT_NE(mgr->GetView<TutorialLayerView>(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}
} // namespace
