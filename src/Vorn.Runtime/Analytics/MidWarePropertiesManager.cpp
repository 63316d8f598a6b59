#include "Vorn.Runtime/Analytics/MidWarePropertiesManager.h"

#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

namespace Vorn
{
void MidWarePropertiesManager::Both(const char* key, const std::string& value)
{
    _vornEventDriver.AddProperty(key, value);
    _firebaseEventDriver.AddProperty(key, value);
}

void MidWarePropertiesManager::ReportUid(const std::string& uid)
{
    if (uid.empty())
        return;
    _vornEventDriver.SetUid(uid);
    _vornEventDriver.AddProperty("user_id", uid);
    _firebaseEventDriver.SetUid(uid);
    _firebaseEventDriver.AddProperty("user_id", uid);
}

void MidWarePropertiesManager::ReportBLevel(const std::string& level)
{
    Both("b_level", level);
}

void MidWarePropertiesManager::ReportBPlay(const std::string& play)
{
    Both("b_play", play);
}

void MidWarePropertiesManager::ReportAnalyticsExperimentGroup(const std::string& group)
{
    Both("vorn_analytics_exp", group);
}

void MidWarePropertiesManager::ReportSignUpMethod(const std::string& method)
{
    Both("sign_up_method", method);
}

void MidWarePropertiesManager::ReportDeviceId(const std::string& deviceId)
{
    if (deviceId.empty())
        return;
    _vornEventDriver.SetDeviceId(deviceId);
    Both("device_id", deviceId);
}

void MidWarePropertiesManager::ReportFirstOpenTime(const std::string& time)
{
    Both("first_open_time", time);
}

void MidWarePropertiesManager::ReportIsIapUser(const std::string& isIapUser)
{
    Both("is_iap_user", isIapUser);
}

void MidWarePropertiesManager::ReportNetworkStatus(const std::string& status)
{
    Both("network", status);
}

void MidWarePropertiesManager::ReportAdjustId(const std::string& adjustId)
{
    if (adjustId.empty())
        return;
    _vornEventDriver.SetAdjustId(adjustId);
    _firebaseEventDriver.AddProperty("adjust_id", adjustId);
}

void MidWarePropertiesManager::ReportAndroidId(const std::string& androidId)
{
    if (androidId.empty())
        return;
    _vornEventDriver.SetAndroidId(androidId);
    Both("android_id", androidId);
}

void MidWarePropertiesManager::ReportAttStatus(const std::string& status)
{
    if (!status.empty())
        Both("att_status", status);
}

void MidWarePropertiesManager::ReportNotiPerm(const std::string& status)
{
    if (!status.empty())
        Both("noti_perm", status);
}

void MidWarePropertiesManager::ReportGoogleAdId(const std::string& googleAdId)
{
    if (googleAdId.empty())
        return;
    _vornEventDriver.SetGoogleAdId(googleAdId);
    Both("ad_id", googleAdId);
}

void MidWarePropertiesManager::ReportIDFV(const std::string& idfv)
{
    if (idfv.empty())
        return;
    _vornEventDriver.SetIDFV(idfv);
    Both("idfv", idfv);
}

void MidWarePropertiesManager::ReportIDFA(const std::string& idfa)
{
    if (idfa.empty())
        return;
    _vornEventDriver.SetIDFA(idfa);
    Both("idfa", idfa);
}

void MidWarePropertiesManager::ReportUserCreatedTimestamp(const std::string& timestamp)
{
    if (!timestamp.empty())
        Both("user_created_timestamp", timestamp);
}
} // namespace Vorn
