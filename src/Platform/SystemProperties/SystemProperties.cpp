/*
 * Looks a property up afresh on every call; nothing is cached, so an edited file shows at the next
 * Get. When the file variable is set and not empty, the file alone decides: a key it lacks, or a
 * file that cannot be read, does not fall back to the environment. A value from either source
 * passes the same check of length and control characters before it is returned.
 */
#include "Platform/SystemProperties/SystemProperties.h"

#include "Engine/Debug.h"
#include "Engine/EscapeForLog.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace Platform
{
namespace
{
constexpr const char* kTag = "[SystemProps] ";

// The carriage return is in the set because the file is read in binary, so a CRLF line still ends
// in one after getline.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A value fit to be set: short, and no control characters (a forged line or a terminal escape).
bool IsAcceptable(const std::string& key, const std::string& value)
{
    // The cast keeps bytes of 0x80 and above, as in UTF-8 text, from comparing as negative and so
    // as control characters where char is signed.
    const bool control = std::any_of(
        value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (value.size() <= SystemProperties::MaxValueBytes && !control)
        return true;
    Engine::Debug::LogWarning(std::string(kTag) + "the value of " + Engine::EscapeForLog(key) +
                              " is not set: over 256 bytes or with control characters");
    return false;
}

std::optional<std::string> FromFile(const std::string& path, const std::string& key)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Engine::Debug::LogWarning(std::string(kTag) + "cannot read " + Engine::EscapeForLog(path));
        return std::nullopt;
    }
    // One byte over the limit is asked for: a file of exactly 65536 bytes passes, while a longer
    // one yields 65537 and is refused without reading the rest.
    std::string text(SystemProperties::MaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > SystemProperties::MaxFileBytes || text.find('\0') != std::string::npos)
    {
        Engine::Debug::LogWarning(std::string(kTag) + Engine::EscapeForLog(path) +
                                  " is not a properties file (too big or binary)");
        return std::nullopt;
    }
    std::istringstream lines(text);
    std::string line;
    int skipped = 0;
    std::optional<std::string> found;
    while (std::getline(lines, line))
    {
        line = Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos || Trim(line.substr(0, equals)).empty())
        {
            ++skipped;
            continue;
        }
        // Only the first "=" splits, so "a=b=c" gives the key "a" the value "b=c". The loop runs
        // on after a hit, so the last of several lines with the same key wins.
        if (Trim(line.substr(0, equals)) == key)
            found = Trim(line.substr(equals + 1));
    }
    if (skipped > 0)
        Engine::Debug::LogWarning(std::string(kTag) + Engine::EscapeForLog(path) + ": " +
                                  std::to_string(skipped) + " line(s) that are not key=value skipped");
    return found;
}
} // namespace

std::string SystemProperties::Get(const std::string& key)
{
    std::optional<std::string> value;
    if (const char* file = std::getenv(FileVariable); file && *file)
    {
        value = FromFile(file, key);
    }
    else
    {
        std::string name = key;
        std::replace(name.begin(), name.end(), '.', '_');
        if (const char* variable = std::getenv(name.c_str()))
            value = variable;
    }
    if (!value || !IsAcceptable(key, *value))
        return {};
    return *value;
}
} // namespace Platform
