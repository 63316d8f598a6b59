#pragma once

#include <cstddef>
#include <string>

namespace Platform
{
// Random identifiers from the system's cryptographic source.
class SecureRandom
{
public:
    // n random bytes as lower-case hex.
    static std::string Hex(size_t bytes);
};
} // namespace Platform
