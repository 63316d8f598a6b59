#include "Cheat/View/CheatViewComponents.h"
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
};

const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new CheatComponentsEnvironment());
} // namespace
