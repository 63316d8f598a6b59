#pragma once

#include "Vorn.Runtime/Log/SafeFormat.h"

#include <string_view>

namespace TileGamePlay
{
// The board's lines for crash reporting: a breadcrumb log line and a non-fatal error. Both go
// to the error log until the crash-reporting service is wired in here.
class CrashReport
{
public:
    static void Log(std::string_view line);
    static void NonFatal(std::string_view message);
};
} // namespace TileGamePlay
