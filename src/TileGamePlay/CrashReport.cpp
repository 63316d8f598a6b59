#include "TileGamePlay/CrashReport.h"

#include "Vorn.Runtime/Log/Log.h"

namespace TileGamePlay
{
void CrashReport::Log(std::string_view line)
{
    Vorn::Log::E("CrashReport", "{0}", line);
}

void CrashReport::NonFatal(std::string_view message)
{
    Vorn::Log::E("CrashReport", "non-fatal: {0}", message);
}
} // namespace TileGamePlay
