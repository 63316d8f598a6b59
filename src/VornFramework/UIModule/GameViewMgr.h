#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Routine.h"
#include "Vorn.Runtime/Utils/TypeName.h"
#include "VornFramework/Singleton/MonoSingleton.h"
#include "VornFramework/UIModule/EViewLayer.h"
#include "VornFramework/UIModule/ViewAttribute.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine
{
class GameObject;
class ObjectTemplate;
class RectTransform;
} // namespace Engine

namespace VornFramework::UIModule
{
// Owner of every screen and popup. It sits on the view root object (the template
// "ViewRoot.prefab": a canvas with one root per layer) and is found there as a singleton. Views
// are addressed by class: ShowView<MainView>(). A class is loaded once (from the cache of views
// pre-instantiated at start-up, else from its template), initialised once, then shown and closed
// any number of times; views shown with a back-stack name go on the back stack, whose top view
// gets the device back key (Escape). Main thread only.
//
// Two requests for a class whose template is still loading share the one instance that the load
// makes. A pre-cached view that cannot be cached still counts as done, so start-up goes on.
class GameViewMgr : public MonoSingleton<GameViewMgr>
{
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene}; }

    using CloseCallBack = std::function<void()>;

    // Maps the layers, reads the registry and starts pre-caching, one view per frame; callBack
    // runs once every registered view is accounted for.
    void Initialize(std::function<void()> callBack);

    template <class T> void ShowView(ViewDataPtr viewData = {})
    {
        Show(ClassOf<T>(), false, {}, std::nullopt, std::move(viewData));
    }
    template <class T> void ShowView(CloseCallBack closeCallBack, ViewDataPtr viewData = {})
    {
        Show(ClassOf<T>(), false, {}, std::move(closeCallBack), std::move(viewData));
    }
    template <class T> void ShowView(std::function<void(T*)> callBack, ViewDataPtr viewData = {})
    {
        Show(ClassOf<T>(), false, Typed<T>(std::move(callBack)), std::nullopt, std::move(viewData));
    }
    template <class T>
    void ShowView(std::function<void(T*)> callBack, CloseCallBack closeCallBack, ViewDataPtr viewData = {})
    {
        Show(ClassOf<T>(), false, Typed<T>(std::move(callBack)), std::move(closeCallBack),
             std::move(viewData));
    }
    template <class T> void ShowViewAsync(ViewDataPtr viewData = {})
    {
        Show(ClassOf<T>(), true, {}, std::nullopt, std::move(viewData));
    }
    template <class T> void ShowViewAsync(std::function<void(T*)> callBack, ViewDataPtr viewData = {})
    {
        Show(ClassOf<T>(), true, Typed<T>(std::move(callBack)), std::nullopt, std::move(viewData));
    }

    // A view whose class this code cannot name (a screen of a higher layer), by its registry name;
    // callBack gets the view's ViewBase. False (logged) when no view of that name can be shown
    // now: not registered, or neither loaded nor cached nor in the asset catalogue.
    bool ShowViewByName(const std::string& viewType, ViewDataPtr viewData = {},
                        std::optional<CloseCallBack> closeCallBack = std::nullopt,
                        std::function<void(ViewBase*)> callBack = {});

    template <class T> void LoadView(std::function<void(T*)> callBack = {})
    {
        Load(ClassOf<T>(), false, Typed<T>(std::move(callBack)));
    }
    template <class T> void LoadViewAsync(std::function<void(T*)> callBack = {})
    {
        Load(ClassOf<T>(), true, Typed<T>(std::move(callBack)));
    }

    template <class T> void CloseView()
    {
        if (ViewBase* view = Loaded(ViewTypeOf<T>()))
            view->Close();
    }
    // CloseView for a view of a higher layer, by its registry name.
    void CloseViewByName(const std::string& viewType)
    {
        if (ViewBase* view = Loaded(viewType))
            view->Close();
    }
    template <class T> T* GetView() const { return dynamic_cast<T*>(Loaded(ViewTypeOf<T>())); }
    template <class T> bool IsViewShow() const
    {
        ViewBase* view = Loaded(ViewTypeOf<T>());
        return view != nullptr && view->IsActived();
    }

    // Called by a view when its close has finished: destroys it unless dontDestory, then pops
    // the back stack down to the first view still shown.
    void RemoveView(ViewBase* view, bool dontDestory);

    // The rectangle of the background layer's root.
    Engine::Rect ViewRect();
    Engine::RectTransform* LayerRoot(EViewLayer layer);
    // Bottom first; views destroyed since read as null.
    std::vector<ViewBase*> ShowViewStack() const;
    // Registered views not yet accounted for by the pre-caching.
    int32_t CacheCount() const { return _cacheCount; }
    // The pre-instantiated, not yet used view of a class, or null.
    ViewBase* CachedView(const std::string& viewType) const;

    // Hears each screen the manager reports as shown (the top view's name as both screen and
    // class); the game's analytics install it at start-up. Called inside a guard.
    using ScreenShownListener =
        std::function<void(const std::string& screenName, const std::string& className)>;
    static void SetScreenShownListener(ScreenShownListener listener);

    // The registry's name of a view class.
    template <class T> static std::string ViewTypeOf() { return Vorn::TypeName::Dotted(typeid(T)); }

protected:
    void Update() override;

private:
    using ViewCallBack = std::function<void(ViewBase*)>;
    // Called once when a view cannot be made (no registration, template or view component).
    using FailCallBack = std::function<void()>;
    using TemplatePtr = std::shared_ptr<const Engine::ObjectTemplate>;
    // The template of a view, or null; reported: the failure is already logged.
    using AssetCallBack = std::function<void(TemplatePtr, bool reported)>;

    struct ViewClass
    {
        std::string name;
        // The class's component on an instantiated object, or null.
        std::function<ViewBase*(Engine::GameObject*)> find;
    };

    template <class T> static ViewClass ClassOf()
    {
        return {ViewTypeOf<T>(),
                [](Engine::GameObject* object) -> ViewBase* { return object->GetComponent<T>(); }};
    }
    template <class T> static ViewCallBack Typed(std::function<void(T*)> callBack)
    {
        if (!callBack)
            return {};
        return [callBack = std::move(callBack)](ViewBase* view)
        {
            if (T* typed = dynamic_cast<T*>(view))
                callBack(typed);
        };
    }

    void Show(const ViewClass& viewClass, bool async, ViewCallBack callBack,
              std::optional<CloseCallBack> closeCallBack, ViewDataPtr viewData);
    void Load(const ViewClass& viewClass, bool async, ViewCallBack callBack, FailCallBack onFailed = {});
    void OnViewAssetLoaded(const ViewClass& viewClass, const TemplatePtr& viewTemplate, bool reported,
                           const ViewCallBack& callBack, const FailCallBack& onFailed);
    static void Deliver(const ViewCallBack& callBack, ViewBase* view, const std::string& viewType);
    ViewBase* Loaded(const std::string& viewType) const;
    ViewBase* TakeFromCache(const ViewClass& viewClass);
    // Names, places and initialises a new view and enters it as loaded.
    void Adopt(ViewBase* view, const std::string& viewType);

    void MapLayers();
    void BuildRegistry();
    const ViewAttribute* FindAttribute(const std::string& viewType);
    void LoadViewAsset(const ViewAttribute& attribute, bool async, AssetCallBack callBack);
    Engine::Routine PreCacheViews(std::vector<ViewAttribute> views);
    void OnPreCacheLoaded(const std::string& viewType, const TemplatePtr& viewTemplate, bool reported);
    void CountCached();

    void PushShowView(ViewBase* view);
    static void ReportScreen(const std::string& screenName, const std::string& className);
    static inline ScreenShownListener _screenShownListener;

    std::array<Engine::Handle<Engine::RectTransform>, kViewLayerCount> _viewLayerDict;
    bool _layersMapped = false;
    std::unordered_map<std::string, ViewAttribute> _viewAttributeDict;
    std::unordered_map<std::string, Engine::Handle<ViewBase>> _loadedViewDict;
    std::vector<Engine::Handle<ViewBase>> _showViewStack;
    std::unordered_map<std::string, Engine::Handle<ViewBase>> _cacheViewDict;
    int32_t _cacheCount = 0;
    std::function<void()> _initCallBack;
};
} // namespace VornFramework::UIModule
