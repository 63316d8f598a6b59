#pragma once

#include "Engine/Storage/PersistentData.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameServices/VornSDKService.h"

#include <string>

namespace AppTest
{
// Stores the developer flag in a data folder as a player's earlier run would have: with it on the
// engine log stays on for the whole run, so its lines can be checked.
inline void StoreDeveloperMode(const std::string& dataDir, bool on = true)
{
    Engine::PersistentData::SetOverride(dataDir);
    Engine::PreferenceStore::CloseDefault();
    VornFramework::VornSDKService::SetSDKCheatFlag(on);
    Engine::PreferenceStore::Default().Flush();
}
} // namespace AppTest
