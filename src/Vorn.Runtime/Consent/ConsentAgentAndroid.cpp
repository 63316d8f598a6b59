/*
 * Puts the consent plugin behind the agent interface and catches what its calls throw, so a
 * failure ends in the log and the caller gets nothing or an empty text back. Init has to succeed
 * before the other calls reach the plugin.
 */
#include "Vorn.Runtime/Consent/ConsentAgentAndroid.h"

#include "Platform/Consent/ConsentPlatform.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Log/Log.h"

#include <exception>

namespace Vorn
{
namespace
{
// A plugin call that failed goes to the log, and to crash reporting when that is up.
void ReportFailure()
{
    Log::Exception(std::current_exception());
    try
    {
        // Throws the exception being handled once more to learn its type, which works only while a
        // catch block is active, so this function must be called from one.
        throw;
    }
    catch (const std::exception& e)
    {
        CrashlyticsAgent::LogException(e);
    }
    catch (...)
    {
    }
}
} // namespace

void ConsentAgentAndroid::Init(const std::string& objectName, const std::string& callbackName)
{
    _objectName = objectName;
    _callbackName = callbackName;
    try
    {
        _plugin = Platform::ConsentPlatform::Plugin();
        _plugin->InitSDK(objectName, callbackName);
        // Set last, so a plugin that was obtained but threw in InitSDK stays unused.
        _initialised = true;
    }
    catch (...)
    {
        ReportFailure();
    }
}

void ConsentAgentAndroid::RequestGDPR(const std::string& deviceId, int debugGeography)
{
    if (!_initialised)
        return;
    try
    {
        _plugin->RequestGDPR(deviceId, debugGeography);
    }
    catch (...)
    {
        ReportFailure();
    }
}

std::string ConsentAgentAndroid::GetPurposesValue()
{
    if (!_initialised)
        return {};
    try
    {
        return _plugin->GetDMAValue();
    }
    catch (...)
    {
        ReportFailure();
        return {};
    }
}
} // namespace Vorn
