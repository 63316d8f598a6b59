// The game booted in-process as the executable boots it: headless, a few frames, on a data
// folder of its own, in the desktop's language.
#include "App/GameBoot.h"

#include "App/DeveloperMode.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "GameData/ILUtil.h"
#include "Support/ForkAndKill.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

namespace
{
using VornFramework::ILUtil;
using VornFramework::UIModule::EViewLayer;
using VornFramework::UIModule::GameViewMgr;

struct LanguageCase
{
    const char* locale;
    ILLanguage language;
    const char* code;
    bool rtl;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.locale;
}

// The text of a term as the packaged table of that language writes it.
std::string TableText(const std::string& code, const std::string& term)
{
    std::ifstream in(std::filesystem::path(VORN_SOURCE_ASSETS) / "Localisation" / (code + ".json"));
    return nlohmann::json::parse(in).at("terms").at(term).at(code).get<std::string>();
}

class GameBootTest : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        if (const char* saved = std::getenv("LC_ALL"))
            _savedLocale = saved;
        setenv("LC_ALL", GetParam().locale, 1);
    }
    void TearDown() override
    {
        App::GameBoot::Shutdown();
        if (_savedLocale)
            setenv("LC_ALL", _savedLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        ILUtil::ChangeLanguage(ILLanguage::English, false);
        Engine::Time::SetManualRealtime(false);
        Engine::Debug::SetEchoToStderr(true);
    }

    static Engine::Text* SplashLabel(const char* path)
    {
        Engine::Scene* splash = Engine::SceneManager::GetSceneByBuildIndex(0);
        if (splash == nullptr || splash->GetRootGameObjects().empty())
            return nullptr;
        Engine::GameObject* label = splash->GetRootGameObjects().front()->Find(path);
        return label ? label->GetComponent<Engine::Text>() : nullptr;
    }

    EngineTest::TempDir dir;
    EngineTest::LogCapture log;
    std::optional<std::string> _savedLocale;
};

TEST_P(GameBootTest, HeadlessBootHasTheViewRootAndTheSplashSpeaksTheDesktopLanguage)
{
    const LanguageCase& c = GetParam();
    Engine::LaunchOptions options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = (dir / "data").string();
    AppTest::StoreDeveloperMode(options.dataDir);
    ASSERT_TRUE(App::GameBoot::Start(options));
    Engine::RunOptions run;
    run.maxFrames = options.frames;
    run.fixedDeltaTime = 1.0f / App::GameBoot::kFrameRate;
    run.throttle = false;
    EXPECT_EQ(Engine::Application::Run(run), 5);

    // The view manager sits on the view root with a root for every layer.
    ASSERT_TRUE(GameViewMgr::InstanceExists());
    GameViewMgr* mgr = GameViewMgr::Instance();
    for (int i = 0; i < VornFramework::UIModule::kViewLayerCount; ++i)
        EXPECT_NE(mgr->LayerRoot(static_cast<EViewLayer>(i)), nullptr) << i;
    EXPECT_EQ(log.CountContaining("Load ViewRoot Success"), 1u);

    EXPECT_EQ(ILUtil::CurrentLanguage(), c.language);
    EXPECT_EQ(ILUtil::CurrentIsRTLLanguage(), c.rtl);
    Engine::Text* message = SplashLabel("Panel/Message");
    Engine::Text* loading = SplashLabel("Panel/Loading");
    ASSERT_NE(message, nullptr);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(message->GetText(), TableText(c.code, "star_chest_detail_desc"));
    EXPECT_EQ(loading->GetText(), TableText(c.code, "ui/loading"));
    // Every text came from its own language's table, none fell back.
    EXPECT_EQ(log.CountContaining("[IL]"), 0u);

    // A headless run never opens a sound device.
    EXPECT_NE(Engine::AudioSystem::Instance().Null(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, GameBootTest,
                         ::testing::Values(LanguageCase{"en_US.UTF-8", ILLanguage::English, "en", false},
                                           LanguageCase{"ar_EG.UTF-8", ILLanguage::Arabic, "ar", true},
                                           LanguageCase{"ja_JP.UTF-8", ILLanguage::Japanese, "ja", false}),
                         [](const auto& info) { return std::string(info.param.code); });

// A program that ends without GameBoot::Shutdown (a tool, or a bench that returns early) leaves
// the game's objects to the process end, which must not crash on them.
TEST(GameBootExit, AProcessEndingWithoutShutdownExitsCleanly)
{
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    const bool exited = TestSupport::RunInChild(
        [&]
        {
            Engine::LaunchOptions options;
            options.headless = true;
            options.dataDir = (dir / "data").string();
            if (!App::GameBoot::Start(options))
                _exit(1);
            Engine::RunOptions run;
            run.maxFrames = 10;
            run.fixedDeltaTime = 1.0f / App::GameBoot::kFrameRate;
            run.throttle = false;
            Engine::Application::Run(run);
            std::exit(0);
        },
        false);
    Engine::Debug::SetEchoToStderr(true);
    EXPECT_TRUE(exited);
}
} // namespace
