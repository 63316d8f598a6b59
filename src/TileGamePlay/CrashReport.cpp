/*
 * Sends lines to the platform's crash reporting when it is available and skips that step
 * otherwise. NonFatal writes to the error log first, so that entry does not depend on crash
 * reporting.
 */
#include "TileGamePlay/CrashReport.h"

#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

#include <string>

namespace TileGamePlay
{
void CrashReport::Log(std::string_view line)
{
    if (auto reporting = Vorn::AnalyticsPlatform::CrashReporting())
        reporting->Log(std::string(line));
}

void CrashReport::NonFatal(std::string_view message)
{
    Vorn::Log::E("CrashReport", "{0}", message);
    if (auto reporting = Vorn::AnalyticsPlatform::CrashReporting())
        reporting->RecordException("Exception", std::string(message));
}
} // namespace TileGamePlay
