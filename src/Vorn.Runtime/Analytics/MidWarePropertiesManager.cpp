/*
 * Forwards each predefined property or identifier to the own agent's driver and the cloud
 * analytics driver. Plain properties go to both through Both; identifiers also use the drivers'
 * dedicated setters. Identifiers and some statuses are skipped when empty, while the other
 * properties are forwarded even then.
 */
#include "Vorn.Runtime/Analytics/MidWarePropertiesManager.h"

#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"
#include "Vorn.Runtime/Analytics/AnalyticsNames.h"

namespace Vorn
{
// The own agent's driver is served first, then cloud analytics. There is no check for an empty
// value, so a caller that must not send one has to test it beforehand.
void MidWarePropertiesManager::Both(const char* key, const std::string& value)
{
    _vornEventDriver.AddProperty(key, value);
    _firebaseEventDriver.AddProperty(key, value);
}

void MidWarePropertiesManager::ReportUid(const std::string& uid)
{
    // An empty id is dropped before either driver is touched, so it cannot replace one set
    // earlier.
    if (uid.empty())
        return;
    // Both drivers get the id twice, through the setter and as a user property. The setter is
    // called first on each.
    _vornEventDriver.SetUid(uid);
    _vornEventDriver.AddProperty(AnalyticsNames::UserProperty::UserId, uid);
    _firebaseEventDriver.SetUid(uid);
    _firebaseEventDriver.AddProperty(AnalyticsNames::UserProperty::UserId, uid);
}

void MidWarePropertiesManager::ReportBLevel(const std::string& level)
{
    // An empty level is forwarded too, unlike an empty identifier.
    Both(AnalyticsNames::UserProperty::BLevel, level);
}

void MidWarePropertiesManager::ReportBPlay(const std::string& play)
{
    Both(AnalyticsNames::UserProperty::BPlay, play);
}

void MidWarePropertiesManager::ReportAnalyticsExperimentGroup(const std::string& group)
{
    Both(AnalyticsNames::UserProperty::VornAnalyticsExp, group);
}

void MidWarePropertiesManager::ReportSignUpMethod(const std::string& method)
{
    Both(AnalyticsNames::UserProperty::SignUpMethod, method);
}

void MidWarePropertiesManager::ReportDeviceId(const std::string& deviceId)
{
    if (deviceId.empty())
        return;
    // Only the own agent's driver gets the setter call. A FirebaseEventDriver inherits an empty
    // ReportDeviceId, so the property is what carries the id to cloud analytics.
    _vornEventDriver.SetDeviceId(deviceId);
    Both(AnalyticsNames::UserProperty::DeviceId, deviceId);
}

void MidWarePropertiesManager::ReportFirstOpenTime(const std::string& time)
{
    Both(AnalyticsNames::UserProperty::FirstOpenTime, time);
}

void MidWarePropertiesManager::ReportIsIapUser(const std::string& isIapUser)
{
    Both(AnalyticsNames::UserProperty::IsIapUser, isIapUser);
}

void MidWarePropertiesManager::ReportNetworkStatus(const std::string& status)
{
    Both(AnalyticsNames::UserProperty::Network, status);
}

void MidWarePropertiesManager::ReportAdjustId(const std::string& adjustId)
{
    if (adjustId.empty())
        return;
    // The one identifier that does not go through Both: the own agent's driver gets it by setter
    // alone, cloud analytics as a property alone.
    _vornEventDriver.SetAdjustId(adjustId);
    _firebaseEventDriver.AddProperty(AnalyticsNames::UserProperty::AdjustId, adjustId);
}

void MidWarePropertiesManager::ReportAndroidId(const std::string& androidId)
{
    if (androidId.empty())
        return;
    _vornEventDriver.SetAndroidId(androidId);
    Both(AnalyticsNames::UserProperty::AndroidId, androidId);
}

void MidWarePropertiesManager::ReportAttStatus(const std::string& status)
{
    // An empty status is not forwarded, so a value reported earlier stays as it was.
    if (!status.empty())
        Both(AnalyticsNames::UserProperty::AttStatus, status);
}

void MidWarePropertiesManager::ReportNotiPerm(const std::string& status)
{
    if (!status.empty())
        Both(AnalyticsNames::UserProperty::NotiPerm, status);
}

void MidWarePropertiesManager::ReportGoogleAdId(const std::string& googleAdId)
{
    if (googleAdId.empty())
        return;
    // Same split as for the device id: setter for the own agent's driver, property for both.
    _vornEventDriver.SetGoogleAdId(googleAdId);
    Both(AnalyticsNames::UserProperty::AdId, googleAdId);
}

void MidWarePropertiesManager::ReportIDFV(const std::string& idfv)
{
    if (idfv.empty())
        return;
    _vornEventDriver.SetIDFV(idfv);
    Both(AnalyticsNames::UserProperty::Idfv, idfv);
}

void MidWarePropertiesManager::ReportIDFA(const std::string& idfa)
{
    if (idfa.empty())
        return;
    _vornEventDriver.SetIDFA(idfa);
    Both(AnalyticsNames::UserProperty::Idfa, idfa);
}

void MidWarePropertiesManager::ReportUserCreatedTimestamp(const std::string& timestamp)
{
    // The timestamp is passed on as the text given, with no parsing or format check.
    if (!timestamp.empty())
        Both(AnalyticsNames::UserProperty::UserCreatedTimestamp, timestamp);
}
} // namespace Vorn
