/*
 * Turns view requests into live objects under the layer roots and keeps the loaded, cached and
 * shown views in handle tables keyed by registry name. A show goes through Show, Load and Deliver:
 * Load takes the instance from the loaded table, then from the cache, and otherwise asks
 * LoadViewAsset for the template, whose answer comes back to OnViewAssetLoaded. Adopt is the step
 * that both new and cached views pass before they count as loaded. Closing comes back through
 * RemoveView, which clears the tables and trims the back stack. Start-up pre-caching uses the same
 * loader but counts its answers in CountCached.
 */
#include "VornFramework/UIModule/GameViewMgr.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Assets/Bundle.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"
#include "Engine/UI/Input.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"
#include "VornFramework/UIModule/ViewRegistry.h"

#include <algorithm>

namespace VornFramework::UIModule
{
using Detail::GuardedCall;
using Engine::GameObject;

namespace
{
// Searches depth first: a child's whole subtree is searched before its next sibling, and the first
// match in that order wins. The starting object itself is not tested.
GameObject* FindDescendant(GameObject* object, std::string_view name)
{
    for (GameObject* child : object->Children())
    {
        if (child->Name() == name)
            return child;
        if (GameObject* found = FindDescendant(child, name))
            return found;
    }
    return nullptr;
}

void LogViewError(std::string_view text, const std::string& viewType)
{
    Engine::Debug::LogError(Vorn::SafeFormat(text, viewType));
}

// "MainView" for "MainView", "ADLoadingView" for "VornFramework.AD.ADLoadingView".
std::string ShortName(const std::string& viewType)
{
    size_t dot = viewType.rfind('.');
    return dot == std::string::npos ? viewType : viewType.substr(dot + 1);
}

// A view counts as gone from the moment its object is marked for destruction, even while the
// handle still resolves. Closing a view and showing it again before the object is really removed
// therefore builds a new instance instead of reviving the dying one.
bool IsGone(const Engine::Handle<ViewBase>& view)
{
    ViewBase* v = view.Get();
    return v == nullptr || v->GetGameObject()->IsDestroyPending();
}

// In these texts {0} is filled with the view's registry name by LogViewError.
constexpr const char* kKeyMissing = "{0}界面资源Key没有配置";
constexpr const char* kAssetMissing = "{0}界面资源加载异常";
constexpr const char* kBundleMissing = "{0}界面AB包资源加载异常";
constexpr const char* kNoViewComponent = "{0}生成GameObject没有挂载ViewBase组件";
constexpr const char* kNotRegistered = "{0}界面没有注册ViewAttribute";
} // namespace

// The count covers every registered view, not just those marked for pre-caching, and has to be set
// before the routine starts, because a load may answer at once and count down. With no views
// registered, CountCached finds zero and runs the callback immediately.
void GameViewMgr::Initialize(std::function<void()> callBack)
{
    MapLayers();
    BuildRegistry();
    _initCallBack = std::move(callBack);
    std::vector<ViewAttribute> views = ViewRegistry::Views();
    _cacheCount = static_cast<int32_t>(views.size());
    if (_cacheCount == 0)
    {
        CountCached();
        return;
    }
    StartRoutine(PreCacheViews(std::move(views)));
}

// The list is taken by value so that it lives in the coroutine across its waits. Each entry leads
// to one CountCached: at once for a view that is not pre-cached or has no key, else when its load
// answers. With 5 views of which 2 are pre-cached, 3 are counted by the walk itself and the
// callback waits for the other 2 loads.
Engine::Routine GameViewMgr::PreCacheViews(std::vector<ViewAttribute> views)
{
    // The load callbacks hold a handle instead of this, since an answer may arrive after the
    // manager has been destroyed; it is then dropped.
    auto self = GetHandle<GameViewMgr>();
    for (const ViewAttribute& attribute : views)
    {
        if (!attribute.IsPreCache)
        {
            CountCached();
            // Skips the frame wait below, so views that are not pre-cached cost no start-up
            // frames.
            continue;
        }
        if (attribute.ViewAssetKey.empty())
        {
            LogViewError(kKeyMissing, attribute.ViewType);
            CountCached();
        }
        else
        {
            LoadViewAsset(attribute, false,
                          [self, viewType = attribute.ViewType](TemplatePtr viewTemplate, bool reported)
                          {
                              if (GameViewMgr* mgr = self.Get())
                                  mgr->OnPreCacheLoaded(viewType, viewTemplate, reported);
                          });
        }
        // Loads overlap: the walk starts one per frame and does not wait for them.
        co_await Engine::WaitFrames{1};
    }
}

// Each way out counts the view exactly once. A missed count would leave the start-up callback
// waiting forever, and a double one would run it too early.
void GameViewMgr::OnPreCacheLoaded(const std::string& viewType, const TemplatePtr& viewTemplate,
                                   bool reported)
{
    // A request for the class may have loaded it meanwhile: one instance per class.
    if (Loaded(viewType) || CachedView(viewType))
    {
        CountCached();
        return;
    }
    if (!viewTemplate)
    {
        if (!reported)
            LogViewError(kAssetMissing, viewType);
        CountCached();
        return;
    }
    GameObject* object = viewTemplate->Instantiate(LayerRoot(EViewLayer::CacheLayer)->GetGameObject());
    ViewBase* view = object->GetComponent<ViewBase>();
    if (view == nullptr)
    {
        LogViewError(kNoViewComponent, viewType);
        GameObject::Destroy(object);
        CountCached();
        return;
    }
    // A cached view is instantiated but not initialised: its name, layer and InitView come from
    // Adopt when it is first requested.
    _cacheViewDict[viewType] = view->GetHandle<ViewBase>();
    CountCached();
}

// Counts one view as done and runs the start-up callback when the count reaches zero. The guard on
// the decrement keeps the count from going negative when nothing was registered.
void GameViewMgr::CountCached()
{
    if (_cacheCount > 0)
        --_cacheCount;
    if (_cacheCount != 0 || !_initCallBack)
        return;
    // The callback is moved out and the field cleared before the call, so it cannot run a second
    // time, even if the callback itself leads back here.
    std::function<void()> callBack = std::move(_initCallBack);
    _initCallBack = nullptr;
    GuardedCall("GameViewMgr.Initialize callback", callBack);
}

// The steps after loading run inside Deliver's guard, so if the view's own Show throws, the screen
// report, the back stack entry and the caller's callback are skipped.
void GameViewMgr::Show(const ViewClass& viewClass, bool async, ViewCallBack callBack,
                       std::optional<CloseCallBack> closeCallBack, ViewDataPtr viewData)
{
    // A caller waiting for the close hears of a view that never came, as if it had closed.
    FailCallBack onFailed;
    if (closeCallBack && *closeCallBack)
        onFailed = [viewType = viewClass.name, close = *closeCallBack]
        {
            Engine::Debug::LogWarning("[Game] --- " + viewType +
                                      " could not be shown; its close callback runs");
            GuardedCall("Close callback of " + viewType, close);
        };
    Load(
        viewClass, async,
        [this, viewType = viewClass.name, callBack = std::move(callBack),
         closeCallBack = std::move(closeCallBack), viewData = std::move(viewData)](ViewBase* view)
        {
            // An absent optional leaves the view's close callback as it was, while a present but
            // empty function is still handed over. It is set before Show so that it is in place if
            // the view closes during its own Show.
            if (closeCallBack)
                view->SetCloseCallBack(*closeCallBack);
            view->Show(viewData);
            if (const std::string name = view->ViewName(); !name.empty())
            {
                ReportScreen(name, ShortName(viewType));
                PushShowView(view);
            }
            if (callBack)
                callBack(view);
        },
        std::move(onFailed));
}

// True means the request was accepted, not that the view appeared. The check ahead of loading
// covers registration and, for catalogue views, the key; a packaged file or bundle that is missing
// fails later, inside Load, and is reported there.
bool GameViewMgr::ShowViewByName(const std::string& viewType, ViewDataPtr viewData,
                                 std::optional<CloseCallBack> closeCallBack,
                                 std::function<void(ViewBase*)> callBack)
{
    if (Loaded(viewType) == nullptr && _cacheViewDict.find(viewType) == _cacheViewDict.end())
    {
        const ViewAttribute* attribute = FindAttribute(viewType);
        if (attribute == nullptr)
        {
            LogViewError(kNotRegistered, viewType);
            return false;
        }
        if (attribute->ViewAssetType == EViewAssetType::Addressables &&
            !Engine::AssetCatalogue::Default().Contains(attribute->ViewAssetKey))
        {
            LogViewError(kAssetMissing, viewType);
            return false;
        }
    }
    // The concrete class is unknown here, so whichever ViewBase component the object carries is
    // accepted.
    ViewClass viewClass{viewType,
                        [](GameObject* object) -> ViewBase* { return object->GetComponent<ViewBase>(); }};
    Show(viewClass, false, std::move(callBack), std::move(closeCallBack), std::move(viewData));
    return true;
}

// Tries the cheapest source first: the loaded instance, then the cached one, then the template.
// The first two deliver before Load returns, even for an async request, so callers must not count
// on the callback coming later.
void GameViewMgr::Load(const ViewClass& viewClass, bool async, ViewCallBack callBack, FailCallBack onFailed)
{
    auto deliver = [&](ViewBase* view) { Deliver(callBack, view, viewClass.name); };
    if (ViewBase* view = Loaded(viewClass.name))
    {
        deliver(view);
        return;
    }
    if (ViewBase* view = TakeFromCache(viewClass))
    {
        deliver(view);
        return;
    }
    const ViewAttribute* attribute = FindAttribute(viewClass.name);
    if (attribute == nullptr)
    {
        LogViewError(kNotRegistered, viewClass.name);
        if (onFailed)
            onFailed();
        return;
    }
    // viewClass and callBack are copied into the lambda because the references passed to Load may
    // be dead by the time the template arrives. The deliver helper above captures by reference and
    // so must not be used here.
    LoadViewAsset(*attribute, async,
                  [self = GetHandle<GameViewMgr>(), viewClass, callBack,
                   onFailed = std::move(onFailed)](TemplatePtr viewTemplate, bool reported)
                  {
                      if (GameViewMgr* mgr = self.Get())
                          mgr->OnViewAssetLoaded(viewClass, viewTemplate, reported, callBack, onFailed);
                  });
}

// Looks for an existing instance before it looks at the template, so a failed load still delivers
// if another request has produced the view in the meantime. Example: two requests for one class
// start two loads; the first answer instantiates and adopts, and the second delivers that same
// instance and leaves its own template unused.
void GameViewMgr::OnViewAssetLoaded(const ViewClass& viewClass, const TemplatePtr& viewTemplate,
                                    bool reported, const ViewCallBack& callBack, const FailCallBack& onFailed)
{
    // A second request made during the same load finds the instance the first one made.
    ViewBase* view = Loaded(viewClass.name);
    if (view == nullptr)
        view = TakeFromCache(viewClass);
    if (view == nullptr)
    {
        if (!viewTemplate)
        {
            if (!reported)
                LogViewError(kAssetMissing, viewClass.name);
            if (onFailed)
                onFailed();
            return;
        }
        // Built under the hidden cache root, so it wakes once, under its own layer.
        GameObject* object = viewTemplate->Instantiate(LayerRoot(EViewLayer::CacheLayer)->GetGameObject());
        view = viewClass.find(object);
        if (view == nullptr)
        {
            LogViewError(kNoViewComponent, viewClass.name);
            GameObject::Destroy(object);
            if (onFailed)
                onFailed();
            return;
        }
        Adopt(view, viewClass.name);
    }
    Deliver(callBack, view, viewClass.name);
}

// Guarded, so an exception from a view or a caller's callback is logged and does not reach the
// loader that is giving its answer.
void GameViewMgr::Deliver(const ViewCallBack& callBack, ViewBase* view, const std::string& viewType)
{
    if (callBack)
        GuardedCall("View callback of " + viewType, [&] { callBack(view); });
}

// The entry is erased before it is checked, so a cached instance is handed out at most once and a
// dead one does not linger. A null result sends Load on to the template, and an object without the
// wanted component is destroyed first so it does not stay under the cache root.
ViewBase* GameViewMgr::TakeFromCache(const ViewClass& viewClass)
{
    auto it = _cacheViewDict.find(viewClass.name);
    if (it == _cacheViewDict.end())
        return nullptr;
    Engine::Handle<ViewBase> cached = it->second;
    _cacheViewDict.erase(it);
    if (IsGone(cached))
        return nullptr;
    ViewBase* view = viewClass.find(cached->GetGameObject());
    if (view == nullptr)
    {
        LogViewError(kNoViewComponent, viewClass.name);
        GameObject::Destroy(cached->GetGameObject());
        return nullptr;
    }
    Adopt(view, viewClass.name);
    return view;
}

// The object name becomes the registry name, which RemoveView later reports as the screen. Moving
// the view out of the inactive cache root comes before InitView, and the view is entered as loaded
// after InitView returns, so Loaded does not find it while InitView is still running.
void GameViewMgr::Adopt(ViewBase* view, const std::string& viewType)
{
    GameObject* object = view->GetGameObject();
    object->SetName(viewType);
    object->SetParent(LayerRoot(view->ViewLayer())->GetGameObject(), false);
    view->InitView();
    _loadedViewDict[viewType] = view->GetHandle<ViewBase>();
}

ViewBase* GameViewMgr::Loaded(const std::string& viewType) const
{
    auto it = _loadedViewDict.find(viewType);
    if (it == _loadedViewDict.end() || IsGone(it->second))
        return nullptr;
    return it->second.Get();
}

ViewBase* GameViewMgr::CachedView(const std::string& viewType) const
{
    auto it = _cacheViewDict.find(viewType);
    if (it == _cacheViewDict.end() || IsGone(it->second))
        return nullptr;
    return it->second.Get();
}

// With dontDestory the view stays in the loaded table and the next request reuses it; either way
// the back stack is trimmed.
void GameViewMgr::RemoveView(ViewBase* view, bool dontDestory)
{
    if (view == nullptr)
        return;
    if (!dontDestory)
    {
        // typeid of the dereferenced pointer gives the view's real class, which yields the same
        // key as ViewTypeOf. The pointer comparison below protects a newer instance that has
        // already taken over that key.
        const std::string viewType = Vorn::TypeName::Dotted(typeid(*view));
        for (auto* dict : {&_loadedViewDict, &_cacheViewDict})
            if (auto it = dict->find(viewType); it != dict->end() && it->second.Get() == view)
                dict->erase(it);
        GameObject::Destroy(view->GetGameObject());
    }
    // IsGone is tested first because the handle may no longer resolve. Trimming stops at the first
    // active view, so hidden views further down stay until they reach the top. Example: with A
    // shown, B hidden and C just destroyed on top, C and B are popped and A is reported.
    while (!_showViewStack.empty() && (IsGone(_showViewStack.back()) || !_showViewStack.back()->IsActived()))
        _showViewStack.pop_back();
    if (!_showViewStack.empty())
    {
        const std::string& name = _showViewStack.back()->GetGameObject()->Name();
        ReportScreen(name, name);
    }
}

void GameViewMgr::PushShowView(ViewBase* view)
{
    _showViewStack.push_back(view->GetHandle<ViewBase>());
}

std::vector<ViewBase*> GameViewMgr::ShowViewStack() const
{
    std::vector<ViewBase*> views;
    views.reserve(_showViewStack.size());
    for (const auto& view : _showViewStack)
        views.push_back(view.Get());
    return views;
}

// The key press goes to the top view's Back, which decides what happens; nothing is popped here. A
// top view that no longer exists reads as null and the press is ignored.
void GameViewMgr::Update()
{
    if (!Engine::Input::GetKeyDown(Engine::EKeyCode::Escape) || _showViewStack.empty())
        return;
    if (ViewBase* top = _showViewStack.back().Get())
        top->Back();
}

void GameViewMgr::SetScreenShownListener(ScreenShownListener listener)
{
    _screenShownListener = std::move(listener);
}

void GameViewMgr::ReportScreen(const std::string& screenName, const std::string& className)
{
    if (_screenShownListener)
        GuardedCall("the screen-shown listener", [&] { _screenShownListener(screenName, className); });
}

Engine::Rect GameViewMgr::ViewRect()
{
    return LayerRoot(EViewLayer::BackgroundLayer)->GetRect();
}

// Maps on demand, so it works before Initialize, and maps again when the stored root has been
// destroyed.
Engine::RectTransform* GameViewMgr::LayerRoot(EViewLayer layer)
{
    const auto index = static_cast<size_t>(layer);
    if (!_layersMapped || !_viewLayerDict[index])
        MapLayers();
    return _viewLayerDict[index].Get();
}

void GameViewMgr::MapLayers()
{
    _layersMapped = true;
    for (int i = 0; i < kViewLayerCount; ++i)
    {
        const auto layer = static_cast<EViewLayer>(i);
        const char* name = ViewLayerRootName(layer);
        GameObject* root = FindDescendant(GetGameObject(), name);
        if (root == nullptr)
        {
            // Views still need a parent; a root made here draws after the template's ones.
            Engine::Debug::LogError(std::string("[Game] --- GameViewMgr: no layer root ") + name +
                                    " in the view root, adding one");
            root = GameObject::Create(name, GetGameObject());
            Engine::RectTransform* rect = root->GetRectTransform();
            // Anchors at opposite corners with no extra size make the added root fill its parent.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
        }
        // This has to be done before anything is instantiated under the cache root, since an
        // active root would wake pre-cached views at once.
        if (layer == EViewLayer::CacheLayer)
            root->SetActive(false);
        _viewLayerDict[i] = Engine::MakeHandle(root->GetRectTransform());
    }
}

// If two registrations share a view name, the later one replaces the earlier.
void GameViewMgr::BuildRegistry()
{
    _viewAttributeDict.clear();
    for (const ViewAttribute& attribute : ViewRegistry::Views())
        _viewAttributeDict[attribute.ViewType] = attribute;
}

// The pointer leads into the attribute table and is valid until BuildRegistry next clears it, so
// keep copies of the fields, not the pointer, for later work.
const ViewAttribute* GameViewMgr::FindAttribute(const std::string& viewType)
{
    if (_viewAttributeDict.empty())
        BuildRegistry();
    auto it = _viewAttributeDict.find(viewType);
    return it == _viewAttributeDict.end() ? nullptr : &it->second;
}

// Each route answers through callBack, with null for a template that is missing or invalid. The
// reported flag is true just for a bundle that could not be opened, which is logged here with its
// own text; for other failures the receiver logs. Packaged files and bundles answer before
// returning unless async is set, while catalogue views ignore async.
void GameViewMgr::LoadViewAsset(const ViewAttribute& attribute, bool async, AssetCallBack callBack)
{
    auto valid = [](TemplatePtr t) { return t && t->IsValid() ? t : nullptr; };
    switch (attribute.ViewAssetType)
    {
    case EViewAssetType::Resource:
        if (!async)
        {
            callBack(valid(Engine::ObjectTemplate::Load(attribute.ViewAssetKey)), false);
            return;
        }
        Engine::MainThreadQueue::Post([key = attribute.ViewAssetKey, callBack, valid]
                                      { callBack(valid(Engine::ObjectTemplate::Load(key)), false); });
        return;
    case EViewAssetType::AssetBundle:
    {
        const std::string folder = attribute.ABPathRoot == EABRoot::Persistent
                                       ? Engine::PersistentData::Path().string()
                                       : Engine::Application::AssetsPath();
        std::optional<Engine::Bundle> bundle = Engine::Bundle::Open(folder + "/" + attribute.AssetBundlePath);
        if (!bundle)
        {
            LogViewError(kBundleMissing, attribute.ViewType);
            callBack(nullptr, true);
            return;
        }
        // The bundle is opened right away even for an async request; what is postponed is reading
        // the entry and building the template. The shared pointer keeps the bundle alive until
        // then and makes the lambda copyable.
        auto fromBundle = [bundle = std::make_shared<Engine::Bundle>(std::move(*bundle)),
                           key = attribute.ViewAssetKey, callBack, valid]
        {
            std::optional<std::string_view> text = bundle->Read(key);
            callBack(text ? valid(Engine::ObjectTemplate::FromText(*text, key)) : nullptr, false);
        };
        if (async)
            Engine::MainThreadQueue::Post(std::move(fromBundle));
        else
            fromBundle();
        return;
    }
    case EViewAssetType::Addressables:
    {
        // Catch on the load itself, so a continuation that throws never gets a second answer.
        auto load = Engine::AssetCatalogue::Default().LoadAsync(attribute.ViewAssetKey);
        load.Then(
            [callBack, valid](const Engine::AssetPtr& asset)
            {
                TemplatePtr viewTemplate;
                // An unknown key or an unreadable file was logged by the catalogue.
                if (asset->IsValid())
                    viewTemplate = valid(Engine::ObjectTemplate::FromText(asset->Text(), asset->Key()));
                // Gives back what LoadAsync obtained, for valid and invalid assets alike, after
                // the text has been read and before the callback runs.
                Engine::AssetCatalogue::Default().Release(asset);
                callBack(viewTemplate, false);
            });
        load.Catch([callBack](const std::string&) { callBack(nullptr, false); });
        return;
    }
    }
    // Reached for a value outside the enum. It still answers, so the pre-cache count and the
    // failure callbacks do not hang.
    callBack(nullptr, false);
}

// These names must match the objects in the view root template exactly; MapLayers logs an error
// and adds an empty root for a name it cannot find.
const char* ViewLayerRootName(EViewLayer layer)
{
    switch (layer)
    {
    case EViewLayer::BackgroundLayer:
        return "ViewLayer_BackgroundRoot";
    case EViewLayer::FixedLayer:
        return "ViewLayer_FixedRoot";
    case EViewLayer::LevelLayer:
        return "ViewLayer_LevelRoot";
    case EViewLayer::PopLayer:
        return "ViewLayer_PopRoot";
    case EViewLayer::TransitionLayer:
        return "ViewLayer_TransitionRoot";
    case EViewLayer::TutorialLayer:
        return "ViewLayer_TutorialRoot";
    case EViewLayer::TipLayer:
        return "ViewLayer_TipRoot";
    case EViewLayer::CacheLayer:
        return "ViewLayer_CacheRoot";
    }
    return "ViewLayer_CacheRoot";
}
} // namespace VornFramework::UIModule
