/*
 * Turns random bytes into hex text, two digits for each byte.
 */
#include "Platform/Device/SecureRandom.h"

#include <openssl/rand.h>
#include <random>
#include <vector>

namespace Platform
{
std::string SecureRandom::Hex(size_t bytes)
{
    std::vector<unsigned char> data(bytes);
    if (!data.empty() && RAND_bytes(data.data(), static_cast<int>(data.size())) != 1)
    {
        // RAND_bytes reports success with 1; on another result the whole buffer is filled from
        // random_device instead.
        std::random_device device;
        for (auto& byte : data)
            byte = static_cast<unsigned char>(device());
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes * 2);
    for (unsigned char byte : data)
    {
        // High half first: byte 0x3f gives "3f".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}
} // namespace Platform
