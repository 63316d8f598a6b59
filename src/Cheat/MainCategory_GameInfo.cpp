/*
 * Builds the "Info" rows, whose callbacks read and write live state in the SDK, the engine, the
 * preference store and the player record. The category object itself keeps just the two dropdown
 * selections and the log state read at build time, so it must outlive the rows that capture it.
 * Each dropdown hands back an index that is used both in a list of names and in the constant table
 * the list was built from, so the two must stay in the same order. Level changes go through
 * PlayerLevel and SetPlayerLevel, which cope with a missing player. The log switch and the data
 * wipe end by quitting the application.
 */
#include "Cheat/MainCategory_GameInfo.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatNumber.h"
#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/InfoGrantRows.h"
#include "Cheat/Overlays/FPSShow.h"
#include "Cheat/Overlays/UIRaycastShow.h"
#include "Engine/Clipboard.h"
#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/IAP/IAPConfig.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/Player/PlayerRecordWriter.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "GameServices/VornSDKService.h"
#include "Views/Level/MainCategory_GameInfo.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornDebugger/DeveloperBuild.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKAnalytics.h"
#include "VornSDK/VornSDKModel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace VornFramework
{
namespace
{
constexpr const char* TAG = "Cheat";

using TileGamePlay::ETileCategory;

// The order here is the order of the dropdown rows, and the picked index is looked up in this
// table again. The first entry, None, is also the initial selection.
constexpr std::array<ETileCategory, 18> TILE_TYPES{
    ETileCategory::None,      ETileCategory::MarineOrganism,
    ETileCategory::Tool,      ETileCategory::LetterDigit,
    ETileCategory::Clothing,  ETileCategory::Casino,
    ETileCategory::Animals,   ETileCategory::Mahjong,
    ETileCategory::Butterfly, ETileCategory::Fruit,
    ETileCategory::Dessert,   ETileCategory::IceCream,
    ETileCategory::Candy,     ETileCategory::AfternoonTea,
    ETileCategory::Makeup,    ETileCategory::Vegetable,
    ETileCategory::Gem,       ETileCategory::FastFood,
};

// The language value is what gets applied on a pick. Both texts form the dropdown row, and the
// first one is also logged.
struct LanguageRow
{
    ILLanguage language;
    const char* name;
    const char* chinese;
};

// Keep the declared size equal to the number of entries. A size left too large would add rows with
// null names, which LanguageRows would then try to turn into strings; one too small does not
// compile.
constexpr std::array<LanguageRow, 76> LANGUAGES{{
    {ILLanguage::English, "English", "英语"},
    {ILLanguage::ChineseTW, "ChineseTW", "中文繁体"},
    {ILLanguage::Japanese, "Japanese", "日语"},
    {ILLanguage::Korean, "Korean", "韩语"},
    {ILLanguage::French, "French", "法语"},
    {ILLanguage::German, "German", "德语"},
    {ILLanguage::Russian, "Russian", "俄语"},
    {ILLanguage::Italian, "Italian", "意大利语"},
    {ILLanguage::Portuguese, "Portuguese", "葡萄牙语"},
    {ILLanguage::Spanish, "Spanish", "西班牙语"},
    {ILLanguage::Afrikaans, "Afrikaans", "南非语"},
    {ILLanguage::Albanian, "Albanian", "阿尔巴尼亚语"},
    {ILLanguage::Amharic, "Amharic", "阿姆哈拉语"},
    {ILLanguage::Arabic, "Arabic", "阿拉伯语"},
    {ILLanguage::Armenian, "Armenian", "亚美尼亚语"},
    {ILLanguage::Azerbaijani, "Azerbaijani", "阿塞拜疆语(西里尔文)"},
    {ILLanguage::Bangla, "Bangla", "孟加拉语"},
    {ILLanguage::Basque, "Basque", "巴士克语"},
    {ILLanguage::Belarusian, "Belarusian", "白俄罗斯语"},
    {ILLanguage::Bulgarian, "Bulgarian", "保加利亚语"},
    {ILLanguage::Burmese, "Burmese", "缅甸语"},
    {ILLanguage::Catalan, "Catalan", "加泰隆语"},
    {ILLanguage::ChineseHK, "ChineseHK", "中文(香港)"},
    {ILLanguage::Chinese, "Chinese", "中文(简体)"},
    {ILLanguage::Croatian, "Croatian", "克罗地亚语"},
    {ILLanguage::Czech, "Czech", "捷克语"},
    {ILLanguage::Danish, "Danish", "丹麦语"},
    {ILLanguage::Dutch, "Dutch", "荷兰语(荷兰)"},
    {ILLanguage::Estonian, "Estonian", "爱沙尼亚语"},
    {ILLanguage::Finnish, "Finnish", "芬兰语"},
    {ILLanguage::FrenchCA, "FrenchCA", "法语(加拿大)"},
    {ILLanguage::Galician, "Galician", "加里西亚语"},
    {ILLanguage::Georgian, "Georgian", "格鲁吉亚语"},
    {ILLanguage::Greek, "Greek", "希腊语"},
    {ILLanguage::Gujarati, "Gujarati", "古吉拉特语"},
    {ILLanguage::Hebrew, "Hebrew", "希伯来语"},
    {ILLanguage::Hindi, "Hindi", "印地语"},
    {ILLanguage::Hungarian, "Hungarian", "匈牙利语"},
    {ILLanguage::Icelandic, "Icelandic", "冰岛语"},
    {ILLanguage::Indonesian, "Indonesian", "印度尼西亚语"},
    {ILLanguage::Kannada, "Kannada", "卡纳拉语"},
    {ILLanguage::Kazakh, "Kazakh", "哈萨克语"},
    {ILLanguage::Khmer, "Khmer", "高棉语"},
    {ILLanguage::Kyrgyz, "Kyrgyz", "吉尔吉斯语(西里尔文)"},
    {ILLanguage::Lao, "Lao", "老挝语"},
    {ILLanguage::Latvian, "Latvian", "拉脱维亚语"},
    {ILLanguage::Lithuanian, "Lithuanian", "立陶宛语"},
    {ILLanguage::Macedonian, "Macedonian", "马其顿语(FYROM)"},
    {ILLanguage::MalayMalaysia, "MalayMalaysia", "马来语(马来西亚)"},
    {ILLanguage::Malay, "Malay", "马来语"},
    {ILLanguage::Malayalam, "Malayalam", "马拉雅拉姆语"},
    {ILLanguage::Marathi, "Marathi", "马拉地语"},
    {ILLanguage::Mongolian, "Mongolian", "蒙古语(西里尔文)"},
    {ILLanguage::Nepali, "Nepali", "尼泊尔语"},
    {ILLanguage::Norwegian, "Norwegian", "挪威语(伯克梅尔)(挪威)"},
    {ILLanguage::Persian, "Persian", "法斯语"},
    {ILLanguage::Polish, "Polish", "波兰语"},
    {ILLanguage::PortugueseBR, "PortugueseBR", "葡萄牙语(巴西)"},
    {ILLanguage::Punjabi, "Punjabi", "旁遮普语"},
    {ILLanguage::Romanian, "Romanian", "罗马尼亚语"},
    {ILLanguage::Serbian, "Serbian", "塞尔维亚语"},
    {ILLanguage::Sinhala, "Sinhala", "僧伽罗语"},
    {ILLanguage::Slovak, "Slovak", "斯洛伐克语"},
    {ILLanguage::Slovenian, "Slovenian", "斯洛文尼亚语"},
    {ILLanguage::SpanishUS, "SpanishUS", "西班牙语(美国)"},
    {ILLanguage::Swahili, "Swahili", "斯瓦希里语"},
    {ILLanguage::Swedish, "Swedish", "瑞典语"},
    {ILLanguage::Tagalog, "Tagalog", "塔加路语"},
    {ILLanguage::Tamil, "Tamil", "泰米尔语"},
    {ILLanguage::Telugu, "Telugu", "泰卢固语"},
    {ILLanguage::Thai, "Thai", "泰语"},
    {ILLanguage::Turkish, "Turkish", "土耳其语"},
    {ILLanguage::Ukrainian, "Ukrainian", "乌克兰语"},
    {ILLanguage::Urdu, "Urdu", "乌都语"},
    {ILLanguage::Vietnamese, "Vietnamese", "越南语"},
    {ILLanguage::Zulu, "Zulu", "祖鲁语"},
}};

// Gives 0 when the store or its arrangement is not there, which ClampLevel treats as a single
// level.
int32_t LevelCount()
{
    auto config = MainLevelConfig::Instance();
    auto arrange = config ? config->config() : nullptr;
    return arrange ? static_cast<int32_t>(arrange->Datas.size()) : 0;
}

// Without a player the level reads as 1, the lowest value ClampLevel returns, so the input still
// shows a valid number.
int32_t PlayerLevel()
{
    const PlayerData* player = GameGlobalData::PlayerData();
    return player == nullptr ? 1 : player->Level();
}

void SetPlayerLevel(int32_t level)
{
    if (PlayerData* player = GameGlobalData::PlayerData())
        player->SetLevel(level);
}

// The reader is called for the label and again when the button is pressed. The clipboard thus gets
// the value at the time of the press, even if an identifier has changed since the label was drawn.
void AddCopiedLabel(CheatController& manager, const char* title, std::string (*read)())
{
    manager.AddMainTask(MainCategory_GameInfo::CategoryName, title)
        .AppendLabel([read] { return read(); })
        .AppendButton("复制", [read](CheatTask&) { Engine::Clipboard::SetText(read()); });
}

// A task without a parent window has nothing to close, so the call is then a no-op.
void CloseWindowOf(CheatTask& task)
{
    if (task.ParentWindowData != nullptr)
        task.ParentWindowData->Close();
}
} // namespace

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid. Position n holds the name of TILE_TYPES[n].
const std::vector<std::string>& MainCategory_GameInfo::TileTypeNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> list;
        for (ETileCategory category : TILE_TYPES)
            list.push_back(TileGamePlay::ToString(category));
        return list;
    }();
    return names;
}

// Built once in the order of LANGUAGES, so row 0 is "English(英语)" and an index into one is valid
// for the other.
const std::vector<std::string>& MainCategory_GameInfo::LanguageRows()
{
    static const std::vector<std::string> rows = []
    {
        std::vector<std::string> list;
        for (const LanguageRow& row : LANGUAGES)
            list.push_back(std::string(row.name) + "(" + row.chinese + ")");
        return list;
    }();
    return rows;
}

// With 300 levels, 0 becomes 1 and 999 becomes 300. The value comes in as 64 bits so that a large
// number is limited before it is narrowed. Raising the count to at least 1 also keeps the bounds
// in order, which std::clamp requires: a count of 0 would put the upper bound below the lower one.
int32_t MainCategory_GameInfo::ClampLevel(int64_t level, int32_t levelCount)
{
    // An empty arrangement still leaves level 1: the level start then shows its no-level tip.
    const int64_t top = std::max(levelCount, 1);
    return static_cast<int32_t>(std::clamp<int64_t>(level, 1, top));
}

void MainCategory_GameInfo::InitCategory(CheatController& manager)
{
    const char* category = CategoryName;
    // Both dropdowns start at their first row, whatever tile category or language is in force, and
    // building the rows applies neither choice.
    _selectTileType = TileTypeNames().front();
    _selectLanguageType = LanguageRows().front();
    // Read once, because the button's caption is fixed when the row is built. The press flips this
    // same value, so the action matches the caption shown.
    _logOn = Engine::Debug::IsEnabled();

    manager.AddMainTask(category, "App Version")
        .AppendLabel(
            []
            {
                const Vorn::VornAppVersion& version = Vorn::VornSDK::VornAppVersion();
                // A version of 1.4.0 with code 52 is shown as "1.4.0 (52)"; an empty version falls
                // back to the SDK's plain application version.
                return version.version.empty() ? Vorn::VornSDK::AppVersion()
                                               : version.version + " (" + version.code + ")";
            });
    manager.AddMainTask(category, "VornSDK").AppendLabel([] { return Vorn::VornSDK::Version(); });
    AddCopiedLabel(manager, "DeviceID", &Vorn::VornSDK::DeviceId);
    AddCopiedLabel(manager, "FirebaseID", &Vorn::VornSDK::FirebaseId);
    AddCopiedLabel(manager, "UID", &Vorn::VornSDK::UID);
    AddCopiedLabel(manager, "PUSH_TOKEN", &Vorn::VornSDK::PushToken);
    AddCopiedLabel(manager, "AnalyticsExpGroup", &Vorn::VornSDKAnalytics::GetVornExperimentGroupId);
    manager.AddMainTask(category, "DEBUG")
        .AppendButton("打开中台 Debug View",
                      [](CheatTask& task)
                      {
                          VornSDKService::ShowDebugger();
                          CloseWindowOf(task);
                      });
    manager.AddMainTask(category, "Open Debug Log")
        .AppendButton(_logOn ? "关闭日志（需重启）" : "开启日志（需重启）",
                      [this](CheatTask&)
                      {
                          const bool on = !_logOn;
                          Engine::Debug::SetEnabled(on);
                          Engine::PreferenceStore& store = Engine::PreferenceStore::Default();
                          // The key records that the log is off, so the value is inverted:
                          // switching the log on stores 0 and switching it off stores 1.
                          store.SetInt(VornSDKService::CheatLogOffKey, on ? 0 : 1);
                          // Flushed before the quit, so that the choice does not depend on a later
                          // save for the next start.
                          store.Flush();
                          Engine::Application::Quit();
                      });
    manager.AddMainTask(category, "Clean Data")
        .AppendButton("清除本地数据缓存+退出",
                      [](CheatTask&)
                      {
                          // A player-record write still queued would land after the wipe and bring the player
                          // back, and the quit force-saves the SDK model: it is emptied first so that save
                          // writes nothing of the old player.
                          PlayerRecordWriter::WaitIdle();
                          Vorn::VornSDK::ClearData();
                          // Must come after ClearData: it is loading from the wiped storage that
                          // empties the model in memory.
                          Vorn::VornSDK::Model().Load();
                          Engine::Application::Quit();
                      });
    manager.AddMainTask(category, "IAP")
        .AppendButton("清除新手礼包购买记录",
                      [](CheatTask&)
                      {
                          if (const IAPConfig* products = IAPConfig::Instance())
                          {
                              // The flush follows the clear so that the removal is written out at
                              // once. Without a product config neither step runs.
                              products->CheatClearBuyedProduct();
                              Engine::PreferenceStore::Default().Flush();
                          }
                      });
    manager.AddMainTask(category, "FPS")
        .AppendToggle(
            "FPS Show", [] { return FPSShow::IsShowFPS(); }, [](bool on) { FPSShow::SetFPSShow(on); });
    manager.AddMainTask(category, "UIRaycast")
        .AppendToggle(
            "UI Raycast Show", [] { return UIRaycastShow::IsShowRaycast(); },
            [](bool on) { UIRaycastShow::SetUIRaycastShow(on); });
    manager.AddMainTask(category, "TileCategory")
        .AppendToggle(
            "开启Tile Cheat", [] { return TileGamePlay::MainCategory_GameInfo::IsOpenTileCheat; },
            [](bool on) { TileGamePlay::MainCategory_GameInfo::IsOpenTileCheat = on; });
    // Picking a style only records the category. Whether tile cheating is on is the separate flag
    // of the toggle above, which this row leaves alone.
    manager.AddMainTask(category, "TileStyle")
        .AppendDropDown([] { return TileTypeNames(); }, [this] { return _selectTileType; },
                        [this](int index)
                        {
                            // The checked access throws for an index outside the list, before any
                            // selection is changed. A negative index becomes a huge unsigned one
                            // and is refused the same way.
                            _selectTileType = TileTypeNames().at(static_cast<size_t>(index));
                            Vorn::Log::E(TAG, "{0}", _selectTileType);
                            TileGamePlay::MainCategory_GameInfo::CheatTileCategory =
                                TILE_TYPES.at(static_cast<size_t>(index));
                        });
    manager.AddMainTask(category, "切换语言")
        .AppendDropDown([] { return LanguageRows(); }, [this] { return _selectLanguageType; },
                        [this](int index)
                        {
                            // The row text and the table entry are fetched with the same index, so
                            // the language applied is the one shown in the chosen row.
                            _selectLanguageType = LanguageRows().at(static_cast<size_t>(index));
                            const LanguageRow& row = LANGUAGES.at(static_cast<size_t>(index));
                            Vorn::Log::E(TAG, "{0}", row.name);
                            ILUtil::ChangeLanguage(row.language, true);
                        });
    manager.AddMainTask(category, "关卡")
        .AppendInput([] { return std::to_string(PlayerLevel()); },
                     [](const std::string& text)
                     {
                         // The level count is read when the text is applied, so an arrangement
                         // fetched in the meantime sets the limit. Text that gives no number
                         // leaves the level unchanged.
                         if (auto value = ParseCheatNumber(text))
                             SetPlayerLevel(ClampLevel(*value, LevelCount()));
                     },
                     true)
        .AppendButton("+1",
                      [](CheatTask& task)
                      {
                          // At the largest 32-bit level the press leaves the level alone, because
                          // adding 1 would overflow; the row is refreshed either way.
                          if (PlayerLevel() < std::numeric_limits<int32_t>::max())
                              SetPlayerLevel(PlayerLevel() + 1);
                          task.RefreshControl();
                      })
        .AppendButton("-1",
                      [](CheatTask& task)
                      {
                          // At level 1 the subtraction gives 0, which is raised back to 1.
                          SetPlayerLevel(std::max(PlayerLevel() - 1, 1));
                          task.RefreshControl();
                      });
    // The grants come with the developer build (the build option of the developer tools), not
    // with developer mode alone.
    if (Vorn::DeveloperBuild::Enabled())
        AddInfoGrantRows(manager, category);
}
} // namespace VornFramework
