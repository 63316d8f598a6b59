/*
 * Sends a copy of the player record to the cloud. CheckAndSyncAllPlayerData compares the clock
 * with a stored stamp and hands over to UploadAllPlayerData, which applies no time limit of its
 * own. That method stops early when the record, Firebase or the signed-in user is missing. The
 * stamp moves only in the upload's callback, so an attempt that stopped early leaves it alone and
 * the next check can try again.
 */
#include "GameData/Player/GameGlobalData.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Player/FireStore_PlayerData.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Utils/TimeUtil.h"
#include "VornSDK/VornSDK.h"

#include <algorithm>
#include <limits>

namespace VornFramework
{
namespace
{
constexpr const char* UploadTag = "玩家数据上传FireStore";

int64_t LastUploadStamp()
{
    // With no stamp stored, the 0 makes the elapsed time the whole clock value, so a first check
    // goes on to upload.
    return Engine::PreferenceStore::Default().GetInt(GameGlobalData::LastUpdatePlayerDataTimeStampKey, 0);
}

// The preference holds 32-bit integers; stamps past 2038 are kept at its largest value.
void SetLastUploadStamp(int64_t stamp)
{
    auto stored = static_cast<int32_t>(std::clamp<int64_t>(stamp, 0, std::numeric_limits<int32_t>::max()));
    Engine::PreferenceStore::Default().SetInt(GameGlobalData::LastUpdatePlayerDataTimeStampKey, stored);
}
} // namespace

void GameGlobalData::CheckAndSyncAllPlayerData(const std::optional<Platform::CloudUser>& user)
{
    // Exactly 86400 seconds is still too early; 86401 is enough.
    if (TimeUtil::GetCurrentTimeStamp() - LastUploadStamp() <= UploadIntervalSeconds)
    {
        Engine::Debug::Log("[Game] --- #6.1.3 Don't UploadAllPlayerData");
        return;
    }
    Engine::Debug::Log("[Game] --- #6.1.2 UploadAllPlayerData");
    UploadAllPlayerData(user);
}

void GameGlobalData::UploadAllPlayerData(const std::optional<Platform::CloudUser>& user)
{
    Engine::Debug::Log("[Game] --- #6.1.2 Start UploadAllPlayerData");
    Vorn::LogExtension::Log(*this, "开始上传玩家数据");
    if (!_playerData)
    {
        Vorn::Log::E(UploadTag, "_playerData == null，无法上传用户数据");
        return;
    }
    std::string uid = Vorn::VornSDK::UID();
    // An empty id keeps the UUID already in the record. This runs ahead of the Firebase and
    // sign-in checks, so the record takes the id even when nothing is uploaded.
    if (!uid.empty())
        _playerData->SetUUID(uid);
    Engine::Debug::Log("[Game] --- #6.1.3 Save Player Data: " +
                       Engine::SecretText::Mask(_playerData->UUID()));
    if (!FirebaseUtil::IsFirebaseInitialized())
    {
        Engine::Debug::Log("[Game] --- #6.1.4 Firebase is not initialized");
        Vorn::Log::E(UploadTag, "Firebase初始化未完成，无法上传用户数据");
        return;
    }
    if (!user || user->UserId.empty())
    {
        Engine::Debug::Log("[Game] --- #6.1.5 FirebaseUtil.CurrentUser  is null");
        Vorn::Log::E(UploadTag, "玩家未登录Firebase，无法上传用户数据");
        return;
    }
    FireStore_PlayerData copy = FireStore_PlayerData::From(*_playerData);
    Vorn::LogExtension::Log(*this, copy.ToString());
    Engine::Debug::Log("[Game] --- #6.1.6 start upload: " + copy.ToString());
    // MergeAll leaves document fields that the copy does not carry as they are.
    FirebaseUtil::FireStore_SetData(
        FirebaseConst::FireStore_Collection_Users, user->UserId, copy, FirebaseUtil::SetOptions::MergeAll,
        []
        {
            int64_t now = TimeUtil::GetCurrentTimeStamp();
            SetLastUploadStamp(now);
            Engine::Debug::Log(Vorn::SafeFormat("[Game] --- #6.1.7 upload success: {0}", now));
        });
}
} // namespace VornFramework
