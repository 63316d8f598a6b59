#pragma once

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/UiFixture.h"
#include "Support/TempDir.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/ViewComponents.h"
#include "VornFramework/UIModule/ViewRegistry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ViewTest
{
using VornFramework::UIModule::EViewClose;
using VornFramework::UIModule::EViewLayer;
using VornFramework::UIModule::EViewShow;
using VornFramework::UIModule::GameViewMgr;
using VornFramework::UIModule::ViewAttribute;
using VornFramework::UIModule::ViewBase;
using VornFramework::UIModule::ViewDataPtr;

// What every test view does: records its hooks, in order, with the data it was shown with.
class RecordingView : public ViewBase
{
public:
    std::vector<std::string> calls;
    ViewDataPtr lastData;

protected:
    void OnInitView() override { calls.push_back("init"); }
    void OnShow(ViewDataPtr viewData) override
    {
        calls.push_back("show");
        lastData = std::move(viewData);
    }
    void OnClose() override { calls.push_back("close"); }
};

// A test view class with fixed properties.
#define VIEW_TEST_CLASS(Class, Name, Layer, Show, CloseAnim, Keep)                                           \
    class Class : public RecordingView                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        std::string ViewName() const override { return Name; }                                               \
        EViewLayer ViewLayer() const override { return EViewLayer::Layer; }                                  \
        EViewShow ViewShow() const override { return EViewShow::Show; }                                      \
        EViewClose ViewClose() const override { return EViewClose::CloseAnim; }                              \
        bool DontDestroy() const override { return Keep; }                                                   \
    }

// The template of a test view: a full-screen view with a centred 400 x 200 panel (its animation
// root) holding a button.
inline nlohmann::json ViewTemplate(const std::string& type)
{
    return {
        {"name", type},
        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
        {"components", {{{"type", type}, {"PanelAnimRoot", "Panel"}}, {{"type", "CanvasGroup"}}}},
        {"children",
         {{{"name", "Panel"},
           {"rect", {{"size", {400, 200}}, {"pos", {0, 100}}}},
           {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}},
    };
}

// The UI fixture (null renderer, 1080 x 1920 screen, input, stepped clock) with tweens and the
// view components, and an asset folder of its own holding the real view root and the templates
// a test writes. Step here defaults to frames of 0.1 s.
class ViewFixture : public UiTest::UiFixture
{
protected:
    void SetUp() override
    {
        UiTest::UiFixture::SetUp();
        VornFramework::RegisterViewComponents();
        Engine::TweenManager::Install();
        _savedAssets = Engine::Application::AssetsPath();
        std::filesystem::create_directories(_assets / "Views");
        std::filesystem::copy_file(std::filesystem::path(VORN_SOURCE_ASSETS) / "Views" / "ViewRoot.json",
                                   _assets / "Views" / "ViewRoot.json");
        _catalogue["ViewRoot.prefab"] = {{"path", "Views/ViewRoot.json"},
                                         {"labels", nlohmann::json::array()}};
        WriteCatalogue();
        VornFramework::UIModule::ViewRegistry::SetViews({});
    }

    void TearDown() override
    {
        Engine::TweenManager::Instance().Clear();
        VornFramework::UIModule::ViewRegistry::Reset();
        Engine::Application::SetAssetsPath(_savedAssets);
        Engine::AssetCatalogue::ResetDefault();
        Engine::ObjectTemplate::ClearCache();
        UiTest::UiFixture::TearDown();
    }

    // Registers T as a component, writes its template under key and enters it in the registry.
    template <class T> void AddView(bool isPreCache = false, std::string key = {})
    {
        const std::string type = GameViewMgr::ViewTypeOf<T>();
        Engine::ComponentRegistry::Register<T>(
            type, [](T& view, const nlohmann::json& j, const Engine::TemplateContext& c)
            { ViewBase::ReadFields(view, j, c); });
        if (key.empty())
            key = "Views/Test/" + type;
        WriteAsset(key, ViewTemplate(type).dump());
        Register(type, key, isPreCache);
    }

    void Register(const std::string& type, const std::string& key, bool isPreCache)
    {
        ViewAttribute attribute;
        attribute.ViewType = type;
        attribute.ViewAssetKey = key;
        attribute.IsPreCache = isPreCache;
        auto views = VornFramework::UIModule::ViewRegistry::Views();
        views.push_back(attribute);
        VornFramework::UIModule::ViewRegistry::SetViews(views);
    }

    // A catalogue entry with the text as its file ("" writes no file: a key that cannot be read).
    void WriteAsset(const std::string& key, const std::string& text)
    {
        const std::string path = "Views/Test/" + std::to_string(_catalogue.size()) + ".json";
        if (!text.empty())
        {
            std::filesystem::create_directories((_assets / path).parent_path());
            std::ofstream(_assets / path) << text;
        }
        _catalogue[key] = {{"path", path}, {"labels", nlohmann::json::array()}};
        WriteCatalogue();
    }

    // The view root from its template, with its manager.
    GameViewMgr* MakeViewRoot()
    {
        Engine::GameObject* root = Engine::InstantiateTemplate("ViewRoot.prefab");
        EXPECT_EQ(root->Name(), "ViewRoot");
        GameViewMgr* mgr = GameViewMgr::Instance();
        EXPECT_NE(mgr, nullptr);
        return mgr;
    }

    static void Step(int frames = 1, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Application::Tick(dt);
    }

    static void PressBack()
    {
        Engine::Input::InjectKey(Engine::EKeyCode::Escape);
        Step();
    }

    // Errors and exceptions logged so far.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const auto& line : log.Lines())
            if (line.type == Engine::ELogType::Error || line.type == Engine::ELogType::Exception)
                errors.push_back(line.text);
        return errors;
    }

private:
    void WriteCatalogue()
    {
        std::ofstream(_assets / "catalogue.json") << nlohmann::json{{"assets", _catalogue}}.dump(2);
        Engine::Application::SetAssetsPath(_assets.Path().string());
        Engine::AssetCatalogue::ResetDefault();
        Engine::ObjectTemplate::ClearCache();
    }

    EngineTest::TempDir _assets;
    std::string _savedAssets;
    nlohmann::json _catalogue = nlohmann::json::object();
};
} // namespace ViewTest
