#include "Cheat/View/CheatViewComponents.h"
#include "Engine/Core/Application.h"
#include "Engine/EngineBootstrap.h"

#include <gtest/gtest.h>

namespace
{
// The cheat windows are built from their templates: every test of this program can open them.
class CheatComponentsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Engine::RegisterBuiltinComponents();
        VornFramework::RegisterCheatComponents();
    }
    // The windows' objects go before the process's static destruction takes the engine's lists.
    void TearDown() override { Engine::Application::Reset(); }
};

const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new CheatComponentsEnvironment());
} // namespace
