/*
 * Turns a numeric plugin code into its enum member's name for display or logs, with null for
 * numbers that have no member.
 */
#include "Vorn.Runtime/Analytics/AnalyticsCode.h"

namespace Vorn
{
const char* AnalyticsCodeName(int code)
{
    // The enum has a fixed underlying type, so casting a number without a member is well defined
    // and simply matches no case: 14 gives "UPLOAD_FAIL", while 15 leaves the switch. With no
    // default label, compilers can warn when a new member has no case.
    switch (static_cast<AnalyticsCode>(code))
    {
    case AnalyticsCode::ENGINE_INTERNAL_ERROR:
        return "ENGINE_INTERNAL_ERROR";
    case AnalyticsCode::DELETE_EXPIRED:
        return "DELETE_EXPIRED";
    case AnalyticsCode::UPLOAD_FAIL:
        return "UPLOAD_FAIL";
    case AnalyticsCode::NETWORK_LOST:
        return "NETWORK_LOST";
    case AnalyticsCode::CRONET_INIT_FAIL:
        return "CRONET_INIT_FAIL";
    case AnalyticsCode::CRONET_INIT_EXCEPTION:
        return "CRONET_INIT_EXCEPTION";
    case AnalyticsCode::ERROR_API:
        return "ERROR_API";
    case AnalyticsCode::ERROR_RESPONSE:
        return "ERROR_RESPONSE";
    case AnalyticsCode::ERROR_CACHE_CONTROL:
        return "ERROR_CACHE_CONTROL";
    case AnalyticsCode::ERROR_DELETE_EXPIRED:
        return "ERROR_DELETE_EXPIRED";
    case AnalyticsCode::ERROR_LOAD_MARK:
        return "ERROR_LOAD_MARK";
    case AnalyticsCode::ERROR_DNS:
        return "ERROR_DNS";
    case AnalyticsCode::ERROR_ZIP:
        return "ERROR_ZIP";
    case AnalyticsCode::ERROR_DNS_CACHE:
        return "ERROR_DNS_CACHE";
    case AnalyticsCode::CRONET_INTERCEPTOR:
        return "CRONET_INTERCEPTOR";
    case AnalyticsCode::ERROR_SESSION_START_ERROR:
        return "ERROR_SESSION_START_ERROR";
    case AnalyticsCode::EVENT_LOOKUP:
        return "EVENT_LOOKUP";
    case AnalyticsCode::EVENT_SESSION_ACTIVE:
        return "EVENT_SESSION_ACTIVE";
    }
    // Callers must test for null before building a std::string from the result. The names are
    // string literals, so they stay valid for the whole run and must not be freed.
    return nullptr;
}
} // namespace Vorn
