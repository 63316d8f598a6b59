#pragma once

#include "Vorn.Runtime/Log/SafeFormat.h"

#include <string_view>

namespace TileGamePlay
{
// The board's lines for crash reporting: a breadcrumb in the crash log, and a non-fatal error
// (also written to the error log).
class CrashReport
{
public:
    static void Log(std::string_view line);
    static void NonFatal(std::string_view message);
};
} // namespace TileGamePlay
