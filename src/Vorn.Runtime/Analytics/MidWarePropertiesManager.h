/*
 * Declares the routing of user properties and identifiers to two drivers held by reference. Values
 * are taken as text and handed straight on; nothing is stored here, so a report leaves no state in
 * this object.
 */
#pragma once

#include <string>

namespace Vorn
{
// A forward declaration is enough for the references; the source file includes the full class to
// call it.
class AbstractEventDriver;

// Decides which drivers receive each predefined user property and identifier: the own agent and
// cloud analytics take them, attribution and the social-network kit none.
class MidWarePropertiesManager
{
public:
    // Both parameters have the same type, so swapped arguments would compile and exchange the two
    // routes.
    MidWarePropertiesManager(AbstractEventDriver& vornEventDriver, AbstractEventDriver& firebaseEventDriver)
        : _vornEventDriver(vornEventDriver), _firebaseEventDriver(firebaseEventDriver)
    {
    }

    void ReportUid(const std::string& uid);
    void ReportBLevel(const std::string& level);
    void ReportBPlay(const std::string& play);
    void ReportAnalyticsExperimentGroup(const std::string& group);
    void ReportSignUpMethod(const std::string& method);
    void ReportDeviceId(const std::string& deviceId);
    void ReportFirstOpenTime(const std::string& time);
    void ReportIsIapUser(const std::string& isIapUser);
    void ReportNetworkStatus(const std::string& status);
    void ReportAdjustId(const std::string& adjustId);
    void ReportAndroidId(const std::string& androidId);
    void ReportAttStatus(const std::string& status);
    void ReportNotiPerm(const std::string& status);
    void ReportGoogleAdId(const std::string& googleAdId);
    void ReportIDFV(const std::string& idfv);
    void ReportIDFA(const std::string& idfa);
    void ReportUserCreatedTimestamp(const std::string& timestamp);

private:
    void Both(const char* key, const std::string& value);

    // Not owned: both drivers must outlive this object, and the references cannot be pointed at
    // others later.
    AbstractEventDriver& _vornEventDriver;
    AbstractEventDriver& _firebaseEventDriver;
};
} // namespace Vorn
