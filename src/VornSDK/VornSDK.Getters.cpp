/*
 * Answers the facade's read-only questions about identity, app version, settings and services
 * config. Most identifiers come straight from ZEBConfig and most links from VornSettings, while
 * the parsed services config, the bundle id and the loaded app version live in one function-local
 * state shared by the getters and setters here. The init chain fills the config and bundle id, so
 * readers must expect them to be empty before that. ClearData is the one call that wipes stored
 * data.
 */
#include "VornSDK/VornSDK.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Settings/VornServicesConfig.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "VornSDK/VornIAP.h"
#include "VornSDK/VornSDKModel.h"

#include <utility>

namespace Vorn
{
namespace
{
// VornSDK::Reset empties servicesConfig but leaves appVersion and appBundleId as they were.
struct FacadeState
{
    std::optional<::Vorn::VornAppVersion> appVersion;
    std::optional<VornServicesConfig> servicesConfig;
    std::string appBundleId;
};

FacadeState& State()
{
    static FacadeState state;
    return state;
}
} // namespace

VornSDKModel& VornSDK::Model()
{
    return VornSDKModel::Instance();
}

// The user id held by the model wins; until it has one, the id kept by ZEBConfig is returned.
std::string VornSDK::UID()
{
    const std::string& uid = Model().UserId();
    return uid.empty() ? ZEBConfig::ZEB_UID() : uid;
}

std::string VornSDK::UUID()
{
    return ZEBConfig::ZEB_UUID();
}

std::string VornSDK::DeviceId()
{
    return ZEBConfig::ZEB_DEVICE_ID();
}

std::string VornSDK::FirebaseId()
{
    return ZEBConfig::FIREBASE_ID();
}

std::string VornSDK::IDFA()
{
    return ZEBConfig::IDFA();
}

std::string VornSDK::IDFV()
{
    return ZEBConfig::IDFV();
}

std::string VornSDK::AdjustId()
{
    return ZEBConfig::ADJUST_DEVICE_ID();
}

std::string VornSDK::GSADID()
{
    return ZEBConfig::GOOGLE_ADID();
}

std::string VornSDK::PushToken()
{
    return ZEBConfig::FIREBASE_PUSH_TOKEN();
}

std::string VornSDK::AuthToken()
{
    return ZEBConfig::FIREBASE_AUTH_TOKEN();
}

bool VornSDK::IsNewUser()
{
    return ZEBConfig::ZEB_NEW_USER();
}

std::string VornSDK::SupportEmail()
{
    return VornSettings::Instance().SupportEmail;
}

std::string VornSDK::PrivacyUrl()
{
    return VornSettings::Instance().PriacyUrl;
}

std::string VornSDK::TermsUrl()
{
    return VornSettings::Instance().TermsUrl;
}

std::string VornSDK::StoreUrl()
{
    return VornSettings::Instance().AndroidStoreUrl;
}

const ::Vorn::VornAppVersion& VornSDK::VornAppVersion()
{
    auto& version = State().appVersion;
    // Loaded on the first call and kept, so the returned reference stays valid for the rest of the
    // run.
    if (!version)
        version = ::Vorn::VornAppVersion::Load();
    return *version;
}

std::string VornSDK::AppVersion()
{
    return VornAppVersion().version;
}

std::string VornSDK::AppVersionCode()
{
    return VornAppVersion().code;
}

std::string VornSDK::AppVersionString()
{
    return VornAppVersion().ToString();
}

std::string VornSDK::GetVersionCodeStr()
{
    // Loads the version anew instead of using the kept one, and turns an empty code into "1" so
    // the result is never empty.
    std::string code = ::Vorn::VornAppVersion::Load().code;
    return code.empty() ? "1" : code;
}

std::string VornSDK::GetOSVersionStr()
{
    return std::to_string(DeviceUtil::GetAndroidOSVersionInt());
}

// Returns 0 when the level cannot be read, whether the plugin gives no value or throws a
// std::exception, so callers must treat 0 as unknown.
int VornSDK::GetAndroidSystemVersion()
{
    try
    {
        std::optional<int> level = DevicePlatform::DeviceInfoPlugin()->GetSystemVersionSdkInt();
        if (!level)
        {
            Engine::Debug::LogError("[SDK] --- Android SDK Version cannot be read");
            return 0;
        }
        Engine::Debug::LogWarning("[SDK] --- Android SDK Version:" + std::to_string(*level));
        return *level;
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogError(std::string("[SDK] --- Android SDK Version cannot be read: ") + e.what());
        return 0;
    }
}

// Null until a config is set. The pointer leads into the shared state, so do not keep it across
// SetServicesConfig, which replaces or drops the object behind it.
const VornServicesConfig* VornSDK::ServicesConfig()
{
    auto& config = State().servicesConfig;
    return config ? &*config : nullptr;
}

void VornSDK::SetServicesConfig(std::optional<VornServicesConfig> config)
{
    State().servicesConfig = std::move(config);
}

std::string VornSDK::CdnHost()
{
    const VornServicesConfig* config = ServicesConfig();
    return config ? config->GetCdnHost() : std::string();
}

const std::string& VornSDK::AppBundleId()
{
    return State().appBundleId;
}

void VornSDK::SetAppBundleId(std::string bundleId)
{
    State().appBundleId = std::move(bundleId);
}

void VornSDK::ClearData()
{
    Model().ClearData();
    // The store keeps what the player owns; a restore hands it back.
    if (VornIAP::InstanceExists())
        VornIAP::Instance().ClearData();
    // Preferences are wiped last, so anything the two clears above may write there goes as well;
    // the flush then pushes the deletion out.
    Engine::PreferenceStore& store = Engine::PreferenceStore::Default();
    store.DeleteAll();
    store.Flush();
}
} // namespace Vorn
