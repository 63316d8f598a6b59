#pragma once

#include <string>

namespace Platform
{
// The device's system properties as a desktop stands in for them: a file of "key=value" lines
// named by the environment variable VORN_SYSTEM_PROPERTIES, else an environment variable named
// after the key with "_" for "." ("debug_com_vorn_console"). Outside input: a file that is
// missing, too big or binary gives nothing, lines that are not "key=value" are skipped, and a
// value over MaxValueBytes or with control characters is not set; each with one log line.
class SystemProperties
{
public:
    static constexpr const char* FileVariable = "VORN_SYSTEM_PROPERTIES";
    static constexpr size_t MaxValueBytes = 256;
    static constexpr size_t MaxFileBytes = 64 * 1024;

    // "" when the property is not set (or cannot be read).
    static std::string Get(const std::string& key);
};
} // namespace Platform
