/*
 * Gives each test the game's global state at a known start and offers readers for what the game
 * stored or reported. It builds on AnalyticsFixture, whose recorded calls are turned into short
 * text lines that tests can compare. The singletons outlive a test, so they are cleared both
 * before and after it.
 */
#pragma once

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/LocalData.h"
#include "GameData/Player/PlayerDataV2.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Platform/CloudStore/CloudPlatform.h"
#include "Platform/CloudStore/ScriptedCloudDocumentStore.h"
#include "Vorn.Runtime/Analytics/AnalyticsFixture.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornFramework/UI/UIWidgetSources.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace GameDataTest
{
// The game's state with everything around it at its start: an empty preference store, the
// analytics services recording, the clock pinned, a scripted cloud store with user "u1" signed
// in, and no configs, hooks or queued main-thread work.
class GameStateFixture : public AnalyticsTesting::AnalyticsFixture
{
protected:
    void SetUp() override
    {
        // Has to come before the base set-up: a save still running from earlier work could
        // otherwise write into the state being prepared.
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        AnalyticsFixture::SetUp();
        StartAllServices();
        Engine::MainThreadQueue::Clear();
        VornFramework::EventMgr::Instance().Clear();
        VornFramework::GameConfig::Instance().Clear();
        VornFramework::FirebaseUtil::Reset();
        VornFramework::LocalData::IsNewDayLogin = false;
        cloudStore = std::make_shared<Platform::ScriptedCloudDocumentStore>();
        // The test and the platform share this one store, so what a test scripts on cloudStore is
        // what the game meets.
        Platform::CloudPlatform::SetDocumentStore(cloudStore);
        Platform::CloudAuthSession::SetSignedInUser(Platform::CloudUser{"u1", true});
    }

    void TearDown() override
    {
        // Pending saves finish while the user, the cloud store and the preferences are still in
        // place.
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        Platform::CloudAuthSession::SetSignedInUser(std::nullopt);
        Platform::CloudPlatform::Reset();
        // SetUp here does not reset the widget sources and sound switches, so what a test leaves
        // in them has to be dropped now.
        VornFramework::UIWidgetSources::PlayerCoins = nullptr;
        VornFramework::UIWidgetSources::PlayerNoAD = nullptr;
        VornFramework::SoundManager::SetSwitches(nullptr);
        VornFramework::GameConfig::Instance().Clear();
        VornFramework::FirebaseUtil::Reset();
        VornFramework::EventMgr::Instance().Clear();
        Engine::MainThreadQueue::Clear();
        // The base goes last because everything above was set up on top of it.
        AnalyticsFixture::TearDown();
    }

    static Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Default(); }
    static VornFramework::GameGlobalData& Data() { return VornFramework::GameGlobalData::Instance(); }
    // Dereferences the current record, so the game data must have been loaded first.
    static VornFramework::PlayerData& Record() { return *VornFramework::GameGlobalData::PlayerData(); }

    // The record as the game wrote it (flushed or not).
    static nlohmann::ordered_json StoredRecord()
    {
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        // Without a stored record the default text "null" parses to a JSON null, where an empty
        // text would make the parser throw.
        return nlohmann::ordered_json::parse(
            Prefs().GetString(VornFramework::PlayerDataV2::SAVE_KEY, "null"));
    }
    // What a fresh reader of the database finds: only flushed writes.
    static std::string CommittedText(const std::string& key)
    {
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        // A second store on the same file does not share the default store's pending values, so a
        // write that was not flushed does not show.
        Engine::PreferenceStore reader(Prefs().File());
        return reader.GetString(key);
    }

    // Drains repeatedly so that work queued by earlier work gets its turn too.
    static void Frames(int count = 4)
    {
        for (int i = 0; i < count; ++i)
            Engine::MainThreadQueue::Drain();
    }

    // Each currency report that reached cloud analytics, as
    // "earn coin 15 bal 115 reward/ scene" (event, currency, value, balance, category/item, scene).
    std::vector<std::string> CurrencyReports() const
    {
        std::vector<std::string> reports;
        for (const auto& call : Calls("cloud", "LogEvent"))
        {
            std::string name = call.args["name"];
            if (name != "earn_virtual_currency" && name != "spend_virtual_currency")
                continue;
            const auto& p = call.args["params"];
            std::string line = (name == "earn_virtual_currency" ? "earn " : "spend ");
            // dump() keeps numbers as JSON writes them. These fields must be present, since
            // operator[] on a const json object may not be used with a missing key; the optional
            // scene is therefore looked up first.
            line += p["virtual_currency_name"].get<std::string>() + " " + p["value"].dump() + " bal " +
                    p["balance"].dump() + " " + p["item_category"].get<std::string>() + "/" +
                    p["item_name"].get<std::string>();
            if (p.contains("scene"))
                line += " " + p["scene"].get<std::string>();
            reports.push_back(line);
        }
        return reports;
    }

    // The user properties set on cloud analytics, as "name=value".
    std::vector<std::string> UserProperties() const
    {
        std::vector<std::string> properties;
        // Calls are kept in order and repeated ones stay, so a property set twice gives two
        // entries.
        for (const auto& call : Calls("cloud", "SetUserProperty"))
            properties.push_back(call.args["name"].get<std::string>() + "=" +
                                 call.args["value"].get<std::string>());
        return properties;
    }

    std::shared_ptr<Platform::ScriptedCloudDocumentStore> cloudStore;
};
} // namespace GameDataTest
